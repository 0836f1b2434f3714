/*
 * Renders small boards to SVG and checks both the text and the picture drawn from it. Exact
 * strings pin down the markup, while Picture tells where the ink lands on a board or on a sheet of
 * copies. The tests share one sheet layout and change its fields before asking for another
 * drawing.
 */
#include "ExportFixture.h"
#include "export/svg/PDFPaperDataSet.h"
#include "model/elements/Circle.h"
#include "model/elements/Text.h"

namespace lumetra::test {
namespace {

using testing::HasSubstr;

class SvgDocument : public ExportFixture {
protected:
    // Copies of the 80 x 50 mm board, 5 mm apart, form a block of 165 x 160 mm. Centred on 210 x
    // 297 mm paper, it starts 22.5 mm from the left and 68.5 mm from the top.
    ExporterConfig m_sheet{.type = RequestedExportType::PDF,
                           .activeLayers = {TOP, PCBLayer::DRILLING},
                           .paperType = PDFPaperDataSet::PortraitPapers().front(),
                           .mosaicX = 2,
                           .mosaicY = 3,
                           .mosaicDistance = 5};
};

TEST_F(SvgDocument, OfAnImageIsExactlyTheBoard) {
    add<FilledCircle>(MetricCoord{10, 20}, 1, 0, TOP);
    add<FilledCircle>(MetricCoord{30, 30}, 1, 0, BOTTOM);
    // Board y runs upwards, so the outer groups flip it: the circle at y 20 appears 50 - 20 = 30
    // mm below the top edge.
    EXPECT_EQ(svg({.outlined = true, .activeLayers = {TOP}}),
              R"svg(<svg width="80mm" height="50mm" viewBox="0 0 80 50" xmlns="http://www.w3.org/2000/svg"> )svg"
              "\n"
              R"svg(<defs><pattern id="grid" width="1.27" height="1.27" patternUnits="userSpaceOnUse">)svg"
              R"svg(<path d="M 1.27 0 L 0 0 0 1.27" fill="none" stroke="#B4C1CC" stroke-width="0.03"/></pattern></defs>
<rect x="0" y="0" width="80" height="50" style="fill:white; stroke-width:0; stroke:black"/>
<g transform="translate(0,50)"><g transform="scale(1,-1)"><circle cx="10" cy="20" r="1" style="fill:#000000"/>
</g></g>
</svg>)svg");
}

TEST_F(SvgDocument, FollowsTheOptions) {
    add<FilledCircle>(MetricCoord{10, 20}, 1, 0, TOP);
    const Picture negative = Picture::ofSvg(svg({.inverted = true, .mirrored = true, .activeLayers = {TOP}}));
    // Mirroring moves the circle from x 10 to 80 - 10 = 70, and inversion turns it into a gap in
    // the ink.
    EXPECT_FALSE(negative.hasInkAt({70, 20}));
    EXPECT_TRUE(negative.hasInkAt({10, 20}));

    m_sheet.colored = m_sheet.inverted = m_sheet.outlined = true;
    // Inversion reaches the grid too: B4C1CC becomes 4B3E33, each channel taken from FF.
    EXPECT_THAT(svg(m_sheet).toStdString(),
                testing::AllOf(HasSubstr(R"(<rect x="0" y="0" width="210" height="297" style="fill:black"/>)"),
                               HasSubstr(R"(stroke="#4B3E33")"), HasSubstr("fill:black; stroke-width:0.05;"),
                               HasSubstr(R"svg(y="178.5" width="80" height="50" fill="url(#grid)"/>)svg")));
}

TEST_F(SvgDocument, OfASheetHasLifeSizeCopiesWithTurnedTextsInPlace) {
    add<Text>(MetricCoord{30, 10}, 50, 6, "Top", false, TOP);
    addPad({70, 40}, 3, {TOP, 8, 5, ShapeType::Octagonal}, 20);
    const Picture board = Picture::ofSvg(svg({.activeLayers = m_sheet.activeLayers}));
    const Picture sheet = Picture::ofSvg(svg(m_sheet));

    EXPECT_THAT(sheet.size(), IsAt(210, 297));
    EXPECT_NEAR(sheet.inkArea(), 6 * board.inkArea(), 1);
    // Pixels are tenths of a millimetre: columns are 850 apart (80 + 5 mm) and rows 550 (50 + 5
    // mm). The total ink alone would not reveal a misplaced copy.
    for (const int left : {225, 1075}) {
        for (const int top : {685, 1235, 1785}) {
            const QImage copy = sheet.image().copy({{left, top}, board.image().size()});
            EXPECT_TRUE(Picture::ofImage(copy, board.size(), Qt::white, Qt::black).agreesWith(board))
                << left << ' ' << top;
        }
    }

    m_sheet.paperType = PDFPaperDataSet::LandscapePapers().front();
    // Zero copies in one direction still give a sheet of full size, only without ink.
    m_sheet.mosaicX = 0;
    const Picture blank = Picture::ofSvg(svg(m_sheet));
    EXPECT_THAT(blank.size(), IsAt(297, 210));
    EXPECT_EQ(blank.inkArea(), 0);
}

} // namespace
} // namespace lumetra::test
