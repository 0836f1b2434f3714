#include "ModelTest.h"
#include "support/ClosedInWires.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace lumetra::test {
namespace closedIn {

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

} // namespace closedIn
namespace {

/// Well beyond what the budget lets a wire cost against the near move, and well below what a search of the whole
/// sheet costs: on a busy machine both slow down alike.
constexpr double MOST_TIMES_THE_NEAR_MOVE = 30;
/// Twice what the benchmark allows.
constexpr double MOST_GROWN_MB = 128;

class ClosedInRepair : public ModelTest, public testing::WithParamInterface<closedIn::Case> {};

/// Each in a process of its own, where no other test's peak hides the growth, and where running out of memory or an
/// exception ends only that process.
TEST_P(ClosedInRepair, CostsABoundedTimeAndMemoryAWireAndLeavesItOnItsPins) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const closedIn::Case c = GetParam();
    const auto repair = [&] {
        // The least of a few runs of each, which a busy machine disturbs least.
        double near = std::numeric_limits<double>::max();
        closedIn::Figures figures{near, 0};
        for (int run = 0; run < 3; ++run) {
            near = std::min(near, closedIn::measureRepair(closedIn::NEAR).msPerWire);
            const closedIn::Figures once = closedIn::measureRepair(c);
            figures = {std::min(figures.msPerWire, once.msPerWire), std::max(figures.grownMb, once.grownMb)};
        }
        bool isWhole = true;
        for (const ElementPtr& element : store.elementList()) {
            const auto* wire = element->as<Track>();
            if (wire && (!wire->schematicCoordList.front().isEqual(*wire->connectedPin1->getPinPosition()) ||
                         !wire->schematicCoordList.back().isEqual(*wire->connectedPin2->getPinPosition())))
                isWhole = false;
        }
        std::fprintf(stderr, "%.3f ms a wire against %.3f for the near move, %.1f MB grown, %s\n", figures.msPerWire,
                     near, figures.grownMb, isWhole ? "whole" : "off their pins");
        std::exit(figures.msPerWire <= MOST_TIMES_THE_NEAR_MOVE * near && figures.grownMb <= MOST_GROWN_MB && isWhole
                      ? 0
                      : 1);
    };
    EXPECT_EXIT(repair(), testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Sheets, ClosedInRepair, testing::ValuesIn(closedIn::CASES), [](const auto& info) {
    std::string name;
    for (const char* at = info.param.name; *at; ++at) {
        if (std::isalnum(static_cast<unsigned char>(*at)))
            name += name.empty() || at[-1] != ' ' ? *at : char(std::toupper(*at));
    }
    return name;
});

} // namespace
} // namespace lumetra::test
