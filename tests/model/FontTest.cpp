/*
 * Checks the glyph tables and what is drawn from them, both as outlines and as SVG paths.
 * TextLayout is handed no table: it draws with the LetterDatabase that is alive, so a test or its
 * fixture creates one first, even if nothing names the variable again. The default table is tested
 * for the shape of its glyphs, while a tiny one written to a temporary folder gives coordinates
 * that can be compared exactly.
 */
#include "model/font/LetterDatabase.h"
#include "model/font/SvgTextProcessor.h"
#include "model/geometry/GeometricHelper.h"
#include "support/Coords.h"
#include "support/Paths.h"

#include <QTemporaryDir>

namespace lumetra::test {
namespace {

TEST(Glyphs, CoverPrintableAsciiWithClosedDarkContoursThatNeverCrossThemselves) {
    LetterDatabase letters;
    for (int code = ' '; code <= '~'; ++code) {
        SCOPED_TRACE(char(code));
        const GerberLetter& letter = *letters.getLetterByAscii(code);
        EXPECT_EQ(letter.asciiCode, code);
        EXPECT_GT(letter.width, 0);
        EXPECT_EQ(letter.regions.empty(), code == ' ');
        for (const RegionBlock& block : letter.regions) {
            // No region here is a separate hole: each has a single contour, closed by repeating
            // its first point.
            EXPECT_TRUE(block.isMainRegion);
            ASSERT_EQ(block.contours.size(), 1);
            EXPECT_EQ(block.contours[0].front(), block.contours[0].back());
            EXPECT_TRUE(GeometricHelper::isPolygonSimple(block.contours[0]));
        }
    }
}

TEST(Glyphs, StandOnThePositionAsHighAsTheSizeAndLeaveTheirHolesOpen) {
    LetterDatabase letters;
    const ContainerRectangle capital = *TextLayout{"H", {10, 20}, 3}.extent();
    EXPECT_NEAR(capital.left(), 10.3, 0.1);
    EXPECT_NEAR(capital.bottom(), 20, 0.01);
    EXPECT_NEAR(capital.top(), 23, 0.01);

    const TextLayout ring{"O", {}, 10};
    const CoordList contour = ring.outlines().at(0).contours.at(0);
    // The centre of the O lies outside its one contour, while a point 0.5 in from the left edge,
    // at half height, lies in the stroke.
    EXPECT_FALSE(GeometricHelper::IsPointInPolygon(ring.extent()->CenterCoord(), contour));
    EXPECT_TRUE(GeometricHelper::IsPointInPolygon({ring.extent()->left() + 0.5f, 5}, contour));
}

TEST(Glyphs, StandInForAccentedAndForeignCharacters) {
    LetterDatabase letters;
    QString drawn;
    // Accented letters lose their accent and the rest become "?". The emoji takes two UTF-16 units
    // in a QString but yields one question mark.
    for (const auto& letter : TextLayout{"Árvíztűrő €😀\t"}.letters())
        drawn += letter.glyph->letter;
    EXPECT_EQ(drawn, "Arvizturo ???");
}

/// A table whose only letter, "?", has its hole first, then its outline, then a region that is never closed.
class OtherGlyphTable : public testing::Test {
protected:
    // Members are initialised before this body runs, so m_letters gets its path before the file
    // exists and has to read it later.
    OtherGlyphTable() {
        json::array actions;
        for (const int size : {500, 1000, 7000}) {
            actions.push_back({{"element_type", "gerbercommand"}, {"regionmode", "on"}});
            for (const auto& [x, y, shutter] : {std::tuple{0, 0, "closed"}, {size, 0, "open"}, {0, size, "open"}})
                actions.push_back(
                    {{"element_type", "gerber_line"}, {"coord", {{"gx", x}, {"gy", y}}}, {"shutter", shutter}});
            if (size != 7000)
                actions.push_back({{"element_type", "gerbercommand"}, {"regionmode", "off"}});
        }
        const json::object letter{{"ASCII", 63}, {"width", 2000}, {"gerber", json::object{{"gerberaction", actions}}}};
        writeFile(m_folder.filePath("letters"), JsonUtil::serialize(json::array{7, letter}));
    }

    // Must stay declared before m_letters, whose initialiser asks it for the path.
    QTemporaryDir m_folder;
    LetterDatabase m_letters{m_folder.filePath("letters")};
};

TEST_F(OtherGlyphTable, IsLaidOutWithHolesAfterTheirOutlines) {
    // Neither letter is in the table, so both are drawn as "?". Two regions each make four, the
    // unclosed one being dropped, and "b" starts at index 2.
    const auto regions = TextLayout{"ab", {10, 20}, 2}.outlines();
    ASSERT_EQ(regions.size(), 4);
    EXPECT_TRUE(regions[2].isMainRegion);
    EXPECT_FALSE(regions[3].isMainRegion);
    EXPECT_THAT(regions[2].contours.at(0), HasPoints({{12.49f, 19.94f}, {13.99f, 19.94f}, {12.49f, 21.44f}}));

    // Mirroring comes before the turn: the first point, 2.49 right of the position and 0.06 below,
    // goes to 2.49 left, then a counter-clockwise quarter turn puts it 0.06 right and 2.49 below,
    // at {10.06, 17.51}.
    const auto turned =
        TextLayout{.text = "ab", .position = {10, 20}, .size = 2, .rotation = 90, .mirrored = true}.outlines();
    EXPECT_THAT(turned[2].contours.at(0), HasPoints({{10.06f, 17.51f}, {10.06f, 16.01f}, {8.56f, 17.51f}}));
}

TEST_F(OtherGlyphTable, GivesSvgPathsThatTheOffsetOnlyMoves) {
    TextLayout text{"a", {3, 1}, 3};
    // The legs of 2.805 and 1.4025 keep the table's ratio of 1000 to 500; the evenodd rule cuts
    // the smaller triangle out of the larger.
    EXPECT_EQ(SvgTextProcessor::processText(text, {10, 0}, "#000000"),
              R"(<path d=" M12.04 2 L14.845 2 L12.04 4.805 M12.04 2 L13.4425 2 L12.04 3.4025 Z ")"
              " style=\"fill-rule: evenodd; fill:#000000\"/>\n");
    text.rotation = 90;
    EXPECT_THAT(SvgTextProcessor::processText(text, {100, 200}, "#000000").toStdString(),
                testing::HasSubstr(" M102 200.04 L102 202.845"));
}

TEST(MissingGlyphTable, DrawsNothing) {
    LetterDatabase letters(":/no/such/table");
    EXPECT_THAT(TextLayout{"abc"}.outlines(), testing::IsEmpty());
    EXPECT_FALSE(TextLayout{"abc"}.bounds());
}

} // namespace
} // namespace lumetra::test
