#include "Figures.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace lumetra::bench {

void report(const char* name, double value, double limit) {
    std::printf("figure %s %.3f %g\n", name, value, limit);
    std::fflush(stdout);
}

double elapsedMs(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double medianMs(int runs, const std::function<void()>& work, const std::function<void()>& prepare) {
    std::vector<double> samples;
    for (int run = 0; run < runs; ++run) {
        if (prepare)
            prepare();
        samples.push_back(elapsedMs(work));
    }
    return percentile(std::move(samples), 0.5);
}

double percentile(std::vector<double> samples, double fraction) {
    std::ranges::sort(samples);
    return samples.at(std::min(samples.size() - 1, size_t(fraction * double(samples.size()))));
}

} // namespace lumetra::bench
