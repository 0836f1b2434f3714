/*
 * Compares the text of single Gerber and drill files, and of the dictionaries and commands they
 * are made of, with the exact words expected. The fixture writes one file at a time from the store
 * and m_config through layerFile(), maskFile(), pasteFile() and drillFile(). Coordinates in the
 * Gerber files have three whole and four decimal digits, so 1 mm is 0010000; those in drill files
 * have three and three, so 1 mm is 001000. Aperture numbers are given out in order of first use,
 * so adding or moving an element in a test can shift the D numbers it expects.
 */
#include "ExportFixture.h"
#include "export/excellon/ToolDictionary.h"
#include "export/gerber/Commands.h"
#include "export/gerber/GerberHeaderGenerator.h"
#include "model/elements/Arc.h"
#include "model/elements/Circle.h"
#include "model/elements/Polygon.h"
#include "model/elements/Text.h"
#include "model/elements/Track.h"

// What gerbv forgives, or a picture does not show, but another reader may rely on.
namespace lumetra::test {
namespace {

using testing::HasSubstr;

class GerberFiles : public ExportFixture {
protected:
    /// Without the comments and the line breaks.
    static std::string commandsOf(const QByteArray& file) {
        // Starts at the format command, which follows the comments of the head. Tests that care
        // about line breaks look at the file itself instead.
        std::string commands = file.mid(file.indexOf("%FS")).toStdString();
        std::erase(commands, '\n');
        return commands;
    }
};

TEST_F(GerberFiles, BeginWithTheirOriginFormatAndApertures) {
    // The creation date is written as text, so the locale is fixed to keep the machine's own from
    // changing it.
    QLocale::setDefault(QLocale::c());
    m_config.gerberSettings = GerberSettingsBuilder()
                                  .setTitle("a*b\n100%")
                                  .setDate({{2024, 5, 1}, {14, 3, 22}})
                                  .setGerberComments({"one", "two"})
                                  .setFormat(CoordinateConfig::WRITTEN_FORMAT)
                                  .build();
    add<Track>(CoordList{{12.5f, -3.2f}, {120, 0}}, 0.25f, TOP);
    // Lies on the other side, so neither its line nor an aperture of 1 mm may show up below.
    add<Track>(CoordList{{1, 1}, {2, 2}}, 1, BOTTOM);
    // These draw nothing, and leave no blank line.
    add<Track>(0.5f, TOP);
    add<Polygon>(TOP);

    QByteArrayList lines = layerFile(TOP).split('\n');
    // Takes the date line out of the list, so that the rest can be compared as a whole. The
    // pattern leaves open how the date is laid out but not the year or the time.
    EXPECT_THAT(lines.takeAt(3).toStdString(), testing::MatchesRegex(R"(G04 Creation Date: .*2024.* 14:03:22.*\*)"));
    // The star, the line break and the percent sign of the title all become underscores, because a
    // star ends a Gerber word and a percent sign encloses a command. D10 with 0.5 mm is defined
    // first, so the track gets D11. Its start is -3.2 mm in y, written as -0032000.
    EXPECT_EQ(lines.join('\n'), R"(G04 Creator application: Lumetra*
G04 Title: a_b_100_*
G04 Creator: *
G04 PCB-Dimensions (mm): 80 x 50*
G04 Format: Gerber/RS-274X*
G04 PCB-Coordinate-Origin: lower left*
G04 one*
G04 two*
%FSLAX34Y34*%
%MOMM*%
%ADD10C,0.5*%
%ADD11C,0.25*%
G01*
X0125000Y-0032000D02*
D11*
X0125000Y-0032000D01*
X1200000Y0000000D01*

M02*)");
}

TEST_F(GerberFiles, DeclareTheFormatOfTheirSettings) {
    const auto headOf = [this](const GerberSettingsBuilder& builder) {
        return GerberHeaderGenerator::generateHead(builder.build(), store.board());
    };
    EXPECT_THAT(headOf({}), HasSubstr("%FSLAX24Y24*%"));
    EXPECT_THAT(headOf(GerberSettingsBuilder()
                           .setZeroOmission(GerberSettings::ZeroOmission::TRAILING_ZEROS_OMITTED)
                           .setCoordinateNotation(GerberSettings::CoordinateNotation::INCREMENTAL)
                           .setFormat(CoordinateConfig::Format::FORMAT_3_3)),
                HasSubstr("%FSTIX33Y33*%"));
}

TEST_F(GerberFiles, NoteTheFormatThatTheMaskOrDrillFileWrittenLastDeclares) {
    using enum CoordinateConfig::Format;
    const std::tuple<CoordinateConfig::Format, const char*, const char*> names[] = {
        {FORMAT_2_4, "24", "2.4"}, {FORMAT_3_3, "33", "3.3"}, {FORMAT_6_6, "66", "6.6"}};
    for (const auto& [format, digits, dotted] : names) {
        // The noted format is static state that outlives a test, so it is set here before it is
        // read.
        CoordinateFormatter::setActualFormat(format);
        EXPECT_EQ(CoordinateFormatter::getFormatAsStiring(format), digits);
        EXPECT_EQ(CoordinateFormatter::getActualFormatAsStiring(), dotted);
    }

    addPad({1, 1}, 0.8f, {TOP, 1.6f, 1.6f, ShapeType::Rounded});
    m_config.gerberSettings = GerberSettingsBuilder().setFormat(FORMAT_4_5).build();
    // This mask is written while 6.6 from the loop is still noted, the one at the end while 3.3
    // is. Equal bytes show that the note does not feed back into the file.
    const QByteArray mask = maskFile(TOP);
    EXPECT_EQ(CoordinateFormatter::getActualFormat(), FORMAT_4_5);
    drillFile({TOP});
    // The drill file notes its own 3.3, although the settings still say 4.5.
    EXPECT_EQ(CoordinateFormatter::getActualFormat(), FORMAT_3_3);
    // What is noted changes no word of a file.
    EXPECT_EQ(maskFile(TOP), mask);
}

TEST(Apertures, FormatTheirNumbersWithAtLeastTwoDigits) {
    // Short numbers are filled up with a zero; longer ones are never cut.
    const std::pair<int, const char*> ids[] = {{0, "00"},  {7, "07"},    {10, "10"},
                                               {99, "99"}, {100, "100"}, {1234, "1234"}};
    for (const auto& [id, text] : ids)
        EXPECT_EQ(ApertureDictionaryItem::formatId(id), text) << id;
}

TEST(GerberWords, ThatNoFileWritesYetAreWellFormed) {
    ApertureDictionary dictionary;
    // The first aperture added to a new dictionary gets number 11, as the G54 word below shows.
    const ApertureDictionaryItem& wide = dictionary.addIfNew(CircleAperture(2));
    const std::pair<std::string, const char*> words[] = {
        {std::string(Commands::getCommand_setUnit_deprecated(GerberSettings::Unit::IMPERIAL)), "G70*"},
        {std::string(Commands::getCommand_setUnit_deprecated(GerberSettings::Unit::METRIC)), "G71*"},
        {Commands::getCommand_LayerName(PCBLayer::SILKSCREEN_TOP), "%Silkscreen Top*%"},
        {Commands::getCommand_Select_Aperture_with_G54(wide), "G54D11*"},
        {std::string(Commands::getCommand_setInterpolationMode_Single_Quadrant_Mode()), "G74*"},
    };
    for (const auto& [word, text] : words)
        EXPECT_EQ(word, text);

    ASSERT_TRUE(dictionary.getApertureById(11));
    EXPECT_EQ(dictionary.getApertureById(11)->getCommand_Aperture_Template(), "C,2");
    // One number below the range, one just past the last aperture, and a negative one: each finds
    // nothing rather than failing.
    for (const int id : {9, 12, -1})
        EXPECT_FALSE(dictionary.getApertureById(id)) << id;
    dictionary.clear();
    EXPECT_EQ(dictionary.getSize(), 0);
    EXPECT_FALSE(dictionary.getApertureById(10));
}

TEST(Apertures, ShareANumberWhenTheyPrintAlikeAndNeverHaveAnExponent) {
    // The rows share one dictionary and depend on their order: a number is new only if no earlier
    // row printed the same text. 0.2500001 is another float than 0.25 but prints alike, so it gets
    // D11 again. A negative diameter and a hole wider than its circle both print as C,0 and share
    // D14. A hole of zero is still written, so C,2X0 is not C,2, and minus zero prints without its
    // sign.
    const std::pair<BaseAperture, const char*> cases[] = {
        {CircleAperture(0.25f), "%ADD11C,0.25*%"},
        {RectangleAperture(1.5f, 2), "%ADD12R,1.5X2*%"},
        {CircleAperture(0.2500001f), "%ADD11C,0.25*%"},
        {CircleAperture(0.00001f), "%ADD13C,0.00001*%"},
        {CircleAperture(-1), "%ADD14C,0*%"},
        {CircleAperture(1, 2), "%ADD14C,0*%"},
        {CircleAperture(2, 1), "%ADD15C,2X1*%"},
        {RectangleAperture(3, 2, 1), "%ADD16R,3X2X1*%"},
        // Found again by their sizes, which differ in letter or count.
        {CircleAperture(0.2500001f), "%ADD11C,0.25*%"},
        {RectangleAperture(2, 1), "%ADD17R,2X1*%"},
        {RectangleAperture(3, 2), "%ADD18R,3X2*%"},
        {CircleAperture(2), "%ADD19C,2*%"},
        {CircleAperture(2, -0.0f), "%ADD20C,2X0*%"},
        {CircleAperture(2, 0), "%ADD20C,2X0*%"}};
    ApertureDictionary dictionary;
    for (const auto& [aperture, definition] : cases)
        EXPECT_EQ(Commands::getCommand_Aperture_Add(dictionary.addIfNew(aperture)), definition);
}

TEST(DrillTools, AreFoundByTheirExactDiameter) {
    ToolDictionary tools;
    // An empty dictionary reports -1, not 0.
    EXPECT_EQ(tools.getSize(), -1);
    // The second 0.8 finds its tool again, so four calls leave three tools.
    for (const float diameter : {0.8f, 1.0f, 0.8f, 0.801f})
        tools.addIfNew(diameter);
    EXPECT_EQ(tools.getSize(), 3);
    // Tools are numbered from 1, and -1 stands for a diameter that was never added.
    const std::pair<float, int> ids[] = {{0.8f, 1}, {1.0f, 2}, {0.801f, 3}, {0.9f, -1}};
    for (const auto& [diameter, id] : ids) {
        EXPECT_EQ(tools.getDictionaryId(diameter), id) << diameter;
        EXPECT_EQ(tools.isInDictionary(diameter), id > 0) << diameter;
    }
    // Two decimals are printed, so this tool reads like T01 with its 0.80 but stays a tool of its
    // own. Apertures differ here: they share a number when they print alike.
    EXPECT_EQ(tools.getDictionaryItemByDrillDiameter(0.801f)->getFormattedToolSet(), "T03C0.80");

    tools.clear();
    EXPECT_EQ(tools.getSize(), -1);
    // Numbering starts again after clear().
    EXPECT_EQ(tools.addIfNew(1.0f).id, 1);
}

TEST_F(GerberFiles, GrowRoundPadsInDiameterAndOthersOnEverySideInMasks) {
    // Changes the growth for SMD pads alone; the through-hole pads below keep 0.3.
    m_config.solderMaskConfig.offsetSmdPad = 0.1f;
    addPad({1, 1}, 0.8f, {TOP, 1.6f, 1.6f, ShapeType::Rounded});
    // The angles of shape and pad add up to a full turn, so the opening keeps its width and height
    // unswapped.
    addPad({2, 2}, 0.8f, {TOP, 1.6f, 1, ShapeType::Rectangular, 90}, 270);
    add<SMDPad>(MetricCoord{3, 3}, 0, TOP, PositionableBasicShape(TOP, 2, 1, ShapeType::Rounded));

    // The round pad grows once, 1.6 + 0.3 = 1.9. The rectangle grows on both sides, 1.6 + 2 * 0.3
    // = 2.2 by 1 + 2 * 0.3 = 1.6. The oval is a line drawn with a round aperture: its width
    // becomes 1 + 0.1 = 1.1, while its ends stay at x 2.5 and 3.5, which is 2 - 1 = 1 mm apart.
    EXPECT_THAT(commandsOf(maskFile(TOP)), testing::EndsWith("%ADD11C,1.9*%%ADD12R,2.2X1.6*%%ADD13C,1.1*%G01*%LPD*%"
                                                             "D11*X0010000Y0010000D03*D12*X0020000Y0020000D03*"
                                                             "D13*X0035000Y0030000D02*X0025000Y0030000D01*M02*"));
    // The paste has a growth of its own, 1 + 0.3 = 1.3. G01 follows directly, so the through-hole
    // pads have no aperture here.
    EXPECT_THAT(commandsOf(pasteFile(TOP)), HasSubstr("%ADD11C,1.3*%G01*"));
}

TEST_F(GerberFiles, OfMasksMoveRoundTheBoardAndPaintItWhenInvertedEachOnOneLine) {
    add<SMDPad>(MetricCoord{3, 3}, 0, TOP, PositionableBasicShape(TOP, 2, 1, ShapeType::Rectangular));
    m_config.solderMaskConfig.isInverted = true;
    // The four corners of the 80 x 50 board are visited with D02 moves, which draw nothing. The
    // opening is 2 + 2 * 0.3 = 2.6 by 1 + 2 * 0.3 = 1.6.
    const std::string head = "%MOMM*%\n"
                             "X0000000Y0500000D02*X0800000Y0500000D02*X0800000Y0000000D02*X0000000Y0000000D02*"
                             "X0000000Y0500000D02*\n"
                             "%ADD10C,0.5*%\n%ADD11R,2.6X1.6*%\nG01*\n";
    EXPECT_THAT(pasteFile(TOP).toStdString(), HasSubstr(head + "%LPD*%\nD11*\nX0030000Y0030000D03*\n\nM02*"));
    // The board is filled as a dark region first; then LPC switches to clear, so that the pads
    // flashed after it cut their openings. The other way round, the fill would cover them.
    EXPECT_THAT(maskFile(TOP).toStdString(),
                HasSubstr(head + "%LPD*%G36*X0000000Y0500000D02*X0800000Y0500000D01*X0800000Y0000000D01*"
                                 "X0000000Y0000000D01*X0000000Y0500000D01*G37*\n%LPC*%\nD11*\n"));
}

TEST_F(GerberFiles, AreNotWrittenWithoutTheElementsOfTheirLayer) {
    addPad({1, 1}, 0.8f, {TOP, 1.6f, 1.6f, ShapeType::Rounded});
    ExcellonProcessor drills(m_config.gerberSettings, store.board());
    // Elements collected for the bottom are handed to calls that write the top. That is an error
    // of the caller, unlike a layer that merely has no elements.
    const LayerElements bottom = elementsOn({BOTTOM});
    EXPECT_THROW(GerberProcessor::getCopperLayer(bottom, store.board(), TOP, m_config, drills), std::logic_error);
    EXPECT_THROW(GerberProcessor::getSolderMask(bottom, store.board(), TOP, m_config), std::logic_error);
}

TEST_F(GerberFiles, CloseEveryRegion) {
    add<Polygon>(CoordList{{1, 1}, {2, 1}, {2, 2}}, 0.8f, TOP);
    add<FilledArc>(Wire{MetricCoord{4, 0}, MetricCoord{6, 0}, -180}, 0.5f, TOP);
    const std::string commands = commandsOf(layerFile(TOP));
    // Three points are given, and a fourth stroke leads back to the first.
    EXPECT_THAT(commands, HasSubstr("G36*X0010000Y0010000D02*X0020000Y0010000D01*X0020000Y0020000D01*"
                                    "X0010000Y0010000D01*G37*"));
    // After the arc, G01 returns to straight lines, so that the closing stroke is the chord and
    // not another arc.
    EXPECT_THAT(commands, HasSubstr("G36*X0040000Y0000000D02*G75*G02*X0060000Y0000000I0010000J0000000D01*G01*"
                                    "X0040000Y0000000D01*G37*"));
}

TEST_F(GerberFiles, UseNoArcCommandForWhatHasNoCentreWithinTheFormat) {
    // The ends are 56 mm apart. At -0.2 degrees the radius would be 28 / sin(0.1°), about 16 m,
    // far beyond three whole digits; at 0 and 360 degrees there is no finite centre at all.
    for (const float angle : {0.0f, 1e-6f, -0.2f, 360.0f})
        add<FilledArc>(Wire{MetricCoord{4, 4}, MetricCoord{60, 4}, angle}, 0.5f, TOP);
    add<Arc>(Wire{MetricCoord{4, 4}, MetricCoord{4, 4}, 90}, 0.5f, TOP);
    add<FilledCircle>(MetricCoord{9, 9}, 0, 0.5f, TOP);
    add<Arc>(0.5f, TOP);
    add<Polygon>(TOP);
    add<Track>(0.5f, TOP);

    const std::string commands = commandsOf(layerFile(TOP));
    // A coordinate has seven digits, so eight in a row mean a number that has outgrown the format.
    EXPECT_THAT(commands, testing::Not(testing::ContainsRegex("G02|G03|[0-9]{8}|NaN|Inf")));
    // The circle of size zero is left as a single flash of the 0.5 mm aperture. The elements
    // without points, added after it, leave no command before the end.
    EXPECT_THAT(commands, testing::EndsWith("D10*X0090000Y0090000D03*M02*"));
}

TEST_F(GerberFiles, DrawTextsBeforeAllElse) {
    add<Track>(CoordList{{1, 1}, {2, 2}}, 0.5f, TOP);
    add<Text>(MetricCoord{5, 5}, 0, 1, "O", false, TOP);
    // The text was added last but is written first. The hole of the O is cut in clear polarity,
    // which would also erase a track drawn earlier; LPD sets dark again before the track begins.
    EXPECT_THAT(commandsOf(layerFile(TOP)), HasSubstr("G37*%LPD*%X0010000Y0010000D02*"));
}

TEST_F(GerberFiles, ListTheHolesOfTheExportedCopperByTool) {
    // On one side, a pad lies on its own layer only.
    store.board().complexityLevelId = 0;
    const auto round = [](PCBLayer layer) { return PositionableBasicShape(layer, 2, 2, ShapeType::Rounded); };
    addPad({12.5f, 34}, 0.8f, round(TOP));
    addPad({120, -1.5f}, 1, round(TOP));
    addPad({3.25f, 0}, 0.8f, round(TOP));
    addPad({5, 5}, 2, round(BOTTOM));
    addPad({6, 6}, 3, round(PCBLayer::SILKSCREEN_TOP));

    // Of the five pads, the one on the bottom is not exported, and the one on the silkscreen is on
    // no copper, so neither 2 nor 3 mm becomes a tool.
    const QByteArray file = drillFile({TOP, PCBLayer::SILKSCREEN_TOP});
    EXPECT_THAT(file.toStdString(), testing::StartsWith(";Creator application: Lumetra\n;Title: demo\n"));
    // Holes are grouped by tool and keep the order of adding within it: 3.25 comes before 120
    // although it was added later. With three decimals, 12.5 is 012500 and -1.5 is -001500.
    EXPECT_EQ(file.mid(file.indexOf(";Excellon")), R"(;Excellon drill file
;Format: 3.3 (000.000)

M48
METRIC,LZ,000.000
T01C0.80
T02C1.00

%
G05
G90
T01
X012500Y034000
X003250Y000000
T02
X120000Y-001500

M30
)");
}

TEST_F(GerberFiles, PutAThroughHolePadOnEveryCopperLayerAndDrillItOnce) {
    store.board().complexityLevelId = 2;
    // The three shapes are for the top, the inner layers and the bottom, as the sizes below show.
    add<Pad>(MetricCoord{10, 10}, 0, false, TOP, Hole(1), PositionableBasicShape(TOP, 2, 3, ShapeType::Rectangular),
             PositionableBasicShape(TOP, 4, 4, ShapeType::Rounded),
             PositionableBasicShape(TOP, 5, 6, ShapeType::Rectangular));
    const struct {
        PCBLayer layer;
        std::string flash;
    } sides[] = {{TOP, "%ADD11R,2X3*%"},
                 {PCBLayer::COPPER_TOP_1, "%ADD11C,4*%"},
                 {PCBLayer::COPPER_BOTTOM_1, "%ADD11C,4*%"},
                 {BOTTOM, "%ADD11R,5X6*%"}};
    for (const auto& [layer, flash] : sides) {
        EXPECT_THAT(layerFile(layer).toStdString(), HasSubstr(flash)) << layer.number();
        EXPECT_THAT(commandsOf(layerFile(layer)), HasSubstr("D11*X0100000Y0100000D03*")) << layer.number();
    }
    // The openings grow from the shape of their side.
    EXPECT_THAT(maskFile(TOP).toStdString(), HasSubstr("%ADD11R,2.6X3.6*%"));
    EXPECT_THAT(maskFile(BOTTOM).toStdString(), HasSubstr("%ADD11R,5.6X6.6*%"));

    const LayerList all = {TOP, PCBLayer::COPPER_TOP_1, PCBLayer::COPPER_BOTTOM_1, BOTTOM};
    // Four copper layers hold the pad, but its hole is listed once, and the bottom alone is enough
    // to have it drilled.
    for (const LayerList& exported : {all, LayerList{BOTTOM}})
        EXPECT_THAT(drillFile(exported).toStdString(),
                    testing::EndsWith("T01C1.00\n\n%\nG05\nG90\nT01\nX010000Y010000\n\nM30\n"));
    EXPECT_THAT(drillFile({PCBLayer::SILKSCREEN_TOP}).toStdString(), testing::Not(HasSubstr("X010000")));
}

} // namespace
} // namespace lumetra::test
