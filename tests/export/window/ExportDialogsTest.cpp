/*
 * Drives the Gerber, image and PDF export dialogs through the user interface and checks what
 * reaches the server, what comes back and what the user is told. A test opens a project behind a
 * proxy, opens a dialog, changes its controls and exports. It then waits for the finished file or
 * a toast, or reads the last drawing request from the proxy. The proxy also plays the failing
 * server. Tests of the older designs follow the same path after choosing the classic design.
 */
#include "export/ExportDialogs.h"

#include "ExportScreenTest.h"
#include "base/PcbResourceManager.h"
#include "model/elements/SMDPad.h"
#include "model/elements/Track.h"
#include "model/layers/ComplexityManager.h"
#include "model/store/PCBElementsHolder.h"
#include "platform/Preferences.h"
#include "protocol/ApiPaths.h"
#include "support/Browser.h"
#include "support/Paths.h"
#include "support/Picture.h"
#include "support/SampleBoard.h"

namespace lumetra::test {
namespace {

using testing::ElementsAre;

class Exporting : public ExportScreenTest {
protected:
    /// These fields of the last drawing that was sent.
    QString sent(const QStringList& fields) const {
        // The newest request counts, so at least one drawing must have been sent before. Values
        // are joined in the order of the fields, as in "210 297".
        const FaultProxy::Exchange request = m_proxy->exchanges(ApiPaths::SVG_EXPORT).back();
        QStringList values;
        for (const QString& field : fields)
            values << request.parameter(field);
        return values.join(' ');
    }

    // Taps the slider at a share of its track, from 0 at the left to 1 at the right. The tap is
    // offset from the middle: 0.5 hits the middle itself, 0.14 lies 0.36 of the track to its left.
    void slide(const QString& slider, qreal position) {
        const QPointF middle = ui().reach(slider);
        const qreal track = ui().item(slider)->property("availableWidth").toReal();
        ui().tap(middle + QPointF((position - 0.5) * track, 0));
    }

    void openClassicProject() {
        // The design has to be set first, because openProject() starts the application.
        configuration.design = Design::Classic;
        openProject();
    }

    /// A 1 mm square SMD pad on the top copper.
    static ElementPtr topSmdPad(MetricCoord position) {
        return std::make_shared<SMDPad>(position, 0, PCBLayer::COPPER_TOP_0,
                                        PositionableBasicShape(PCBLayer::COPPER_TOP_0, 1, 1, ShapeType::Rectangular));
    }
};

TEST_F(Exporting, GerberFilesFollowsTheTickedBoxes) {
    openProject();
    openDialog("gbr");
    ui().screenshotBothSizes("export-gerber");
    ui().tap("dialogDismissive");
    openDialog("gbr");
    // A tap toggles, and the dialog opens with boxes ticked for ten files. These taps drop four of
    // them: top_layer, bottomsilkscreen, soldermask_bottom and solderpaste_top. The drill file
    // stays in the archive although Drills is tapped. In the box names, l1 is the bottom side and
    // l2 the top.
    for (const char* box : {"=Copper Top", "=Silkscreen Bottom", "=Drills", "l1_solder_checkbox", "l2_smd_checkbox"})
        ui().tap(box);
    ui().tap("dialogAffirmative");

    const Archive files = unpack(download(nextFile().url()));
    // The archive is a QMap, so its keys come sorted by name and not in the order of the zip.
    EXPECT_THAT(files.keys(), ElementsAre("board_outline", "bottom_layer", "drills", "soldermask_top",
                                          "solderpaste_bottom", "topsilkscreen"));
    EXPECT_TRUE(files["bottom_layer"].startsWith("G04 Creator application: Lumetra / 1*\nG04 Title: Amp*"));
    // The dialog that was dismissed earlier must not have uploaded anything.
    EXPECT_EQ(m_proxy->count(ApiPaths::UPLOAD_FILE), 1);
}

TEST_F(Exporting, IntoAFolderThatCannotBeWrittenSaysSoAndUploadsNothing) {
    openProject();
    // A plain file that already bears the folder's name keeps the folder from being created, so
    // the export fails before there is anything to upload.
    writeFile(configuration.dataDir + "/exported_temp", "a file in the folder's place");
    openDialog("gbr");
    ui().tap("dialogAffirmative");
    EXPECT_TRUE(toastComes("The export failed"));
    EXPECT_THAT(resultOf(DownloadableGetListNetworkDataSource::getList), testing::IsEmpty());
    EXPECT_EQ(m_proxy->count(ApiPaths::UPLOAD_FILE), 0);
}

TEST_F(Exporting, RefusesAnElementBeyondTheReachOfTheFilesAndSaysSo) {
    openProject();
    // Coordinates are in millimetres, so x = 1000 is exactly 1 m and tests the limit itself, which
    // is already refused.
    PCBElementsHolder::Instance().AddElement(topSmdPad({1000, 10}));
    openDialog("gbr");
    ui().tap("dialogAffirmative");
    EXPECT_TRUE(toastComes("Not exported: an element lies 1 m or more"));
    // The message is long, so it is checked at both window sizes for still fitting into the
    // window.
    for (const QSize size : {WindowDriver::PHONE, WindowDriver::TABLET}) {
        ui().resize(size);
        ASSERT_TRUE(waitUntil([] { return ToastManager::Instance().text().startsWith("Not exported"); }));
        ui().settle();
        EXPECT_TRUE(QRectF(QPointF(), ui().window().size()).contains(ui().rectOf("toast")));
        ui().screenshot(QString("export-out-of-reach-%1").arg(size.width()));
    }
    EXPECT_EQ(m_proxy->count(ApiPaths::UPLOAD_FILE), 0);
    // The refusal comes before an archive is kept on disk, not merely before the upload.
    EXPECT_THAT(QDir(configuration.dataDir + "/exported_zip").entryList(QDir::Files), testing::IsEmpty());
}

TEST_F(Exporting, WithoutAProjectKeepsTheArchiveHere) {
    // This test starts the application itself instead of calling openProject(), so there is no
    // proxy here and m_proxy stays null. Helpers that read its requests cannot be used.
    configuration.offlineUser = "offline@example.org";
    configuration.offlinePassword = "offline-secret";
    start();
    ui().fill("loginEmail", configuration.offlineUser);
    ui().fill("loginPassword", configuration.offlinePassword);
    ui().tap("signIn");
    waitForScene(PcbLevels::LAYOUT_EDITOR_PG);

    openDialog("gbr");
    ui().tap("dialogAffirmative");
    const QString saved = "Saved as ";
    ASSERT_TRUE(toastComes(saved));
    // The toast is the only place where the test learns the path: what follows the "Saved as "
    // prefix is the file's name.
    const Archive files = unpack(readFile(ToastManager::Instance().lastText().mid(saved.size())));
    EXPECT_EQ(files.size(), 10);
    // The board is empty, so the drill file has no hole. Its files must load all the same.
    for (const QString& name : files.keys())
        EXPECT_EQ(Picture::ofGerber(files[name], {80, 50}).inkArea(), 0) << name;
    openDialog("img");
    EXPECT_TRUE(toastComes("The preview could not be made."));
}

TEST_F(Exporting, AToastOverADialogThatFillsTheWindowLeavesItsTitleAndButtonsInSight) {
    openProject();
    // The failure is set up once, before the loop, and has to hold for the preview of both rounds.
    m_proxy->answer(ApiPaths::SVG_EXPORT, 500, "");
    for (const QSize size : {WindowDriver::PHONE, WindowDriver::TABLET}) {
        ui().resize(size);
        openDialog("img");
        ASSERT_TRUE(waitUntil([] { return ToastManager::Instance().text() == "The preview could not be made."; }));
        ui().settle();
        const QRectF toast = ui().rectOf("toast");
        for (const char* item : {"dialogTitle", "dialogAffirmative", "dialogDismissive"})
            EXPECT_FALSE(toast.intersects(ui().rectOf(item))) << item << " at " << size.width();
        EXPECT_TRUE(QRectF(QPointF(), ui().window().size()).contains(toast));
        ui().screenshot(QString("export-toast-over-a-tall-dialog-%1").arg(size.width()));
        ui().key(Qt::Key_Escape);
        ui().waitUntilGone("exportLayers");
        // Without this, the wait in the second round would be met at once by the toast of the
        // first.
        ToastManager::Instance().dismiss();
    }
}

TEST_F(Exporting, APdfOnAPhoneHasItsSwitchesInEvenRowsAboveTheLayers) {
    openProject();
    ui().resize(WindowDriver::PHONE);
    openDialog("pdf");
    ui().settle();
    const QRectF layers = ui().rectOf("exportLayers");
    for (const char* name : {"colorSwitch", "invertedSwitch", "mirrorSwitch", "outlineSwitch"}) {
        // Equal heights show that no switch wraps or grows on the narrow window, with colorSwitch
        // as the measure.
        EXPECT_EQ(ui().rectOf(name).height(), ui().rectOf("colorSwitch").height()) << name;
        EXPECT_LE(ui().rectOf(name).bottom(), layers.top()) << name;
    }
    ui().screenshot("export-pdf-switches-phone");
}

TEST_F(Exporting, TellsTheAnalyticsWhichDialogWasOpened) {
    openProject();
    for (const char* kind : {"gbr", "img", "pdf"}) {
        openDialog(kind);
        // Each dialog is left without exporting, so opening it must be enough for the report.
        ui().key(Qt::Key_Escape);
        ui().waitUntilGone("exportLayers");
    }
    const auto isReported = [this](const char* name) {
        return std::ranges::any_of(m_proxy->exchanges(ApiPaths::LOG_EVENT_SECURED),
                                   [&](const auto& request) { return request.parameter("data").contains(name); });
    };
    // Events are sent in the background and may arrive after the dialog has gone, hence the wait
    // for each name.
    for (const char* name : {"Export Opener Btn", "GBR export", "IMG export", "PDF export"})
        EXPECT_TRUE(waitUntil([&] { return isReported(name); })) << name;
}

TEST_F(Exporting, AnImageShowsPreviewsAndOutlivesItsDialog) {
    openProject();
    SampleBoard::load(SampleBoard::Texts::With);
    m_proxy->answer(ApiPaths::SVG_EXPORT, 500, "", 2);
    openDialog("img");
    EXPECT_TRUE(toastComes("The preview could not be made."));
    ui().screenshot("export-no-preview");
    ToastManager::Instance().dismiss();
    m_proxy->heal();
    ui().tap("preview > =Try again");
    waitForPreview();

    // Changes that follow each other at once make one request.
    const int requests = m_proxy->count(ApiPaths::SVG_EXPORT);
    const QString plainUrl = ui().item("previewImage")->property("url").toString();
    // The properties are set directly, one right after the other. Tapping the switches would put
    // user steps between the two changes, and they might no longer count as one.
    for (const char* option : {"mirrored", "inverted"})
        ui().item("preview")->property("dialog").value<QObject*>()->setProperty(option, true);
    waitForPreview();
    EXPECT_NE(ui().item("previewImage")->property("url"), plainUrl);
    EXPECT_EQ(m_proxy->count(ApiPaths::SVG_EXPORT), requests + 1);
    ui().screenshotBothSizes("export-image");

    ui().choose("format", "JPG");
    ui().choose("resolution", "300");
    // This tap takes back the inversion set above while the mirroring stays, so the drawing has a
    // white ground and scale(-1,1).
    ui().tap("invertedSwitch");
    ui().tap("dialogAffirmative");
    ui().waitUntilGone("imageExport");
    const QImage image = QImage::fromData(download(nextFile().url()), "jpeg");
    EXPECT_EQ(image.size(), QSize(1890, 1181));
    EXPECT_THAT(sent({"svgRaw"}).toStdString(),
                testing::AllOf(testing::HasSubstr("scale(-1,1)"), testing::Not(testing::HasSubstr("url(#grid)")),
                               testing::HasSubstr("fill:white")));

    // The failure is in place before the dialog opens, so the preview fails as well; the toast
    // awaited below is the one for the export. The proxy records requests that it answers with an
    // error, so sent() can still read the drawing.
    m_proxy->answer(ApiPaths::SVG_EXPORT, 500, "");
    openDialog("img");
    ui().tap("colorSwitch");
    ui().tap("dialogAffirmative");
    EXPECT_TRUE(toastComes("The export failed."));
    EXPECT_TRUE(sent({"svgRaw"}).contains("url(#grid)"));
}

TEST_F(Exporting, APdfStartsAgainAtA4WhenThePaperIsTurned) {
    openProject();
    SampleBoard::load(SampleBoard::Texts::With);
    const QStringList sheet{"requestedWidthInMm", "requestedHeightInMm"};
    openDialog("pdf");
    waitForPreview();
    EXPECT_EQ(sent(sheet), "210 297");
    ui().choose("paper", "U.S. Government-Letter");
    ui().tap("column > plus");
    ui().tap("outlineSwitch");
    waitForPreview();
    EXPECT_EQ(sent(sheet), "203 267");
    // Each copy has one outline, and the tap on plus made two copies of the board.
    EXPECT_EQ(sent({"svgRaw"}).count("stroke-width:0.05;"), 2);
    ui().screenshotBothSizes("export-pdf");

    ui().choose("orientation", "Landscape");
    waitForPreview();
    // Turning the Letter sheet would give 267 x 203. The dialog goes back to A4 instead, which is
    // 297 x 210 in landscape.
    EXPECT_EQ(sent(sheet), "297 210");
    ui().tap("closeButton");
    ui().waitUntilGone("pdfExport");
    // Previews alone, followed by closing the dialog, must not leave a file in the user's list.
    EXPECT_THAT(resultOf(DownloadableGetListNetworkDataSource::getList), testing::IsEmpty());

    // The dialog stays open, and its foot says where the file will be: an accepted export adds no toast of its own.
    openDialog("pdf");
    waitForPreview();
    const QString toastBefore = ToastManager::Instance().lastText();
    ui().tap("exportButton");
    // Waiting for the finished file gives a toast the time to appear before the texts are
    // compared.
    nextFile();
    EXPECT_TRUE(ui().isShown("pdfExport"));
    EXPECT_EQ(ToastManager::Instance().lastText(), toastBefore);
    ui().screenshotBothSizes("export-pdf-accepted");
}

TEST_F(Exporting, GerberFilesInTheOlderDesignsOffersNoTopMasksOnASingleSidedBoard) {
    openClassicProject();
    // Level 0 makes the board single-sided, with copper at the bottom and silkscreen on top. Four
    // of the ten files fall away: top_layer, bottomsilkscreen, soldermask_top and solderpaste_top.
    ComplexityManager::Instance().setComplexityLevel({0});
    openDialog("gbr");
    // Being disabled is not enough: a box that stayed ticked while disabled could still put its
    // file into the archive.
    for (const char* box : {"l2_solder_checkbox", "l2_smd_checkbox"})
        EXPECT_FALSE(ui().item(box)->isEnabled() || ui().item(box)->property("checked").toBool());
    ui().screenshotBothSizes("export-classic-gerber");
    ui().tap("=EXPORT");
    EXPECT_THAT(unpack(download(nextFile().url())).keys(),
                ElementsAre("board_outline", "bottom_layer", "drills", "soldermask_bottom", "solderpaste_bottom",
                            "topsilkscreen"));
}

TEST_F(Exporting, GerberFilesSaysWhichLayersHoldElementsThatNoFileWillHave) {
    openProject();
    PCBElementsHolder::Instance().AddElement(topSmdPad({10, 10}));
    openDialog("gbr");
    // A pad on Copper Top is no reason for the notice while that layer is ticked. The notice
    // follows the box both ways without the dialog being reopened.
    EXPECT_FALSE(ui().isShown("leftOutNotice"));
    ui().tap("=Copper Top");
    EXPECT_EQ(ui().text("leftOutNotice"),
              "Not in any file, as these layers are not exported: what lies on Copper Top.");
    ui().screenshotBothSizes("export-gerber-left-out");
    ui().tap("=Copper Top");
    EXPECT_FALSE(ui().isShown("leftOutNotice"));
}

TEST_F(Exporting, GerberFilesInTheOlderDesignsSaysWhatASingleSidedBoardLeavesOut) {
    openClassicProject();
    ComplexityManager::Instance().setComplexityLevel({0});
    const PCBLayer silkscreen = PCBLayer::SILKSCREEN_BOTTOM;
    // Both elements lie on layers that a single-sided board does not export. The notice lists the
    // silkscreen first although the pad is added first, so its order is not that of adding.
    PCBElementsHolder::Instance().AddElements(
        {topSmdPad({10, 10}), std::make_shared<Track>(CoordList{{0, 0}, {5, 0}}, 0.2f, silkscreen)});
    openDialog("gbr");
    EXPECT_EQ(ui().text("leftOutNotice"),
              "Not in any file, as these layers are not exported: what lies on Silkscreen Bottom, Copper Top.");
    ui().screenshotBothSizes("export-classic-gerber-left-out");
}

TEST_F(Exporting, AnImageInTheOlderDesignsNeedsANameAndIsConfirmedUntilSilenced) {
    openClassicProject();
    openDialog("img");
    EXPECT_EQ(ui().text("inputName"), "Amp");
    waitForPreview();
    ui().tap("format > =SVG");
    slide("resolution", 0.5);
    EXPECT_EQ(ui().text("resolutionText"), "900 dpi");
    ui().screenshotBothSizes("export-classic-image");
    // Typing a letter and deleting it leaves the name empty by way of real edits. The export is
    // then held back with an error on the field, and the dialog stays open for another try.
    ui().fill("inputName", "x");
    ui().key(Qt::Key_Backspace);
    ui().tap("=EXPORT");
    ui().waitFor("inputName > error");
    ui().type("Mine");
    ui().tap("=EXPORT");
    EXPECT_EQ(nextFile().fileType(), FileType::SVG);
    // The name typed into the dialog does not replace the project's name in this field.
    EXPECT_EQ(sent({"projectName", "requestedDpi"}), "Amp 900");

    // One button: Escape presses it, and the notice comes again after the next export.
    ui().waitFor("alert > =Successful export");
    EXPECT_EQ(ui().text("alert > dialogBody"), uiText("project_export_confirmation_dialog_body"));
    EXPECT_TRUE(ui().isShown("alert > =OK"));
    EXPECT_FALSE(ui().isShown("alert > =CANCEL") || ui().isShown("alert > =Cancel"));
    ui().screenshotBothSizes("export-classic-success");
    ui().key(Qt::Key_Escape);
    ui().waitUntilGone("alert");
    openDialog("img");
    ui().tap("=EXPORT");
    // PNG again, although SVG was chosen last time: the format is not carried over to the next
    // dialog.
    EXPECT_EQ(nextFile().fileType(), FileType::PNG);
    // Ticking the box is followed by OK, and from the next export on the notice stays away.
    ui().tap("alert > =Don't show this again");
    ui().tap("alert > =OK");
    ui().waitUntilGone("alert");
    openDialog("img");
    ui().tap("=EXPORT");
    EXPECT_EQ(nextFile().fileType(), FileType::PNG);
    EXPECT_FALSE(ui().isShown("alert"));

    // The success panel, which no screen shows, keeps the same preference: clearing its box brings the notice back.
    showQml("import Lumetra.Export; Item { SuccessfulExportPanel { anchors.centerIn: parent } }");
    EXPECT_TRUE(ui().item("dontShowAgain")->property("checked").toBool());
    ui().screenshot("export-classic-success-panel");
    ui().tap("dontShowAgain");
    EXPECT_EQ(Preferences::Instance().getInt(PreferenceKeys::KEY_SUCCESFULL_EXPORT_DONT_SHOW_AGAIN), 0);
    // Called directly, since openDialog() begins with the editor's export button and the scene now
    // holds the panel. The name is already filled in, so the export can start at once.
    ExportDialogs::ShowImageExportDialog(nullptr);
    ui().tap("=EXPORT");
    ui().waitFor("alert > =Successful export");
}

TEST_F(Exporting, APdfInTheOlderDesignsKeepsTheDistanceWithinItsLimits) {
    openClassicProject();
    openDialog("pdf");
    // Tab leaves the field, which makes it correct its text: values are held between 0 and 50, and
    // text that is no number becomes 0. The valid 5 comes last because the layout checked at the
    // end is built on it.
    for (const auto& [typed, shown] : {std::pair{"-3", "0"}, {"75", "50"}, {"far", "0"}, {"5", "5"}}) {
        ui().fill("distance", typed);
        ui().key(Qt::Key_Tab);
        EXPECT_EQ(ui().text("distance"), shown);
    }
    slide("row > slider", 0.14);
    slide("column > slider", 0.24);
    EXPECT_EQ(ui().text("dimensionText"), "2 x 3");
    ui().tap("outlineSwitch");
    waitForPreview();
    ui().screenshotBothSizes("export-classic-pdf");
    ui().tap("=EXPORT");
    ui().waitFor("alert > =Successful export");
    EXPECT_EQ(nextFile().fileType(), FileType::PDF);
    // The last of 2 x 3 copies on A4: x is 22.5 + 80 + 5 = 107.5 and y is 68.5 + 2 * (50 + 5) =
    // 178.5.
    EXPECT_TRUE(sent({"svgRaw"}).contains(R"(<rect x="107.5" y="178.5" width="80")"));
}

TEST_F(Exporting, AddsARowToThePanelAndACardThatOpenAndShareTheFile) {
    Browser browser;
    openProject("<b>Amp");
    // The panel and the cards load their files separately. Revisit therefore hides and shows the
    // panel, so that it loads anew, and reloads the list behind the cards by hand.
    showQml(R"(import Lumetra.Export
        ColumnLayout {
            ExportsPanel { id: panel; Layout.fillWidth: true; Layout.fillHeight: true }
            ExportListviewHandler { id: files }
            Repeater { model: files.items; ExportedFileCard { required property var modelData; file: modelData } }
            AppButton { text: "Revisit"; onClicked: { panel.visible = false; panel.visible = true; files.loadData() } }
        })");
    ui().waitFor("exports_panel > empty");
    ExportDialogs::ShowGerberExportDialog(nullptr);
    ui().tap("dialogAffirmative");
    const QString url = nextFile().url();
    EXPECT_TRUE(url.endsWith("?removeAfterDownload=false&asAttachment=False"));
    ToastManager::Instance().dismiss();
    ui().tap("=Revisit");
    EXPECT_EQ(ui().text("exportRow > fileType"), "GBR");
    EXPECT_THAT(ui().text("fileSize").toStdString(), testing::MatchesRegex("File size: [0-9.]+ kB"));
    ui().screenshotBothSizes("export-files");

    ui().tap("download");
    ui().tap("exportRow");
    // Opened in turn are the file by the download button, by the row and by Open, then a mail by
    // Share. Delete opens nothing and only answers with a toast, which leaves four entries in the
    // browser.
    for (const char* entry : {"=Open", "=Share", "=Delete"}) {
        ui().tap("dots");
        ui().tap(entry);
    }
    EXPECT_TRUE(toastComes("Under development"));
    const QString mail = "mailto:?to=&subject=Sample%20Project&body=" +
                         QUrl::toPercentEncoding("Hey, you can access my new project here:      " + url);
    EXPECT_THAT(browser.opened, ElementsAre(url, url, url, mail));

    // A failed reload is reported but must not empty the list that is already shown.
    m_proxy->answer(ApiPaths::GET_FILE_LIST, 500, "");
    ui().tap("=Revisit");
    EXPECT_TRUE(toastComes("Your exported files could not be loaded."));
    EXPECT_TRUE(ui().isShown("exportRow"));
}

} // namespace
} // namespace lumetra::test
