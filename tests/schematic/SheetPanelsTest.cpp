/*
 * Drives the panel that shows and sets the value of a selected part, and checks a few sheet
 * helpers on their own. The panel tests select parts through the fixture's pointer input, type
 * into the panel's field, press its button and read the value back from the part. A newSnippets
 * call whose result is dropped empties the list of recorded edits, so that the next check sees
 * just what came after it.
 */
#include "SheetTest.h"
#include "editor/camera/Viewport.h"
#include "schematic/SEPETransformer.h"
#include "schematic/SchematicElementsHolder.h"
#include "schematic/render/PartNumbering.h"
#include "schematic/values/SchematicPropertiesPanel.h"
#include "view/render/mesh/Drawing.h"

namespace lumetra::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ValuePanel : public SheetTest {
protected:
    void apply(const QString& text, const QString& prefixedUnit) {
        field.setUnit(prefixedUnit.right(1), prefixedUnit);
        field.setText(text);
        panel.onApplyButtonPressed();
    }

    QString valueOf(const ElementPtr& part) const { return live<PCBElement>(part).toDisplayString(u"##.#"); }

    SchematicPropertiesPanel panel;
    SchematicInputScript& field = *panel.valueInput();
};

TEST_F(ValuePanel, ShowsTheFirstPartAndChangesNothingBeforeItsButton) {
    EXPECT_FALSE(panel.isActive());
    select({0, 1});
    EXPECT_TRUE(panel.isActive());
    EXPECT_EQ(field.text(), "");
    apply("4.7", "µA");
    newSnippets();

    // `right` is picked first and `left` added to it, yet the field shows the 4.7µA of `left`: the
    // order of picking does not decide.
    select({20, 11});
    sheet.tap({0, 1}, Qt::ControlModifier);
    EXPECT_EQ(field.text() + field.getSelectedPrefix(), "4.7µA");
    EXPECT_EQ(valueOf(right), "");
    EXPECT_THAT(newSnippets(), IsEmpty());

    field.setText("33");
    sheet.key(Qt::Key_Up);
    EXPECT_EQ(field.text(), "33");

    // The Up key moved both parts by one step, so the pins to join now lie at (5, 1) and (15, 11).
    drawWire({5, 1}, {15, 11});
    sheet.key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_FALSE(panel.isActive());
}

TEST_F(ValuePanel, CorrectsWhatItCannotApply) {
    select({0, 1});
    apply("10", "V");
    newSnippets();
    struct Case {
        const char* typed;
        const char* shown;
        const char* message;
    };
    // Text that is no number stays and brings a message, empty text falls back to the 10 in force,
    // and numbers out of range are cut to 999.99 in the prefix as typed. The part keeps its 10V
    // throughout.
    const Case cases[] = {{"ten", "ten", "Type a number, such as 47k, 4k7 or 100n"},
                          {"", "10", ""},
                          {"1000", "999.99", ""},
                          {"-1000", "-999.99", ""},
                          {"1500k", "999.99", ""}};
    for (const auto& [typed, shown, message] : cases) {
        apply(typed, "V");
        EXPECT_EQ(field.text(), shown) << typed;
        EXPECT_EQ(field.errorMessage(), message) << typed;
    }
    EXPECT_EQ(field.getSelectedPrefix(), "kV") << "as typed last";
    EXPECT_EQ(valueOf(left), "10V");
    EXPECT_THAT(newSnippets(), IsEmpty());
}

TEST_F(ValuePanel, ReadsPrefixesAndUnitsAsTheyAreTyped) {
    select({0, 1});
    // What is typed wins over the selected mV, and a unit without a prefix clears the m. In 4k7
    // the prefix marks the decimal point.
    const std::pair<const char*, const char*> cases[] = {{"47k", "47kV"},      {"4k7", "4.7kV"},
                                                         {"10u", "10\u00b5V"}, {"100n", "100nV"},
                                                         {"2.2M", "2.2MV"},    {"330 \u2126", "330\u2126"},
                                                         {"5 mW", "5mW"}};
    for (const auto& [typed, shown] : cases) {
        apply(typed, "mV");
        EXPECT_EQ(valueOf(left), shown) << typed;
    }
    EXPECT_EQ(field.text() + field.getSelectedPrefix(), "5mW");
}

TEST_F(ValuePanel, GivesThePartBeingPlacedItsValue) {
    tools.placePart(twoPinPart());
    EXPECT_TRUE(panel.isActive());
    apply("250", "mW");
    EXPECT_THAT(newSnippets(), IsEmpty());
    sheet.tap({0, 20});
    EXPECT_EQ(valueOf(store.elementList().back()), "250mW");
}

TEST_F(ValuePanel, SnapsToTheEdgeWhereItIsDropped) {
    panel.setProperty("areaSize", QSizeF(1000, 600));
    panel.setProperty("rowsSize", QSizeF(140, 48));
    struct Drop {
        QPointF point;
        Qt::Edge edge;
        QRectF frame;
    };
    // Frames are centred on the drop and kept inside the area: 500 - 196 / 2 = 402, but 20 - 98
    // becomes 0. In the corners the left and right edges win, on the left for x below 20. The last
    // point is near no edge, so the frame stays around it: 500 - 200 / 2 = 400.
    const Drop drops[] = {
        {{500, 5}, Qt::TopEdge, {402, 0, 196, 108}},        {{20, 5}, Qt::TopEdge, {0, 0, 196, 108}},
        {{19.9, 5}, Qt::LeftEdge, {0, 0, 200, 100}},        {{990, 300}, Qt::RightEdge, {800, 250, 200, 100}},
        {{500, 590}, Qt::BottomEdge, {402, 492, 196, 108}}, {{990, 590}, Qt::RightEdge, {800, 500, 200, 100}},
        {{500, 300}, Qt::RightEdge, {400, 250, 200, 100}}};
    for (const auto& [point, edge, frame] : drops) {
        panel.OnBeginDrag(panel.frame().center());
        panel.OnDrag(point);
        EXPECT_FALSE(sheet.key(Qt::Key_Plus));
        panel.OnEndDrag(point);
        EXPECT_EQ(panel.edge(), edge);
        EXPECT_EQ(panel.frame(), frame) << point.x() << ", " << point.y();
    }
    EXPECT_TRUE(sheet.key(Qt::Key_Plus));

    // The change of stance starts from the last drop's frame and keeps its right and bottom edges:
    // 564 + 36 = 600 and 150 + 200 = 350.
    panel.setProperty("labelWidth", 120);
    panel.changeStance();
    EXPECT_EQ(panel.frame(), QRectF(564, 150, 36, 200));
    EXPECT_EQ(panel.arrowRotation(), 180);
}

class SheetHelpers : public SheetTest {};

TEST_F(SheetHelpers, PartsAreNumberedByTheBeginningOfTheirNames) {
    ElementList parts;
    for (const char* name : {"R", "C", "RL", "R", "", "R1", "RL"})
        parts.push_back(twoPinPart(name));
    parts[4]->schName.reset();
    // A number is one more than the count of earlier parts whose names begin with this name. The
    // second R follows R and RL and becomes R3, while R1 follows no name that begins with R1 and
    // becomes R11. A missing name counts as empty, which begins all four names before it, hence 5.
    EXPECT_THAT(numberedNames(parts), ElementsAre("R1", "C1", "RL1", "R3", "5", "R11", "RL2"));
}

TEST_F(SheetHelpers, ElementsAreSpreadOverAGrid) {
    ElementList pads;
    for (int i = 0; i < 4; ++i) {
        const auto pad = elementCast<Pad>(pads.emplace_back(newPad({})));
        for (auto* shape : {&pad->shape1, &pad->middleShape, &pad->shape2})
            shape->width = shape->height = 2;
    }
    SEPETransformer::autoPlaceObjects(pads);
    CoordList positions;
    for (const ElementPtr& pad : pads)
        positions.push_back(pad->as<Pad>()->position);
    EXPECT_THAT(positions, HasPoints({{0, 0}, {2.2f, 0}, {0, 2.2f}, {2.2f, 2.2f}}));
}

TEST_F(SheetHelpers, SeparateHolderKeepsEachElementOnce) {
    SchematicElementsHolder holder;
    const ElementPtr part = twoPinPart("R", {10, 10});
    const ElementPtr wire = newTrack({});
    holder.AddElements({part, wire});
    // A clone counts as the element it was made from: it cannot be added beside it, and further
    // down it serves to remove it.
    EXPECT_THROW(holder.AddElement(part->clone()), std::invalid_argument);
    EXPECT_EQ(holder.elementAtPosition({10, 11}), part);
    // The wire is held too, but in a list of its own that this lookup leaves out.
    EXPECT_THAT(holder.findAllByUuid({part->uuid, wire->uuid}), ElementsAre(part));

    holder.RemoveElements({part->clone(), wire});
    EXPECT_THAT(holder.elementList(), IsEmpty());
    EXPECT_THAT(holder.wireList(), IsEmpty());

    holder.addToTemporaryList(part);
    holder.clearElements(false);
    EXPECT_FALSE(holder.render({}).parts.empty());
    holder.clearElements(true);
    EXPECT_TRUE(holder.render({}).parts.empty());
}

} // namespace
} // namespace lumetra::test
