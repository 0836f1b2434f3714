/*
 * Exports a sample board through the dialogs and compares the results as pictures. Gerber files
 * are drawn by gerbv and set against screenshots of the editor, one layer at a time, and against
 * images drawn by the server. The PDF is measured and drawn by Poppler's tools and compared with a
 * sheet painted by hand. Picture brings these sources to one scale and one idea of ink, so that
 * they can be compared directly.
 */
#include "ExportScreenTest.h"
#include "editor/camera/CameraController.h"
#include "model/elements/Rectangle.h"
#include "model/layers/LayerManager.h"
#include "model/store/PCBElementsHolder.h"
#include "model/store/PcbEditorSettings.h"
#include "support/BrowserSteps.h"
#include "support/Paths.h"
#include "support/Picture.h"
#include "support/SampleBoard.h"
#include "view/render/BoardColors.h"

#include <QDir>
#include <QPainter>

// The exported files are the board on the screen: each is made through its dialog and read by another program.
namespace lumetra::test {
namespace {

using SampleBoard::SIZE;
using SampleBoard::Texts;

// The layers whose files are compared with a picture of the same layer. Drills are compared apart
// from these, while solder masks and paste only count towards the ten files.
const std::map<PCBLayer, QString> FILE_OF_LAYER{{PCBLayer::SILKSCREEN_TOP, "topsilkscreen"},
                                                {PCBLayer::COPPER_TOP_0, "top_layer"},
                                                {PCBLayer::BOARD_OUTLINE, "board_outline"},
                                                {PCBLayer::COPPER_BOTTOM_0, "bottom_layer"},
                                                {PCBLayer::SILKSCREEN_BOTTOM, "bottomsilkscreen"}};

// The union of the ink in two pictures. Ink is white on black here, so keeping the lighter value
// of each pixel keeps ink found in either one.
Picture united(const Picture& first, const Picture& second) {
    QImage both = first.image().convertToFormat(QImage::Format_RGB32);
    QPainter painter(&both);
    painter.setCompositionMode(QPainter::CompositionMode_Lighten);
    painter.drawImage(0, 0, second.image());
    painter.end();
    return Picture::ofImage(both, SIZE, Qt::white, Qt::black);
}

class ExportedBoard : public ExportScreenTest {
protected:
    /// What gerbv makes of every file in the archive.
    std::map<QString, Picture> exportGerber() {
        openDialog("gbr");
        ui().tap("dialogAffirmative");
        EXPECT_TRUE(toastComes("Upload OK"));
        const QByteArray zip = download(nextFile().url());
        const QDir kept(configuration.dataDir + "/exported_zip");
        // The copy kept on disk must equal the download byte for byte. The first file in the
        // folder is taken, so this has to be the test's first Gerber export.
        EXPECT_EQ(zip, readFile(kept.filePath(kept.entryList(QDir::Files).value(0))));

        std::map<QString, Picture> pictures;
        const Archive files = unpack(zip);
        for (const QString& name : files.keys())
            pictures.emplace(name, Picture::ofGerber(files[name], SIZE));
        EXPECT_EQ(pictures.size(), 10);
        return pictures;
    }

    Picture exportImage(PCBLayer layer) {
        openDialog("img");
        ui().choose("resolution", "300");
        // The dialog opens with the layers ticked, so a tap on each of the others leaves just the
        // wanted one. Drills are switched off as well, because a Gerber layer has no holes to
        // compare with.
        for (const PCBLayer other : SampleBoard::LAYERS) {
            if (other != layer)
                ui().tap("exportLayers > =" + other.description());
        }
        ui().tap("exportLayers > =Drills");
        ui().tap("dialogAffirmative");
        return Picture::ofImage(QImage::fromData(download(nextFile().url()), "png"), SIZE);
    }

    /// The editor's view without controls, filled by the board.
    void showBareBoard() {
        dismissToasts();
        showQml("import Lumetra.View; BoardView { objectName: 'boardView' }");
        // The window gets the board's proportions at the scale of Picture. With the camera on the
        // board's middle and half its height in view to either side, the board fills the window
        // exactly.
        ui().resize(QSizeF(SIZE.x * Picture::PIXELS_PER_MM, SIZE.y * Picture::PIXELS_PER_MM).toSize());
        PcbEditorSettings::Instance().setRasterSize(1000);
        CameraController::Instance().lookAt(SIZE.multiply(0.5f), SIZE.y / 2);
    }

    // Expects showBareBoard() to have set up the view. Ink is whatever has the layer's own colour,
    // on the editor's ground.
    Picture onScreen(PCBLayer layer) {
        for (const PCBLayer other : SampleBoard::LAYERS)
            LayerManager::Instance().setVisible(other, other == layer);
        ui().settle();
        QImage screen = ui().grab();
        const QColor ground = toQColor(BoardColors::SURFACE);
        QPainter coverFrame(&screen);
        // Half of the pen falls outside the image, so this paints over the outer 3 pixels, where
        // the view's frame would disturb the comparison.
        coverFrame.setPen(QPen(ground, 6));
        coverFrame.drawRect(screen.rect());
        coverFrame.end();
        return Picture::ofImage(screen, SIZE, toQColor(layer.color()), ground);
    }
};

TEST_F(ExportedBoard, InGerberFilesIsTheOneInTheEditor) {
    // The name is awkward on purpose: * and % are part of Gerber's syntax, and /../ would lead out
    // of a folder if it were used in a path.
    openProject("a*b/../100%");
    SampleBoard::load(Texts::With);
    const auto gerbv = exportGerber();

    showBareBoard();
    const Picture holes = onScreen(PCBLayer::DRILLING);
    EXPECT_TRUE(gerbv.at("drills").agreesWith(holes));
    // Each hole has to lie in copper on at least one side.
    EXPECT_TRUE(united(gerbv.at("top_layer"), gerbv.at("bottom_layer")).covers(gerbv.at("drills"), 0));
    // A Gerber file leaves the holes to the drill.
    for (const auto& [layer, file] : FILE_OF_LAYER)
        EXPECT_TRUE(united(gerbv.at(file), holes).agreesWith(united(onScreen(layer), holes))) << file;
}

TEST_F(ExportedBoard, InGerberFilesIsTheOneInTheServersPictures) {
    openProject();
    SampleBoard::load(Texts::Without);
    const auto gerbv = exportGerber();
    for (const auto& [layer, file] : FILE_OF_LAYER)
        EXPECT_TRUE(gerbv.at(file).agreesWith(exportImage(layer))) << file;
}

TEST_F(ExportedBoard, InAPdfHasItsTrueSize) {
    openProject();
    PCBElementsHolder::Instance().AddElement(
        std::make_shared<FilledRectangle>(CoordList{{2, 10}, {78, 10}, {78, 48}, {2, 48}}, 0, PCBLayer::COPPER_TOP_0));
    openDialog("pdf");
    ui().tap("row > plus");
    // The field takes whole copies and cuts 3.9 down to 3 instead of rounding it to 4, as checked
    // after the export.
    ui().fill("column > input", "3.9");
    ui().fill("spacing > input", "5");
    ui().tap("exportButton");
    const QString pdf = configuration.dataDir + "/sheet.pdf";
    writeFile(pdf, download(nextFile().url()));
    EXPECT_EQ(ui().text("column > input"), "3");

    QProcess poppler;
    poppler.start("pdfinfo", {pdf});
    ASSERT_TRUE(poppler.waitForFinished());
    // A4 in points: 210 / 25.4 * 72 = 595.276 and 297 / 25.4 * 72 = 841.89.
    EXPECT_THAT(poppler.readAll().toStdString(), testing::HasSubstr("595.276 x 841.89 pts"));
    // 254 dpi is 10 pixels per millimetre, which makes the page 2100 x 2970 pixels.
    poppler.start("pdftoppm", {"-r", "254", "-gray", "-W", "2100", "-H", "2970", pdf});
    ASSERT_TRUE(poppler.waitForFinished());

    QImage expected(2100, 2970, QImage::Format_RGB32);
    expected.fill(Qt::white);
    for (const int left : {225, 1075}) {
        for (const int top : {685, 1235, 1785})
            QPainter(&expected).fillRect(left + 20, top + 20, 760, 380, Qt::black);
    }
    const MetricCoord a4{210, 297};
    EXPECT_TRUE(Picture::ofImage(QImage::fromData(poppler.readAll()), a4).agreesWith(Picture::ofImage(expected, a4)));
}

} // namespace
} // namespace lumetra::test
