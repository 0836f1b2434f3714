#pragma once

#include <functional>
#include <vector>

/// A benchmark is a program that prints its figures with `report`; scripts/bench gathers them.
namespace lumetra::bench {

/// Prints one figure with the limit that it should stay within; 0 for none.
void report(const char* name, double value, double limit = 0);

double elapsedMs(const std::function<void()>& work);
/// The median time of `runs` calls of `work`; `prepare` runs before each and is not timed.
double medianMs(int runs, const std::function<void()>& work, const std::function<void()>& prepare = {});
/// `fraction` is 0.5 for the median.
double percentile(std::vector<double> samples, double fraction);

} // namespace lumetra::bench
