#pragma once

namespace lumetra::test {

/// Runs the tests that the filter selects, and fails when it selects none. ctest runs each test by a name from its last
/// listing, and a name that the program no longer makes, such as that of a seed beyond the present count, would pass
/// without running anything.
int runSelectedTests();

} // namespace lumetra::test
