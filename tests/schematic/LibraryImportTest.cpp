/*
 * Checks that library XML becomes a part with the right pads, drawings, symbol and data, and that
 * a text which cannot be used is refused with a reason. Small cases fill a Library, whose text
 * goes through SchematicElementBuilder; larger ones read a dual op-amp file or the built-in parts
 * from disk. The pad helpers then read back the link from a pad to its symbol pin, which is kept
 * by uuid. Several tests go on to place the parts in an editor and compare the board with a replay
 * of its history.
 */
#include "SheetTest.h"
#include "base/JsonText.h"
#include "editor/actions/CreateAction.h"
#include "model/elements/Arc.h"
#include "model/elements/Board.h"
#include "model/elements/Circle.h"
#include "model/elements/Pad.h"
#include "model/elements/Polygon.h"
#include "model/elements/SMDPad.h"
#include "model/elements/Text.h"
#include "model/elements/Track.h"
#include "model/json/PcbDeserializer.h"
#include "model/json/PcbSerializer.h"
#include "schematic/macros/SchematicElementBuilder.h"
#include "support/Coords.h"
#include "support/HeadlessEditor.h"
#include "support/Paths.h"
#include "support/ReplayCheck.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>

#include <set>

namespace lumetra::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// Holds the pieces of a small library text. Unnamed initialisers fill the fields in order, so
// Library{child} replaces the default pad and Library{"", symbols} has an empty package.
// isSwitched is not written to the XML but handed to the builder beside it.
struct Library {
    QString package = R"(<pad name="1" x="0" y="0" drill="1"/>)";
    QString symbols;
    QString devices;
    bool isSwitched = true;

    // The tested drawing goes into the second of two packages. The first holds a 9 by 9 pad, so an
    // import that took the wrong package, or both, would show a foreign element. The fields are
    // pasted in unescaped, which lets a test supply incomplete elements too.
    QString xml() const {
        return R"(<eagle><drawing><library><packages><package name="EARLIER"><smd name="1" x="0" y="0" dx="9" dy="9"/>
            </package><package name="LAST">)" +
               package + "</package></packages><symbols>" + symbols + "</symbols><devicesets><deviceset><devices>" +
               devices + "</devices></deviceset></devicesets></library></drawing></eagle>";
    }

    std::shared_ptr<ElementGroup> build() const {
        return SchematicElementBuilder({.xml = xml(), .isSwitched = isSwitched}).build();
    }
};

// Imports a single drawing element as T. It throws instead of using an expectation because callers
// dereference the result at once: no element, several, or one of another kind ends the test with
// the XML in the message.
template <typename T>
std::shared_ptr<T> imported(const QString& child) {
    const auto part = Library{child}.build();
    const auto element = part->elements().size() == 1 ? elementCast<T>(part->elements().front()) : nullptr;
    if (!element)
        throw std::runtime_error("Not imported as one element of that kind: " + child.toStdString());
    return element;
}

// Keeps the order of the part's elements, which the tests rely on when they match pads with pin
// names. Members that cannot be connected are left out, so an index here can differ from the index
// in elements().
std::vector<std::shared_ptr<ConnectablePcbElement>> padsOf(const ElementGroup& part) {
    std::vector<std::shared_ptr<ConnectablePcbElement>> pads;
    for (const ElementPtr& member : part.elements()) {
        if (const auto pad = elementCast<ConnectablePcbElement>(member))
            pads.push_back(pad);
    }
    return pads;
}

// Gives one word for each pad, such as "A A - -" for four pads of which the first two share pin A
// and the others have no link. A linked pad must point at a pin of this part's own symbol, since
// the name is looked up there.
QString pinsOfPads(const ElementGroup& part) {
    QStringList names;
    for (const auto& pad : padsOf(part))
        names.append(pad->pin ? part.schSymbol->getPinByUuid(pad->pin->uuid)->pinName : "-");
    return names.join(' ');
}

/// A dual op-amp: gates A and B draw one symbol, gate P the supply.
QString dualOpAmp() {
    return QString::fromUtf8(readFile(sourcePath("tests/schematic/dual-op-amp.lbr")));
}

class LibraryImport : public testing::Test {
protected:
    ElementList placedParts() { return client.model.store.getSchematicElements(); }

    HeadlessEditor client;
};

TEST_F(LibraryImport, PutsOnlyCopperLayersOnCopper) {
    const auto layersOf = [](int number, bool isSwitched) {
        const QString wire = QString(R"(<wire x1="0" y1="0" x2="1" y2="0" width="0.2" layer="%1"/>)").arg(number);
        const auto part = Library{.package = wire, .isSwitched = isSwitched}.build();
        // A wire on a layer that the import drops leaves no element, and front() must not be
        // called on an empty list, so that case becomes an empty layer list.
        return part->elements().empty() ? LayerList() : part->elements().front()->getAffectedLayers();
    };
    // Each case holds layer numbers of the file, then the board layer expected with isSwitched on,
    // then with it off. The flag swaps the two sides: layer 16 lands on the bottom copper when
    // switched and on the top copper otherwise.
    const std::tuple<std::vector<int>, PCBLayer, PCBLayer> cases[]{
        {{1, 2, 17, 18}, PCBLayer::COPPER_TOP_0, PCBLayer::COPPER_BOTTOM_0},
        {{16}, PCBLayer::COPPER_BOTTOM_0, PCBLayer::COPPER_TOP_0},
        {{21, 25, 27, 51}, PCBLayer::SILKSCREEN_TOP, PCBLayer::SILKSCREEN_BOTTOM},
        {{22, 26, 28, 52}, PCBLayer::SILKSCREEN_BOTTOM, PCBLayer::SILKSCREEN_TOP}};
    for (const auto& [numbers, switched, unswitched] : cases) {
        for (const int number : numbers) {
            EXPECT_THAT(layersOf(number, true), ElementsAre(switched)) << number;
            EXPECT_THAT(layersOf(number, false), ElementsAre(unswitched)) << number;
        }
    }
    // These must yield nothing at all, not even silkscreen. Some lie right beside accepted
    // numbers, such as 19 after 18 and 29 after 28, and so guard the edges of the accepted set.
    for (const int number : {0, 19, 20, 29, 31, 39, 41, 48})
        EXPECT_THAT(layersOf(number, true), IsEmpty()) << number;
}

TEST_F(LibraryImport, SizesPadsByDiameterOrElseByDrill) {
    struct Case {
        QString attributes;
        ShapeType type;
        MetricCoord size;
    };
    // The drill is 0.8 throughout and gives a pad of 1.2904 when the diameter is absent or 0. A
    // long pad is twice as wide as high, 2.5808 by 1.2904; with diameter 1.5 and a quarter turn it
    // becomes 1.5 by 3. A given diameter of 2 is used as it is, whatever the drill.
    const Case cases[]{{"", ShapeType::Rounded, {1.2904f, 1.2904f}},
                       {R"(shape="long")", ShapeType::Rounded, {2.5808f, 1.2904f}},
                       {R"(shape="long" diameter="1.5" rot="R90")", ShapeType::Rounded, {1.5f, 3}},
                       {R"(shape="offset" diameter="0")", ShapeType::Rounded, {1.2904f, 1.2904f}},
                       {R"(shape="octagon" diameter="2")", ShapeType::Octagonal, {2, 2}},
                       {R"(shape="square" diameter="2" rot="MR180")", ShapeType::Rectangular, {2, 2}}};
    for (const auto& [attributes, type, size] : cases) {
        SCOPED_TRACE(attributes.toStdString());
        const auto pad = imported<Pad>(R"(<pad name="1" x="0" y="0" drill="0.8" )" + attributes + "/>");
        // The pad sits at the origin and reaches half its size each way, so 1.5 by 3 spans -0.75
        // to 0.75 across and -1.5 to 1.5 upwards.
        EXPECT_THAT(pad->containerRectangle(), Spans(-size.x / 2, size.x / 2, -size.y / 2, size.y / 2));
        EXPECT_EQ(pad->shape2.shape, type);
        EXPECT_EQ(pad->shape1.layer, PCBLayer::COPPER_TOP_0);
        EXPECT_EQ(pad->hole.width, 0.8f);
    }
}

TEST_F(LibraryImport, MakesEachKindOfShape) {
    const auto smd = imported<SMDPad>(R"(<smd name="1" x="1" y="2" dx="2" dy="1" roundness="100" rot="MR90"/>)");
    // Without the stop and cream attributes both openings stay. A "no" takes away only its own
    // opening, as the pad with stop="yes" and cream="no" shows.
    EXPECT_FALSE(smd->noMaskOpening || smd->noPaste);
    const auto covered = imported<SMDPad>(R"(<smd name="1" x="0" y="0" dx="2" dy="1" stop="no" cream="no"/>)");
    EXPECT_TRUE(covered->noMaskOpening && covered->noPaste);
    const auto pasteless = imported<SMDPad>(R"(<smd name="1" x="0" y="0" dx="2" dy="1" stop="yes" cream="no"/>)");
    EXPECT_EQ(std::pair(pasteless->noMaskOpening, pasteless->noPaste), std::pair(false, true));
    EXPECT_TRUE(imported<Pad>(R"(<pad name="1" x="0" y="0" drill="1" stop="no"/>)")->noMaskOpening);
    EXPECT_FALSE(imported<Pad>(R"(<pad name="1" x="0" y="0" drill="1"/>)")->noMaskOpening);
    // The quarter turn exchanges dx 2 and dy 1, so the pad at (1, 2) reaches 0.5 either side of x
    // 1 and 1 either side of y 2. Mirroring reverses the turn, so MR90 is kept as 360 - 90 = 270.
    EXPECT_THAT(smd->containerRectangle(), Spans(0.5, 1.5, 1, 3));
    EXPECT_EQ(smd->rotation, 270);
    EXPECT_EQ(smd->shape.shape, ShapeType::Rounded);
    EXPECT_EQ(imported<SMDPad>(R"(<smd name="1" x="0" y="0" dx="2" dy="1"/>)")->shape.shape, ShapeType::Rectangular);

    const QString wire = R"(<wire x1="0" y1="0" x2="2" y2="0" %1/>)";
    EXPECT_EQ(imported<Arc>(wire.arg(R"(width="1" curve="-90")"))->wire, (Wire{MetricCoord(), MetricCoord{2, 0}, -90}));
    // A wire of zero width on layer 51 is kept as a thin line of 0.02. Without a layer it is
    // dropped, as are a hole and a polygon with no corners, and none of the three is an error.
    EXPECT_EQ(imported<Track>(wire.arg(R"(width="0" layer="51")"))->width, 0.02f);
    EXPECT_THAT(Library{wire.arg(R"(width="0")") + R"(<hole x="0" y="0" drill="3"/><polygon/>)"}.build()->elements(),
                IsEmpty());

    // The width decides the kind: above zero gives an outline, zero a filled disc. A radius of
    // zero is accepted as long as the line has a width.
    EXPECT_EQ(imported<Circle>(R"(<circle x="0" y="0" radius="2" width="0.1"/>)")->radius, 2);
    EXPECT_EQ(imported<FilledCircle>(R"(<circle x="0" y="0" radius="3" width="0"/>)")->radius, 3);
    EXPECT_EQ(imported<Circle>(R"(<circle x="0" y="0" radius="0" width="0.1"/>)")->radius, 0) << "a dot";
    // The rectangle turns about its own centre (2, 1), not about the origin. Corner (0, 0) lies
    // (-2, -1) from the centre, which a quarter turn makes (1, -2), and so it ends at (3, -1).
    EXPECT_THAT(imported<Polygon>(R"(<rectangle x1="0" y1="0" x2="4" y2="2" rot="R90"/>)")->coordList,
                HasPoints({{3, -1}, {1, -1}, {1, 3}, {3, 3}}));

    const QString text = R"(<text x="0" y="0" size="1.27" layer="25" rot="%1">&gt;NAME</text>)";
    const auto spun = imported<Text>(text.arg("SR90"));
    EXPECT_EQ(std::tuple(spun->textString, spun->rotation, spun->mirrored), std::tuple(QString(">NAME"), 90, false));
    // The box of the unmirrored text is the reference. Mirroring at x 0 negates and exchanges its
    // left and right edges, so 1 to 5 would become -5 to -1, while bottom and top stay.
    const ContainerRectangle upright = *spun->containerRectangle();
    EXPECT_THAT(imported<Text>(text.arg("MR90"))->containerRectangle(),
                Spans(-upright.right(), -upright.left(), upright.bottom(), upright.top()));
}

TEST_F(LibraryImport, CentresAllSymbolsOnceWithTheirFrame) {
    // Both symbols together span x 10 to 30 and y 0 to 8, so (20, 4) is taken off every point: pin
    // B at (20, 2) ends at (0, -2). Centring each symbol by itself would shift one against the
    // other. The symbol is copied because the part it comes from is a temporary.
    const Symbol symbol = *Library{.symbols = R"(
        <symbol><!-- a note --><pin name="A" x="10" y="0" length="short"/><text>ignored</text>
            <pin name="B" x="20" y="2" rot="R270" visible="off"/></symbol>
        <symbol><pin name="C" x="30" y="4" length="point" rot="MR0"/><wire x1="10" y1="0" x2="12" y2="8"/></symbol>)"}
                               .build()
                               ->schSymbol;
    EXPECT_THAT(symbol.containerRectangle, Spans(-10, 10, -4, 4));
    EXPECT_THAT(symbol.schematicRenderLines.at(0).end, IsAt(-8, 4));
    QStringList pins;
    for (const Pin& pin : symbol.pins) {
        const SchematicRenderPin& drawn = *pin.schematicRenderPin;
        pins.append(formatText("{0} '{1}' at {2},{3} length {4} turn {5}", pin.pinNumber, drawn.name, drawn.position.x,
                               drawn.position.y, drawn.length, drawn.rotation));
    }
    // Numbers run on from one symbol to the next. The length is 2.5 for "short", 0 for "point" and
    // 7.5 when none is given; visible="off" blanks the drawn name, and MR0 counts as a turn of
    // 180.
    EXPECT_THAT(pins, ElementsAre("0 'A' at -10,-4 length 2.5 turn 0", "1 '' at 0,-2 length 7.5 turn 270",
                                  "2 'C' at 10,0 length 0 turn 180"));
    EXPECT_EQ(symbol.numberOfConnections, 3);
    // A library with no symbols still gives the part a symbol, with an empty frame at the origin.
    EXPECT_THAT(Library().build()->schSymbol->containerRectangle, Spans(0, 0, 0, 0));
}

TEST_F(LibraryImport, LinksPadsByTheDeviceOfTheirPackage) {
    const auto linksWith = [](const QString& firstDevicesPackage) {
        Library library{"", R"(<symbol><pin name="A" x="0" y="0"/><pin name="B" x="4" y="0"/></symbol>)"};
        // arg() fills every %1, so the name is also the x position and the four pads stand at x 1
        // to 4.
        for (const char* name : {"1", "2", "3", "4"})
            library.package += QString(R"(<pad name="%1" x="%1" y="0" drill="0.5"/>)").arg(name);
        // The two spaces in the pad list and the note among the connects must neither add nor lose
        // a link.
        library.devices = QString(R"(
            <device package="%1"><connects><!-- tab --><connect pin="A" pad="1  2"/></connects></device>
            <device package="EARLIER"><connects><connect pin="B" pad="1"/><connect pin="B" pad="3"/></connects></device>)")
                              .arg(firstDevicesPackage);
        return pinsOfPads(*library.build());
    };
    // The package built is LAST, so only the device that names it counts. When no device names it,
    // the connects of both take effect in order: pad 1 gets A and then B, pad 2 keeps A, and pad 3
    // gets B.
    EXPECT_EQ(linksWith("LAST"), "A A - -");
    EXPECT_EQ(linksWith("UNKNOWN"), "B A B -");
}

TEST_F(LibraryImport, KeepsThePartDataUpToADamagedAttribute) {
    // The second MP replaces the first. The attribute without a name ends the reading of
    // attributes: what came before it is kept, the description after it is lost, and the import
    // still succeeds.
    const auto part = Library{.devices = R"(<device><technologies><technology>
        <attribute name="MP" value="old"/><attribute name="MP" value="NE555"/><attribute name="Package" value="DIP8"/>
        <attribute name="MF" value="Müller"/><attribute value="nameless"/><attribute name="Description" value="lost"/>
        </technology></technologies></device>)"}
                          .build();
    EXPECT_EQ(part->schName, "NE555");
    EXPECT_EQ(part->schPackaging, "DIP8");
    EXPECT_EQ(part->schManufacturer, "Müller");
    EXPECT_EQ(part->schDescription, std::nullopt);
}

TEST_F(LibraryImport, SaysWhyAFileCannotBeRead) {
    // Each text is paired with a piece of the message it must cause. chopped(9) removes the 8
    // characters of the last closing tag and one more, which leaves the XML unclosed. A drill has
    // to be above zero, while a radius is only refused below zero. The drill of 3e38 still fits a
    // float, so being finite is not enough to be accepted.
    const std::pair<QString, const char*> cases[]{
        {"", "damaged"},
        {Library().xml().chopped(9), "damaged"},
        {"<eagle><drawing><library/></drawing></eagle>", "no package"},
        {Library{R"(<pad x="0" y="0" drill="1"/>)"}.xml(), R"("pad" in its library file has no "name")"},
        {Library{R"(<pad name="1" x="0" y="0"/>)"}.xml(), R"("pad" in its library file has no "drill")"},
        {Library{R"(<pad name="1" x="0" y="0" drill="0"/>)"}.xml(),
         R"("drill" of a "pad" in its library file is not above zero)"},
        {Library{R"(<pad name="1" x="0" y="0" drill="-0.8"/>)"}.xml(), R"(is not above zero)"},
        {Library{R"(<circle x="0" y="0" radius="-.5" width="0.1"/>)"}.xml(),
         R"("radius" of a "circle" in its library file is below zero)"},
        {Library{R"(<circle x="0" y="0" radius="1" width="-0.1"/>)"}.xml(), R"("width" of a "circle")"},
        {Library{R"(<smd name="1" x="0" y="0" dx="1" dy="-1"/>)"}.xml(), R"("dy" of a "smd")"},
        {Library{R"(<pad name="1" x="0" y="0" drill="1" diameter="-2"/>)"}.xml(), R"("diameter" of a "pad")"},
        {Library{R"(<text x="0" y="0" size="-1">A</text>)"}.xml(), R"("size" of a "text")"},
        {Library{R"(<pad name="1" x="0" y="0" drill="3e38"/>)"}.xml(),
         R"("drill" of a "pad" in its library file is too large)"},
        {Library{R"(<wire x1="-1e7" y1="0" x2="0" y2="0" width="1"/>)"}.xml(), R"("x1" of a "wire")"},
        {Library{R"(<smd name="1" x="0" y="0" dx="1,5" dy="1"/>)"}.xml(), R"("dx" of a "smd")"},
        {Library{R"(<pad name="1" x="nan" y="0" drill="1"/>)"}.xml(), R"("x" of a "pad")"},
        {Library{R"(<pad name="1" x="0" y="0" drill="1" rot="R"/>)"}.xml(), R"("rot")"},
        {Library{R"(<circle layer="top"/>)"}.xml(), R"("layer")"},
        {Library{.symbols = R"(<symbol><pin name="A" x="0"/></symbol>)"}.xml(), R"(has no "y")"}};
    for (const auto& [xml, reason] : cases) {
        EXPECT_THAT([xml = xml] { SchematicElementBuilder({.xml = xml}).build(); },
                    testing::ThrowsMessage<LibraryError>(HasSubstr(reason)));
    }
}

// Each file either gives a clear error or a part that, with each of its elements, reads back from its state as it is.
TEST_F(LibraryImport, RefusesOrKeepsWhatOnceBrokeTheImport) {
    for (const auto& [name, content] : fuzzRegressions("library_import")) {
        SCOPED_TRACE(name.toStdString());
        std::shared_ptr<ElementGroup> part;
        try {
            // fromUtf8 puts replacement characters in place of invalid bytes, so content of any
            // kind reaches the builder as text.
            part = SchematicElementBuilder({.xml = QString::fromUtf8(content)}).build();
        } catch (const LibraryError& error) {
            // A refusal counts as a good outcome if its message speaks of the library file. An
            // exception of another type is not caught here and fails the test.
            EXPECT_THAT(error.what(), HasSubstr("library file"));
            continue;
        }
        // The part goes in behind its own members, so the round trip covers the single elements as
        // well as the whole group.
        ElementList made = part->elements();
        made.push_back(part);
        for (const ElementPtr& element : made) {
            const json::object state = PcbSerializer::serialize(*element);
            PcbDeserializer reader;
            const ElementPtr read = reader.deserialize(state);
            // States are compared as printed JSON, so a failure shows both texts. An element that
            // cannot be read back turns into a word that equals no state, and is thus reported
            // without being dereferenced.
            EXPECT_EQ(read ? JsonText::print(PcbSerializer::serialize(*read)) : "unreadable", JsonText::print(state));
            EXPECT_THAT(reader.repairs(), IsEmpty());
        }
    }
}

TEST_F(LibraryImport, GivesAPartThatCanBePlacedHoweverLittleItHolds) {
    // The first library has one pad and the second an empty package; neither has a symbol or a
    // device. Index 0 below is therefore the part with the pad.
    for (const Library& library : {Library(), Library{""}})
        CreateAction().ApplyForElement(library.build());
    ASSERT_THAT(placedParts(), SizeIs(2));
    EXPECT_THAT(placedParts()[0]->getAllContaining(), SizeIs(1));
    EXPECT_TRUE(replayEqualsBoard());
}

TEST_F(LibraryImport, GivesEachGateItsOwnCopyOfItsSymbolAndPins) {
    const auto part = SchematicElementBuilder({.xml = dualOpAmp()}).build();
    // OUT, -IN and +IN occur twice because both amplifiers use one symbol. V- and V+ belong to the
    // supply gate.
    EXPECT_EQ(pinsOfPads(*part), "OUT -IN +IN V- +IN -IN OUT V+");
    const Symbol& symbol = *part->schSymbol;
    EXPECT_THAT(symbol.pins, SizeIs(8));
    // Three lines for each of the two amplifiers.
    EXPECT_THAT(symbol.schematicRenderLines, SizeIs(6));
    // The frame runs from x -8 to 20 and y -15 to 15, so the drawing moves 6 to the left.
    EXPECT_THAT(symbol.containerRectangle, Spans(-14, 14, -15, 15));
    QStringList pads;
    std::set<QString> pins;
    for (const auto& pad : padsOf(*part)) {
        // Positions tell the gates apart where names cannot: the first OUT is at y 10 and the
        // second at y -10. The list of names alone would also pass if both pads led to the same
        // copy of the pin.
        const Pin& pin = *symbol.getPinByUuid(pad->pin->uuid);
        pins.insert(pin.uuid);
        pads.append(formatText("{0} at {1},{2}", pin.pinName, pin.position().x, pin.position().y));
    }
    EXPECT_THAT(pads, ElementsAre("OUT at 2,10", "-IN at -14,12", "+IN at -14,8", "V- at 14,-4", "+IN at -14,-12",
                                  "-IN at -14,-8", "OUT at 2,-10", "V+ at 14,4"));
    // Eight pads must lead to eight different ids. If the copies of a symbol shared their pins'
    // ids, a lookup by uuid would take the pads of both gates to one pin.
    EXPECT_THAT(pins, SizeIs(8));
}

TEST_F(LibraryImport, KeepsADeviceOfOneGateAsItWas) {
    // The same file with gate B and its connects taken out: one symbol of each kind, and pins by name.
    QString xml = dualOpAmp();
    xml.remove(QRegularExpression(R"(<gate name="B"[^>]*>|<gate name="P"[^>]*>|<connect gate="[BP]"[^>]*>)"));
    const auto part = SchematicElementBuilder({.xml = xml}).build();
    // The first three pads keep the links of gate A and the other five have none. Both symbols are
    // still there, once each: three amplifier pins and two supply pins make the 5 below.
    EXPECT_EQ(pinsOfPads(*part), "OUT -IN +IN - - - - -");
    EXPECT_THAT(part->schSymbol->pins, SizeIs(5));
    EXPECT_THAT(part->schSymbol->containerRectangle, Spans(-8, 8, -5, 5));

    xml = dualOpAmp();
    // Here all gates are back, but the supply gate names a symbol that the file lacks. That must
    // be an error, not a part with pins missing.
    xml.replace(R"(symbol="PWR")", R"(symbol="POWER")");
    EXPECT_THAT([&] { SchematicElementBuilder({.xml = xml}).build(); },
                testing::ThrowsMessage<LibraryError>(HasSubstr(R"(names the symbol "POWER")")));
}

using PartOfSeveralGates = SheetTest;

TEST_F(PartOfSeveralGates, WiresEachGateToItsOwnPads) {
    tools.placePart(SchematicElementBuilder({.xml = dualOpAmp()}).build());
    sheet.tap({60, -40});
    tools.chooseTool(Schematic_Selection);
    // The part just placed is the last element in the store, so it is fetched before the wires
    // below are drawn.
    const auto part = elementCast<ElementGroup>(store.elementList().back());
    ASSERT_TRUE(part && part->schSymbol);
    const auto pinOfPad = [&](int index) {
        return *elementCast<ConnectablePcbElement>(part->elements().at(index))->pin;
    };
    const MetricCoord outputA = pinOfPad(0).getAbsolutePosition(*part);
    const MetricCoord outputB = pinOfPad(6).getAbsolutePosition(*part);
    // The tap puts the centre of the symbol at (60, -40). The outputs lie at (2, 10) and (2, -10)
    // from it, which gives (62, -30) and (62, -50).
    EXPECT_THAT(outputA, IsAt(62, -30));
    EXPECT_THAT(outputB, IsAt(62, -50));
    EXPECT_THAT(part->schSymbol->bodies(), SizeIs(2)) << "the two amplifiers stand apart; the supply has no drawing";

    // Neither wire passes over another pin on its way.
    const ElementPtr toLeft = drawWire({5, 0}, outputA);
    const ElementPtr toRight = drawWire({25, 10}, outputB);
    // Follows the wire's second end, the one drawn to the output, through the placed part to the
    // pad it stands for. This proves the link from a pin on the sheet to a pad on the board.
    const auto padAt = [&](const ElementPtr& wire) {
        const PinSelectionHolder& end = *live<Track>(wire).connectedPin2;
        EXPECT_EQ(end.macroElement(), part);
        return end.findConnectable();
    };
    EXPECT_EQ(padAt(toLeft), part->elements().at(0));
    EXPECT_EQ(padAt(toRight), part->elements().at(6));
}

std::shared_ptr<ElementGroup> builtInPart(const QString& path) {
    return SchematicElementBuilder({.xml = readFile(path), .isSwitched = true}).build();
}

using BuiltInParts = LibraryImport;

TEST_F(BuiltInParts, AreAllFitToBeWiredAndMade) {
    for (QDirIterator files(sourcePath("resources/parts"), {"*.lbr"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();) {
        const QString path = files.next();
        SCOPED_TRACE(path.toStdString());
        // A picture of the same name must lie beside the library: taking off the three letters of
        // the ending leaves the dot in place for "png". A picture that cannot be decoded is null
        // as well.
        EXPECT_FALSE(QImage(path.chopped(3) + "png").isNull());
        const auto part = builtInPart(path);
        EXPECT_NE(part->schName.value_or(""), "");
        const QString category = QFileInfo(path).dir().dirName();
        const std::map<QString, QString> units{{"Resistors", "\u2126"}, {"Capacitors", "F"}, {"Inductors", "H"}};
        const auto unit = units.find(category);
        // The folder name decides the unit. In a folder that is not in the map the unit must be
        // absent, which is not the same as an empty text.
        EXPECT_EQ(part->schUnit, unit == units.end() ? std::nullopt : std::optional(unit->second));
        EXPECT_EQ(part->toDisplayString(u"#"), "") << "no value before it is given one";

        // A wire that leaves a pin along its leg stays out of the body, which begins where the leg ends.
        const std::vector<ContainerRectangle> bodies = part->schSymbol->bodies();
        for (const Pin& pin : part->schSymbol->pins) {
            // A position is on the raster when rounding to it changes nothing.
            EXPECT_EQ(pin.position(), pin.position().toRaster(1)) << "off the sheet's raster";
            EXPECT_TRUE(part->getConnectableElementForPin(pin)) << pin.pinName;
            const LinePrimitive leg = pin.schematicRenderPin->stroke();
            const auto isIn = [](MetricCoord point) {
                // The leg ends right at the edge of the body. Growing the body by 0.01 counts that
                // end as inside despite rounding, while the outer start stays outside.
                return [point](const ContainerRectangle& body) { return body.grow(0.01f).Contains(point); };
            };
            EXPECT_TRUE(std::ranges::none_of(bodies, isIn(leg.Start))) << pin.pinName;
            EXPECT_TRUE(std::ranges::any_of(bodies, isIn(leg.End))) << pin.pinName;
        }
        const auto pads = padsOf(*part);
        for (const auto& pad : pads) {
            EXPECT_TRUE(pad->pin);
            const ContainerRectangle clearance = pad->containerRectangle()->grow(0.3f);
            const auto isNear = [&](const auto& other) { return clearance.doesOverlap(*other->containerRectangle()); };
            // A pad overlaps its own grown box, so a count of 1 means that no other pad comes
            // within 0.3 of it.
            EXPECT_EQ(std::ranges::count_if(pads, isNear), 1);
        }
        for (const ElementPtr& member : part->elements()) {
            // Through-hole pads belong on the bottom copper and surface-mounted ones on the top.
            // Everything else has to be top silkscreen, so a copper line in a part file fails
            // here.
            const PCBLayer layer = member->as<Pad>()      ? PCBLayer::COPPER_BOTTOM_0
                                   : member->as<SMDPad>() ? PCBLayer::COPPER_TOP_0
                                                          : PCBLayer::SILKSCREEN_TOP;
            EXPECT_THAT(member->getAffectedLayers(), ElementsAre(layer));
        }
        // All parts go onto the same board, so the replay after the loop covers them together.
        CreateAction().ApplyForElement(part);
    }
    // If the folder were not found, the loop would run zero times and pass without checking a
    // part.
    EXPECT_GT(placedParts().size(), 30u);
    EXPECT_TRUE(replayEqualsBoard());
}

/// The layout editor, where a part goes straight into the design.
class BuiltInPartsOnBoards : public LibraryImport {
protected:
    SchematicServices schematic;
};

TEST_F(BuiltInPartsOnBoards, GoOnACopperSideThatTheBoardHas) {
    const auto timerPads = [this](int complexity, const char* file) {
        // The level is set before placing because the copper side is chosen for the board as it is
        // then: 1 stands for a double-sided board and 0 for a single-sided one.
        Board::Instance().complexityLevelId = complexity;
        schematic.input.placePart(builtInPart(sourcePath(QString("resources/parts/ICs/") + file)));
        const auto part = elementCast<ElementGroup>(placedParts().back());
        const Pin& first = *part->schSymbol->getPinByUuid(padsOf(*part).front()->pin->uuid);
        // Shows that the first pad is the GND pin in every run, so the positions returned below
        // can be compared.
        EXPECT_EQ(first.schematicRenderPin->name, "GND");
        // The set keeps each layer number once and in ascending order, and ElementsAre compares in
        // that order. The silkscreen number is expected before the copper number on either side.
        std::set<int> layers;
        for (const ElementPtr& member : part->getAllContaining()) {
            for (const PCBLayer layer : member->getAffectedLayers())
                layers.insert(layer.number());
        }
        return std::pair(layers, padsOf(*part).front()->position);
    };
    const int top = PCBLayer::COPPER_TOP_0.number();
    const int bottom = PCBLayer::COPPER_BOTTOM_0.number();
    const int silkTop = PCBLayer::SILKSCREEN_TOP.number();
    const int silkBottom = PCBLayer::SILKSCREEN_BOTTOM.number();

    const auto [doubleSided, pin1Above] = timerPads(1, "timer-ne555-soic-8.lbr");
    EXPECT_THAT(doubleSided, ElementsAre(silkTop, top));
    EXPECT_THAT(pin1Above, IsAt(-2.7, 1.905));
    // On a single-sided board it is turned over onto the copper below, so that it counts its pins clockwise from above.
    const auto [singleSided, pin1Below] = timerPads(0, "timer-ne555-soic-8.lbr");
    // Turning over takes silkscreen and copper to the other side together. It mirrors x and keeps
    // y, so pin 1 moves from -2.7 to 2.7 at the same height.
    EXPECT_THAT(singleSided, ElementsAre(silkBottom, bottom));
    EXPECT_THAT(pin1Below, IsAt(2.7, 1.905));
    const auto [throughHole, pin1OfDip] = timerPads(0, "timer-ne555-dip-8.lbr");
    // The through-hole part already has its copper below and is not turned over: its silkscreen
    // stays on top and pin 1 on the left.
    EXPECT_THAT(throughHole, ElementsAre(silkTop, bottom));
    EXPECT_LT(pin1OfDip.x, 0);
}

TEST_F(BuiltInParts, CountTheirPinsCounterClockwiseFromAbove) {
    const auto timer = builtInPart(sourcePath("resources/parts/ICs/timer-ne555-soic-8.lbr"));
    EXPECT_EQ(pinsOfPads(*timer), "GND TRIG OUT RST CV THR DIS VCC");
    const auto pads = padsOf(*timer);
    // Pin 1 is at the upper left, pin 4 at the lower left and pin 8 at the upper right, so the
    // count runs down the left side and up the right.
    EXPECT_THAT(pads.at(0)->position, IsAt(-2.7, 1.905));
    EXPECT_THAT(pads.at(3)->position, IsAt(-2.7, -1.905));
    EXPECT_THAT(pads.at(7)->position, IsAt(2.7, 1.905));
}

} // namespace
} // namespace lumetra::test
