/*
 * Checks the ruler's values and their units, from the end point to the distance.
 */
#include "model/ModelServices.h"
#include "support/Printers.h"
#include "support/TestPlatform.h"
#include "view/render/overlays/RulerTextHandler.h"

#include <gmock/gmock.h>

namespace lumetra::test {
namespace {

QStringList valuesOf(MetricCoord start, MetricCoord end) {
    QStringList values;
    for (const auto& row : RulerTextHandler::rowsOf({{start}, {end}}))
        values << row.value;
    return values;
}

TEST(RulerText, GivesEndPointAndDistancesInTheActiveUnit) {
    const TestPlatform platform;
    ModelServices model;
    // The rows are the end's x and y, both differences, then the length: 3 and 4 give 5.
    EXPECT_EQ(valuesOf({1, 1}, {4, 5}), QStringList({"4.000 mm", "5.000 mm", "3.000 mm", "4.000 mm", "5.000 mm"}));

    model.settings.setActiveUnitSystem(UnitSystem::IMPERIAL_MIL);
    // Differences keep their sign: 0 - 2.54 mm is -100 mil.
    EXPECT_EQ(valuesOf({2.54f, 0}, {0, 0})[2], "-100.0 mil");
}

} // namespace
} // namespace lumetra::test
