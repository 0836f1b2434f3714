/*
 * Checks the layers of a board through the model's services: how they are stored as JSON, listed
 * by flags, coloured, and switched by the complexity level. Most tests change a flag or the level
 * and then ask again, since the lists and the selection have to follow the current state. The
 * palette test needs no services and works on plain colours. The last tests tie layers to what is
 * in the store and to the selected layer.
 */
#include "model/ModelServices.h"
#include "model/elements/Board.h"
#include "model/elements/Circle.h"
#include "model/elements/ElementGroup.h"
#include "model/layers/LayerUtils.h"
#include "model/svg/Rgb.h"
#include "support/Coords.h"

namespace lumetra::test {
namespace {

using testing::ElementsAre;

std::vector<int> numbersOf(const LayerList& layers) {
    std::vector<int> numbers;
    std::ranges::transform(layers, std::back_inserter(numbers), &PCBLayer::number);
    return numbers;
}

// GoogleTest builds a new fixture for each test, and the tests count on it starting at level 1:
// the first list of five layers and the recorded step from 1 to 0 both rest on that.
class Layers : public testing::Test, protected ModelServices {};

TEST_F(Layers, AreFoundAgainByTheirStoredNumberUnlessOnlyTheViewUsesThem) {
    ASSERT_EQ(PCBLayer::Values().size(), 54);
    for (const PCBLayer layer : PCBLayer::Values())
        EXPECT_EQ(PCBLayer::FromJson(layer.ToJson()), layer);
    EXPECT_EQ(json::serialize(PCBLayer::COPPER_BOTTOM_7.ToJson()), R"({"number":593,"name":"CB7"})");
    // Besides unknown numbers, a value far outside the range of int and an object without a number
    // have to give an empty result.
    for (const char* text : {R"({"number":318})", R"({"number":500})", R"({"number":-1e30})", "{}"})
        EXPECT_FALSE(PCBLayer::FromJson(json::parse(text))) << text;
    EXPECT_EQ(json::serialize(PCBLayer::COPPER_TOP_1.ToJsonCustom()),
              R"({"number":401,"name":"CT1","visible":true,"enabled":false,"isSelectable":true})");

    const LayerList some{PCBLayer::SILKSCREEN_TOP, PCBLayer::COPPER_BOTTOM_0, PCBLayer::INFO};
    EXPECT_THAT(numbersOf(LayerUtils::sortByNumberAsc(some)), ElementsAre(80, 340, 600));
    EXPECT_THAT(numbersOf(LayerUtils::sortByNumberDesc(some)), ElementsAre(600, 340, 80));
}

TEST_F(Layers, AreListedByTheirFlagsAtTheMomentOfAsking) {
    const auto contains = [](const LayerList& layers, PCBLayer layer) { return std::ranges::count(layers, layer) > 0; };
    EXPECT_TRUE(contains(PCBLayer::ValuesVisible(), PCBLayer::SILKSCREEN_TOP));
    LayerManager::Instance().setVisible(PCBLayer::SILKSCREEN_TOP, false);
    EXPECT_FALSE(contains(PCBLayer::ValuesVisible(), PCBLayer::SILKSCREEN_TOP));
    EXPECT_TRUE(contains(PCBLayer::ValuesEnabled(), PCBLayer::SILKSCREEN_TOP)) << "hiding keeps the layer in use";

    const LayerList selectable = PCBLayer::ValuesSelectable();
    EXPECT_TRUE(contains(selectable, PCBLayer::COPPER_TOP_19));
    EXPECT_FALSE(contains(selectable, PCBLayer::INFO));
    // Each layer is projected to its index in Values(), so this checks that filtering keeps the
    // order of the full list, whatever the numbers are.
    EXPECT_TRUE(std::ranges::is_sorted(selectable, {}, [](PCBLayer layer) {
        return std::ranges::find(PCBLayer::Values(), layer) - PCBLayer::Values().begin();
    }));
}

TEST_F(Layers, HaveTheirColoursInExports) {
    EXPECT_EQ(Rgb::toHex(PCBLayer::COPPER_TOP_0.color()), "#25A4DD");
    EXPECT_EQ(Rgb::toHex(PCBLayer::COPPER_TOP_5.color()), "#6C146A");
    // Half of 255 is 127.5, which rounds up to 128, hex 80. Alpha is left out of the text.
    EXPECT_EQ(Rgb::toHex({0.5f, 0, 1, 0.2f}), "#8000FF");
    // The formula for deep layers leaves the range of a channel.
    for (const PCBLayer layer : PCBLayer::Values()) {
        for (const Color color : {layer.color(), layer.InvertedColor(), layer.selectedColor()})
            EXPECT_THAT(Rgb::toHex(color).toStdString(), testing::MatchesRegex("#[0-9A-F]{6}"));
    }

    // The result fits hue, saturation and value with 0.2 taken off the saturation and added to the
    // value: 1 and 0.5 become 0.8 and 0.7. Blue is then 0.7 * (1 - 0.8) = 0.14, and green, halfway
    // between, 0.42. Alpha becomes 1.
    const Color selected = PCBColorPalette::getColorOfSelection({0.5f, 0.25f, 0, 0.5f});
    EXPECT_THAT((std::array{selected.r, selected.g, selected.b, selected.a}),
                testing::Pointwise(testing::FloatNear(0.001f), {0.7f, 0.42f, 0.14f, 1.0f}));
}

TEST(Palette, ReadsHexTextAndDerivesItsShades) {
    using namespace PCBColorPalette;
    const auto channels = [](Color color) { return std::array{color.r, color.g, color.b, color.a}; };
    const Color green = Color::fromRgb(0x66bb6a);
    // The last text has a seventh digit, which is ignored; only a full pair after the colour
    // counts as alpha.
    for (const char* text : {"#66bb6a", "66bb6a", "0x66bb6a", "#66BB6A", "#66bb6a8"})
        EXPECT_EQ(fromHexColor(text), green) << text;
    EXPECT_EQ(fromHexColor("#66bb6a80"), green.withAlpha(128.f / 255));
    for (const char* text : {"#66bb6", "#66bg6a", ""})
        EXPECT_FALSE(fromHexColor(text)) << text;
    EXPECT_EQ(fromRGBA256(0x66, 0xbb, 0x6a, 128), green.withAlpha(128.f / 255));
    EXPECT_FLOAT_EQ(fromRGBA256(42, 42, 42, 255).g, 0.16470589f);

    // Grey counts as red, and nothing is clamped.
    EXPECT_THAT(channels(getColorOfSelection({0.5f, 0.5f, 0.5f, 0.3f})),
                testing::Pointwise(testing::FloatNear(1e-5f), {0.7f, 0.84f, 0.84f, 1.0f}));
    // Here the shift is 0.3: the value rises to 1.3 and the saturation falls to 0.7, so the other
    // channels are 1.3 * 0.3 = 0.39.
    EXPECT_THAT(channels(getColorOfBreakpoint({1, 0, 0, 1})),
                testing::Pointwise(testing::FloatNear(1e-5f), {1.3f, 0.39f, 0.39f, 1.0f}));
    EXPECT_FLOAT_EQ(getColorOfTemporaryBody(green).a, 0.4f);
    EXPECT_FLOAT_EQ(getColorForMiddleTopLayers(401).g * 255, 153.6f);
    // Green drops by 33.4 per layer. Layer 405 gets 20, the 14 in #6C146A above, and one layer
    // deeper it would be negative.
    EXPECT_FLOAT_EQ(getColorForMiddleTopLayers(402).g * 255, 120.2f);
}

TEST_F(Layers, FollowTheComplexityLevel) {
    EXPECT_THAT(numbersOf(LayerManager::getSortedLayers()), ElementsAre(340, 400, 300, 600, 350));
    complexity.setComplexityLevel({3});
    // The order is not by number: 300 stands between the top and bottom copper. Level 3 adds two
    // inner layers on either side.
    EXPECT_THAT(numbersOf(LayerManager::getSortedLayers()), ElementsAre(340, 400, 401, 402, 300, 598, 599, 600, 350));
    complexity.setComplexityLevel({0});
    EXPECT_THAT(numbersOf(LayerManager::getEnabledLayersInProperOrder()), ElementsAre(220, 300, 340, 600));

    // Ids outside 0 to 5 are ignored, not clamped; clamping 6 would leave the board at level 5.
    for (const int id : {-1, 6, INT_MAX})
        complexity.setComplexityLevel({id});
    EXPECT_EQ(store.board().complexityLevelId, 0);
}

TEST_F(Layers, ReportOnlyTheUsersRealStepsForRecording) {
    std::vector<std::pair<int, int>> steps;
    QObject::connect(&complexity, &ComplexityManager::changedByUser,
                     [&](int from, int to) { steps.emplace_back(from, to); });
    // The first call steps from 1 to 0. The second is already at the lowest level, so it returns 0
    // without a signal. Setting a level directly sends none either.
    EXPECT_EQ(complexity.onComplexityDecrease(), 0);
    EXPECT_EQ(complexity.onComplexityDecrease(), 0);
    complexity.setComplexityLevel({4});
    EXPECT_EQ(complexity.onComplexityIncrease(), 5);
    EXPECT_EQ(complexity.onComplexityIncrease(), 5);
    EXPECT_THAT(steps, ElementsAre(std::pair{1, 0}, std::pair{4, 5}));
}

TEST_F(Layers, NeverStaySelectedWhenTheLevelDropsThem) {
    struct Case {
        int selected, level, expected;
    };
    // A dropped inner layer gives way to the nearest one left on its side, as 402 does to 401 at
    // level 2. At level 0 the top copper is gone too, so 403 falls to 600.
    for (const auto [selected, level, expected] : {Case{402, 2, 401}, Case{598, 2, 599}, Case{404, 1, 400},
                                                   Case{403, 0, 600}, Case{350, 0, 340}, Case{599, 2, 599}}) {
        // Going up to level 5 first makes the layer to be selected available again after the
        // previous case lowered the level.
        complexity.setComplexityLevel({5});
        layers.setSelectedLayer(*PCBLayer::GetByNumber(selected));
        complexity.setComplexityLevel({level});
        EXPECT_EQ(layers.SelectedLayer().number(), expected) << selected << " at level " << level;
    }
}

TEST_F(Layers, CannotBeDisabledUnderAnElementEvenInAGroup) {
    const auto circle = std::make_shared<Circle>(MetricCoord(), 1, 0.2f, PCBLayer::COPPER_TOP_0);
    const auto inner = std::make_shared<ElementGroup>(ElementList{circle});
    // Only the outer group is added, so the circle is found just by descending through both
    // groups.
    store.AddElement(std::make_shared<ElementGroup>(ElementList{inner}));

    EXPECT_THAT(LayerManager::getElementsOnLayer(PCBLayer::COPPER_TOP_0), ElementsAre(circle));
    EXPECT_FALSE(layers.disableLayer(PCBLayer::COPPER_TOP_0));
    EXPECT_TRUE(PCBLayer::COPPER_TOP_0.enabled());

    EXPECT_TRUE(layers.disableLayer(PCBLayer::SILKSCREEN_TOP));
    EXPECT_FALSE(PCBLayer::SILKSCREEN_TOP.enabled());
    // Showing a disabled layer enables it again, whereas hiding a layer does not disable it.
    layers.setVisible(PCBLayer::SILKSCREEN_TOP, true);
    EXPECT_TRUE(PCBLayer::SILKSCREEN_TOP.enabled());
}

} // namespace
} // namespace lumetra::test
