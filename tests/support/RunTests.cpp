/*
 * Passes on what `RUN_ALL_TESTS` returned, but turns a zero into 1 when no test was selected and
 * no listing was asked for.
 */
#include "support/RunTests.h"

#include <gtest/gtest.h>

#include <iostream>

namespace lumetra::test {

int runSelectedTests() {
    const int result = RUN_ALL_TESTS();
    if (result != 0 || GTEST_FLAG_GET(list_tests) || testing::UnitTest::GetInstance()->test_to_run_count() > 0)
        return result;
    std::cerr << "No test is named by the filter " << GTEST_FLAG_GET(filter) << '\n';
    return 1;
}

} // namespace lumetra::test
