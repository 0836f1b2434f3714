#include "ModelTest.h"
#include "model/elements/SchematicUnitHelper.h"
#include "model/elements/WireRoute.h"
#include "support/TwoPinPart.h"

namespace lumetra::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Sheet : public ModelTest {
protected:
    /// Their inner pins are at (5, 0) and (25, 0); the third part's first pin is at (15, 10).
    const std::shared_ptr<ElementGroup> left = add(partAt({0, 0}));
    const std::shared_ptr<ElementGroup> right = add(partAt({30, 0}));
    const std::shared_ptr<ElementGroup> third = add(partAt({20, 10}));

    PinSelectionHolder addJunction(MetricCoord position) { return PinSelectionHolder(*add(junctionAt(position))); }
};

TEST_F(Sheet, PartsAreHitOnTheirLinesAndPins) {
    EXPECT_TRUE(right->schematicElementContains({30, 1.9f}));
    EXPECT_FALSE(right->schematicElementContains({30, 2}));
    EXPECT_TRUE(right->schematicElementContains({27, -0.9f}));
    EXPECT_TRUE(right->isInsideSchematicElement({27, 33, 0, 2}));
    EXPECT_FALSE(right->isInsideSchematicElement({29, 33, 0, 2}));
    EXPECT_EQ(store.getPinUnderCoordinate({35, 0.9f}).value().findConnectable(), right->elements()[1]);

    const auto junction = add(junctionAt({50, 0}));
    add(junctionAt({50, 1}));
    EXPECT_EQ(store.getJunctionUnderCoordinate({50, 0.5f}), junction);
    EXPECT_FALSE(store.getJunctionUnderCoordinate({50, -1}));
}

TEST_F(Sheet, PinLabelsStandInsideThePartAsItTurns) {
    using enum SchematicElement::PinLabel::Alignment;
    const std::pair<MetricCoord, SchematicElement::PinLabel::Alignment> labels[] = {
        {{0, -1}, Left}, {{1, 0}, Right}, {{0, 1}, Right}, {{-1, 0}, Left}};
    for (const auto& [anchor, alignment] : labels) {
        left->rotateElementAroundCenterPoint(90);
        const auto label = left->getPinTextLocationAndAlignment(1).value();
        EXPECT_THAT(label.anchor, IsAt(anchor.x, anchor.y));
        EXPECT_EQ(label.alignment, alignment);
    }
    EXPECT_EQ(left->schRotation, 360);
    left->rotateElementAroundCenterPoint(-90);
    EXPECT_EQ(left->getPinTextLocationAndAlignment(1)->alignment, Center);
}

TEST_F(Sheet, ValuesAreShownWithTheirPrefix) {
    left->schUnit = "F";
    const std::pair<float, const char*> cases[] = {{4700, "4.7kF"}, {1e-6f, "1µF"}, {0.022f, "22mF"},
                                                   {0, "0F"},       {-1, ""},       {1e27f, "1000YF"}};
    for (const auto& [value, text] : cases) {
        left->schValueOfElement = value;
        EXPECT_EQ(left->toDisplayString(u"0.#"), text);
    }
    EXPECT_FLOAT_EQ(SchematicUnitHelper::getRealValueFromScaledValueAndUnit("4.7", "nF"), 4.7e-9f);
    EXPECT_FLOAT_EQ(SchematicUnitHelper::getRealValueFromScaledValueAndUnit("4.7", "m"), 4.7f);
}

TEST(TypedValues, AreReadAsEngineersWriteThem) {
    const QStringList units = SchematicUnitHelper::allUnits();
    const QString ohm = "\u2126";
    ASSERT_EQ(units, QStringList({"V", "W", "A", ohm, "F", "H"})) << "stored parts name theirs by its text";
    struct Case {
        const char16_t* text;
        std::optional<float> mantissa;
        std::optional<QString> prefix;
        std::optional<QString> unit;
    };
    const Case cases[] = {
        {u"47k", 47, "k", {}},
        {u"4k7", 4.7f, "k", {}},
        {u"10u", 10, QString("\u00b5"), {}},
        {u"10\u00b5", 10, QString("\u00b5"), {}},
        {u"100n", 100, "n", {}},
        {u"2.2M", 2.2f, "M", {}},
        {u"3m", 3, "m", {}},
        {u"4.7kV", 4.7f, "k", "V"},
        {u" 2.2 k\u2126 ", 2.2f, "k", ohm},
        {u"330\u03a9", 330, {}, ohm},
        {u"1G", 1, "G", {}},
        {u"5p", 5, "p", {}},
        {u"-1k5", -1.5f, "k", {}},
        {u"12", 12, {}, {}},
        {u".5", 0.5f, {}, {}},
        {u"4K7", 4.7f, "k", {}},
        {u"abc", {}, {}, {}},
        {u"", {}, {}, {}},
        {u"k", {}, {}, {}},
        {u"4k7k", {}, {}, {}},
        {u"4.7.1", {}, {}, {}},
        {u"2,2", {}, {}, {}},
        {u"10uF", 10, QString("\u00b5"), "F"},
        {u"100 nF", 100, "n", "F"},
        {u"2.2 F", 2.2f, {}, "F"},
        {u"4.7mH", 4.7f, "m", "H"},
        {u"4m7H", 4.7f, "m", "H"},
        {u"10 \u00b5 H", 10, QString("\u00b5"), "H"},
        {u"10Hz", {}, {}, {}},
        {u"10FF", {}, {}, {}},
        {u"5 x", {}, {}, {}},
        {u"1T", {}, {}, {}},
        {u"nan", {}, {}, {}},
    };
    for (const Case& c : cases) {
        const auto typed = SchematicUnitHelper::readTypedValue(QStringView(c.text), units);
        ASSERT_EQ(typed.has_value(), c.mantissa.has_value()) << QString::fromUtf16(c.text).toStdString();
        if (!typed)
            continue;
        EXPECT_FLOAT_EQ(typed->mantissa, *c.mantissa) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(typed->prefix, c.prefix) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(typed->unit, c.unit) << QString::fromUtf16(c.text).toStdString();
    }
}

TEST_F(Sheet, AWireThatWasReadBackFollowsTheLivePart) {
    const auto original = wire({2, *left}, PinSelectionHolder(*right->elements()[0]->as<Pad>()));
    const auto read = elementCast<Track>(readBack(*original));
    store.replaceElement(original, read);
    add(groupOf({left}));
    left->schematicMoveWithOffset({0, 4});

    EXPECT_THAT(read->connectedPin1->getPinPosition(), IsAt(5, 4));
    EXPECT_THAT(read->connectedPin2->getPinPosition(), IsAt(25, 0));
    EXPECT_EQ(read->connectedPin1->findConnectable(), left->elements()[1]);
    EXPECT_THAT(store.getTracksLinkedTo(right->elements()[0]->uuid), ElementsAre(read));
}

TEST_F(Sheet, TurningAndMirroringTakeTheWiresAlongButNotTheBoardsTracks) {
    const auto routed = wire({2, *left}, {1, *third});
    const auto onBoardOnly = wire(PinSelectionHolder(*add(padAt({}))), {2, *left});

    left->rotateElementAroundCenterPoint(90);
    EXPECT_THAT(routed->schematicCoordList.front(), IsAt(0, 5));
    third->mirrorElement();
    // Not by (0, 10), which would pass over the third part's other pin, now at (15, 10).
    EXPECT_THAT(routed->schematicCoordList, HasPoints({{0, 5}, {25, 5}, {25, 10}}));
    EXPECT_THAT(onBoardOnly->CreateCopy(true)->schematicCoordList, IsEmpty());
}

TEST_F(Sheet, AMovedPartsWiresTurnTheirBendsToKeepOffOtherPinsAndWires) {
    const auto routed = wire({2, *left}, {1, *third});
    const auto fourth = add(partAt({5, 20}));
    third->schematicMoveWithOffset({0, 10});
    routed->refreshConnectedCoords();
    // Bending at (5, 20), it would run over the fourth part's pin at (10, 20).
    EXPECT_THAT(routed->schematicCoordList, HasPoints({{5, 0}, {15, 0}, {15, 20}}));

    store.RemoveElement(fourth);
    third->schematicMoveWithOffset({0, -10});
    routed->refreshConnectedCoords();
    EXPECT_THAT(routed->schematicCoordList, HasPoints({{5, 0}, {5, 10}, {15, 10}})) << "as it was drawn";
    wire(addJunction({-10, 25}), addJunction({20, 20}));
    third->schematicMoveWithOffset({0, 10});
    routed->refreshConnectedCoords();
    EXPECT_THAT(routed->schematicCoordList, HasPoints({{5, 0}, {15, 0}, {15, 20}})) << "not along the other wire";

    // Each way with one bend passes over one of its pins, and each with two either over a pin or along the other
    // wire, so it goes round, clear of the pin at (15, 10) and below the other wire. Not at x 13, across the lead of
    // the new part's pin at (15, 5).
    add(partAt({10, 5}));
    routed->refreshConnectedCoords();
    EXPECT_THAT(routed->schematicCoordList, HasPoints({{5, 0}, {17, 0}, {17, 19}, {15, 19}, {15, 20}}));
}

TEST(WireRoutes, KeepOutOfABodyOnEverySideOfTheirBend) {
    // From (0, 0) to (10, 10), up first or, mirrored, sideways first.
    const auto bodyAt = [](float x, float y) { return ContainerRectangle(x - 1, x + 1, y - 2, y + 2); };
    const CoordList upFirst{{0, 0}, {0, 10}, {10, 10}};
    const CoordList sidewaysFirst{{0, 0}, {10, 0}, {10, 10}};
    struct Case {
        const char* what;
        std::vector<ContainerRectangle> bodies;
        bool isBendMirrored;
        CoordList route;
    };
    const Case cases[]{
        {"nothing in the way", {}, false, upFirst},
        {"on the rising leg", {bodyAt(0, 5)}, false, sidewaysFirst},
        {"on the top leg", {ContainerRectangle(4, 6, 9, 11)}, false, sidewaysFirst},
        {"on the bottom leg", {ContainerRectangle(4, 6, -1, 1)}, true, upFirst},
        {"on the far rising leg", {bodyAt(10, 5)}, true, upFirst},
        {"whose edge a leg would run along", {ContainerRectangle(-3, 0, 4, 6)}, false, sidewaysFirst},
        {"on both bends", {bodyAt(0, 5), bodyAt(10, 5)}, false, {{0, 0}, {2, 0}, {2, 10}, {10, 10}}},
        {"on every way", {ContainerRectangle(-20, 30, 4, 6)}, false, upFirst},
        {"touched only where the route ends",
         {ContainerRectangle(-2, 0, -2, 0), ContainerRectangle(10, 12, 8, 12)},
         false,
         upFirst},
    };
    for (const auto& [what, bodies, isBendMirrored, expected] : cases) {
        WireRoute route{{{0, 0}, {0, 10}, {10, 10}}, isBendMirrored, MetricCoord{0, 0}, MetricCoord{10, 10}};
        route.reanchor({.bodies = bodies});
        EXPECT_THAT(route.points, HasPoints(expected)) << "with a body " << what;
    }

    // Passing over a pin is worse than crossing a body, and crossing a body worse than running along another net.
    RouteObstacles obstacles{.pins = {{0, 5}}, .bodies = {bodyAt(10, 5)}};
    EXPECT_LT(obstacles.costOf(sidewaysFirst), obstacles.costOf(upFirst));
    obstacles = {.bodies = {bodyAt(10, 5)}, .legs = {{{0, 2}, {0, 8}}}};
    EXPECT_LT(obstacles.costOf(upFirst), obstacles.costOf(sidewaysFirst));
}

TEST(WireRoutes, MeetAnotherPinsLeadAcrossOrAlongItOrOnALineThroughItsEndUpToIt) {
    // A pin at the origin whose lead runs right into the body.
    const RouteObstacles obstacles{.leads = {{{0, 0}, {2.5f, 0}}}};
    const std::pair<CoordList, bool> cases[]{
        {{{1, -3}, {1, 3}}, true},
        {{{-4, 0.2f}, {4, 0.2f}, {4, 4}}, true},
        {{{-4, 1}, {4, 1}, {4, 4}}, false},
        // Up to 2 mm short of the pin's end on its line, it seems to lead into the pin.
        {{{-2, 5}, {-2, 0}, {-8, 0}}, true},
        {{{-8, 0}, {-1, 0}, {-1, 5}}, true},
        {{{-3, 5}, {-3, 0}, {-8, 0}}, false},
        // So it does beside the pin's end.
        {{{-4, 5}, {0, 5}, {0, 2}, {4, 2}}, true},
        {{{-4, 5}, {0, 5}, {0, 3}, {4, 3}}, false},
        // Across the line it only passes the pin.
        {{{-2, 5}, {-2, -5}}, false},
        // Where its own end lies on the lead, as where a turn took its pin there, it cannot keep off.
        {{{1, 0}, {1, 5}}, false},
        {{{-2, 0}, {-8, 0}}, false},
    };
    for (const auto& [route, isMet] : cases) {
        const RouteObstacles::Cost cost = obstacles.costOf(route);
        EXPECT_EQ(std::get<0>(cost), isMet ? 1 : 0) << testing::PrintToString(route);
        bool isEveryLegClean = true;
        for (size_t i = 1; i < route.size(); ++i)
            isEveryLegClean = isEveryLegClean && obstacles.isClean(route[i - 1], route[i], route.front(), route.back());
        EXPECT_EQ(isEveryLegClean, !isMet) << "a leg at a time: " << testing::PrintToString(route);
    }

    // Its own pin's lead it leaves at the pin's end, whichever way, rather than run along it into the body.
    const RouteObstacles own{.ownLeads = obstacles.leads};
    EXPECT_EQ(std::get<0>(own.costOf({{0, 0}, {0, 5}})), 0);
    EXPECT_EQ(std::get<0>(own.costOf({{-5, 3}, {-5, 0}, {0, 0}})), 0);
    EXPECT_EQ(std::get<0>(own.costOf({{0, 0}, {1, 0}, {1, 5}})), 1);
    EXPECT_FALSE(own.isClean({0, 0}, {1, 0}, {0, 0}, {1, 5}));
}

TEST(WireRoutes, GoRoundWhatNoBendOrShortDetourClearsOnTheShortestCleanWay) {
    // Between two pins on either side of a body that reaches further down than up.
    WireRoute route{{{0, 0}, {30, 0}}, false, MetricCoord{0, 0}, MetricCoord{30, 0}};
    RouteObstacles obstacles{.bodies = {ContainerRectangle(5, 25, -12, 10)}};
    WireRoute harm = route;
    harm.reanchor(obstacles);
    EXPECT_EQ(std::get<1>(obstacles.costOf(harm.points)), 1) << "without the sheet's bounds, only the ways near it";

    obstacles.area = ContainerRectangle(-10, 40, -20, 20);
    const auto relaid = [&] {
        WireRoute laid = route;
        laid.reanchor(obstacles);
        return laid.points;
    };
    // Along the top edge it would touch the body.
    EXPECT_THAT(relaid(), HasPoints({{0, 0}, {0, 11}, {30, 11}, {30, 0}}));
    // A pin that it does not join takes it past the raster line beside it; below is as long, and it has no pin.
    obstacles.pins = {{15, 11}, {15, -14}};
    EXPECT_THAT(relaid(), HasPoints({{0, 0}, {0, 13}, {30, 13}, {30, 0}}));
    // Along another net's wire it would seem joined to it, so it crosses that wire and runs beside it.
    obstacles.legs = {{{-5, 13}, {35, 13}}};
    EXPECT_THAT(relaid(), HasPoints({{0, 0}, {0, 14}, {30, 14}, {30, 0}}));
    // Closed in above and below, it finds no clean way and goes the way of least harm, as without the bounds.
    obstacles.bodies.emplace_back(-10, 40, 14, 15);
    obstacles.bodies.emplace_back(-10, 40, -17, -16);
    obstacles.area = ContainerRectangle(-10, 40, -17, 15);
    const CoordList closedIn = relaid();
    EXPECT_FALSE(RouteObstacles::isClean(obstacles.costOf(closedIn)));
    obstacles.area.reset();
    EXPECT_EQ(relaid(), closedIn);
}

TEST(WireRoutes, SearchWithinABudgetOfStepsThatEndsAlikeEveryTime) {
    // A body between the pins that no bend or short detour clears.
    const WireRoute route{{{0, 0}, {30, 0}}, false, MetricCoord{0, 0}, MetricCoord{30, 0}};
    const RouteObstacles obstacles{.bodies = {ContainerRectangle(5, 25, -12, 10)},
                                   .area = ContainerRectangle(-10, 40, -20, 20)};
    const auto relaid = [&](SearchBudget& budget) {
        WireRoute laid = route;
        laid.reanchor(obstacles, &budget);
        return laid.points;
    };
    SearchBudget whole;
    const CoordList searched = relaid(whole);
    EXPECT_TRUE(RouteObstacles::isClean(obstacles.costOf(searched)));
    ASSERT_GT(whole.steps, 0);
    const int64_t spent = SearchBudget::STEPS - whole.steps;
    SearchBudget again;
    EXPECT_EQ(relaid(again), searched);
    EXPECT_EQ(again.steps, whole.steps) << "the same steps each time";

    // One step short, it finds nothing and goes the way of least harm, as without a budget left.
    SearchBudget lacking{spent - 1};
    const CoordList harm = relaid(lacking);
    EXPECT_FALSE(RouteObstacles::isClean(obstacles.costOf(harm)));
    EXPECT_EQ(lacking.steps, 0);
    SearchBudget none{0};
    EXPECT_EQ(relaid(none), harm);

    // An area far larger than a search may hold, up to the largest float, is not searched at all.
    constexpr float LARGEST = std::numeric_limits<float>::max();
    for (const ContainerRectangle area :
         {ContainerRectangle(-LARGEST, LARGEST, -LARGEST, LARGEST), ContainerRectangle(-1e5f, 1e5f, -20, 20)}) {
        SearchBudget budget;
        const WireRoute far{{{0, 0}, {LARGEST, 0}}, false, MetricCoord{0, 0}, MetricCoord{LARGEST, 0}};
        RouteObstacles within = obstacles;
        within.area = area;
        WireRoute laid = far;
        laid.reanchor(within, &budget);
        EXPECT_EQ(budget.steps, SearchBudget::STEPS);
    }
}

TEST_F(Sheet, AMovedPartsWiresKeepOutOfEveryBodyTheirOwnIncluded) {
    // Upright, with its pins at (0, -5) and (0, 5) and its body between y -2.5 and 2.5.
    const auto own = add(twoPinPart("R", {0, 0}));
    own->rotateElementAroundCenterPoint(90);
    const PinSelectionHolder top(own->schSymbol->pins[0].position().y > 0 ? 0 : 1, *own);
    ASSERT_THAT(top.getPinPosition(), IsAt(0, 5));
    const auto routed = wire(top, addJunction({10, -3}));
    own->schematicMoveWithOffset({0, 1});
    routed->refreshConnectedCoords();
    // Bending at (0, -3), it would run down through its own part.
    EXPECT_THAT(routed->schematicCoordList, HasPoints({{0, 6}, {10, 6}, {10, -3}}));

    // Now the other way with one bend crosses a body and passes over a pin of another part, so it goes round that,
    // beyond the lead of the left part's pin at (5, 0). The junction lies on a lead of the other part, which the route
    // cannot keep off.
    const auto other = add(twoPinPart("R", {10, 1}));
    other->rotateElementAroundCenterPoint(90);
    own->schematicMoveWithOffset({0, 1});
    routed->refreshConnectedCoords();
    EXPECT_THAT(routed->schematicCoordList, HasPoints({{0, 7}, {7, 7}, {7, -3}, {10, -3}}));
}

TEST(WireRoutes, LoseStraightPointsAndShortLegs) {
    const std::pair<CoordList, CoordList> cases[] = {
        {{{0, 0}, {0, 5}, {0, 10}, {5, 10}, {10, 10}}, {{0, 0}, {0, 10}, {10, 10}}},
        {{{0, 0}, {0, 5}, {0, 10}, {0, 15}}, {{0, 0}, {0, 10}, {0, 15}}},
        {{{0, 0}, {5, 0}, {5, 0.2f}, {9, 0.2f}}, {{0, 0}, {5, 0}, {5, 0.2f}, {9, 0.2f}}},
        {{{0, 0}, {5, 0}, {5, 0.2f}, {9, 0.2f}, {9, 7}}, {{0, 0}, {9, 0}, {9, 7}}},
        // A bend onto the line of a pin, or of a turned pin a float's rounding off it, is a point twice.
        {{{0, 0}, {0, 10}, {0, 10}}, {{0, 0}, {0, 10}}},
        {{{5, 1e-6f}, {5, 0}, {25, 0}}, {{5, 1e-6f}, {25, 0}}},
        {{{12, 4.000002f}, {30, 4.000002f}, {30, -16}, {30, 4}, {32, 4}}, {{12, 4.000002f}, {30, 4}, {32, 4}}}};
    for (const auto& [points, simplified] : cases) {
        WireRoute route{points};
        route.simplify();
        EXPECT_THAT(route.points, HasPoints(simplified));
    }
}

TEST_F(Sheet, SplittingHandsTheFarLinkToTheNewWire) {
    const PinSelectionHolder farEnd = addJunction({15, 10});
    const auto first = wire({2, *left}, farEnd);
    const std::string unsplit = textOf(*first);
    EXPECT_FALSE(first->splitSchematicWireAtPoint({7, 5}));
    EXPECT_EQ(textOf(*first), unsplit);

    const auto rest = add(first->splitSchematicWireAtPoint({5.2f, 5}));
    EXPECT_THAT(first->schematicCoordList, HasPoints({{5, 0}, {5, 5}}));
    EXPECT_THAT(rest->schematicCoordList, HasPoints({{5, 5}, {5, 10}, {15, 10}}));
    EXPECT_THAT(store.getJunctionUnderCoordinate({5, 5})->getConnectedWires(), ElementsAre(first, rest));
    EXPECT_THAT(farEnd.connectedElement()->getConnectedWires(), ElementsAre(rest));
}

TEST_F(Sheet, DeletingAPartMergesTheWiresOfItsJunctionWhicheverWayTheyRun) {
    for (const int directions : {0, 1, 2, 3}) {
        const PinSelectionHolder junction = addJunction({15, 0});
        const auto toJunction = [&](const PinSelectionHolder& pin, bool isReversed) {
            return isReversed ? wire(junction, pin) : wire(pin, junction);
        };
        const auto kept = toJunction({2, *left}, directions & 1);
        toJunction({1, *right}, directions & 2);
        toJunction({1, *add(third)}, false);

        store.RemoveElement(third);
        ASSERT_THAT(design(), ElementsAre(left, right, kept));
        EXPECT_THAT(right->getConnectedWires(), ElementsAre(kept));
        EXPECT_EQ(kept->schematicCoordList.front(), kept->connectedPin1->getPinPosition());
        EXPECT_EQ(kept->schematicCoordList.back(), kept->connectedPin2->getPinPosition());
        store.RemoveElement(kept);
    }
}

TEST_F(Sheet, DeletingLeavesNothingOfWhatWasMeantToGo) {
    const PinSelectionHolder junction = addJunction({15, 0});
    const auto survivor = wire({2, *left}, junction);
    store.RemoveAllElements({wire({1, *right}, junction), wire({1, *third}, junction)});
    EXPECT_THAT(design(), ElementsAre(left, right, third, survivor));
    store.RemoveElement(survivor);

    const PinSelectionHolder shortCircuit = addJunction({15, 0});
    for (const PinSelectionHolder& pin : {PinSelectionHolder(2, *left), {1, *third}, {2, *third}})
        wire(pin, shortCircuit);
    store.RemoveElement(third);
    EXPECT_THAT(design(), ElementsAre(left, right));
}

TEST_F(Sheet, OnlyARealDeletionTakesTheWires) {
    const auto link = wire({2, *left}, {1, *right});
    add(groupOf({left}))->explode();
    store.detachElement(right);
    store.RemoveElement(left->clone());
    EXPECT_THAT(design(), ElementsAre(third, link, left));

    store.RemoveElement(left);
    EXPECT_THAT(design(), ElementsAre(third));
}

TEST_F(Sheet, ACircuitWithARingOfJunctionsIsWalkedOnce) {
    const std::array ring{addJunction({10, 0}), addJunction({20, 0}), addJunction({15, 5})};
    const std::array parts{left, right, third};
    for (size_t i = 0; i < ring.size(); ++i) {
        wire(ring[i], ring[(i + 1) % ring.size()]);
        wire({1, *parts[i]}, ring[i]);
    }
    const auto start = elementCast<Junction>(ring[0].connectedElement());
    for (int walk = 0; walk < 2; ++walk) {
        EXPECT_THAT(start->getAllConnectablesOnCircuit(),
                    UnorderedElementsAre(left->elements()[0], right->elements()[0], third->elements()[0]));
    }
    EXPECT_EQ(start->analyzedJunctions.size(), 3);
}

} // namespace
} // namespace lumetra::test
