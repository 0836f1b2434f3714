/*
 * Plays pointer, wheel, finger and key input into the board view and checks what it does to the
 * elements, the camera and the number of drawn frames. The fixture builds a small scene around a
 * BoardView, and `ui()` sends events to it in window pixels, with `at()` turning board coordinates
 * into such pixels. The tests share the program's singletons (tool handler, element store, camera,
 * settings), so each first opens the editor and then picks the tool it needs. Most tests place a
 * pad through the real tool and go on with that pad.
 */
#include "editor/InputHandler.h"
#include "editor/camera/CameraController.h"
#include "model/elements/Pad.h"
#include "model/store/PCBElementsHolder.h"
#include "platform/SceneManager.h"
#include "support/BoardScreenTest.h"
#include "sync/SmartProjectManager.h"
#include "view/render/BoardColors.h"
#include "view/render/EditorCanvas.h"

#include <QQuickWindow>

namespace lumetra::test {
namespace {

class BoardInput : public BoardScreenTest {
protected:
    /// The editor without its controls, but with a text field and a button in the top-left corner.
    void openEditor(InputMode mode) {
        // The input mode is put in the configuration before start(), so that the program already
        // starts with it.
        configuration.inputMode = mode;
        start();
        showEditor();
        // With a raster of 1, placed and dragged pads come to rest on whole coordinates, which the
        // expected positions below rely on.
        PcbEditorSettings::Instance().setRasterSize(1);
    }

    // The row of controls is declared after the board and so lies above it, taking the presses
    // that hit it. Keys that the focused item leaves unhandled rise to the FocusScope, which
    // forwards them to the view.
    void showEditor() {
        showQml(R"(import Lumetra.View; FocusScope {
            Keys.forwardTo: [view]
            LayoutEditor { board: view }
            BoardView { id: view; objectName: "boardView"; width: parent.width; height: parent.height; focus: true }
            Row { TextField { objectName: "field" } Button { objectName: "button" } }
        })");
    }

    /// Leaves the selection tool active.
    std::shared_ptr<Pad> placePad(MetricCoord coord) {
        InputHandler::Instance().activateMode(EditorMode::TROUGHHOLE);
        ui().tap(at(coord));
        InputHandler::Instance().activateMode(EditorMode::SELECT);
        auto pad = elementCast<Pad>(PCBElementsHolder::Instance().getLastElementByType(ElementKind::Pad));
        // A googletest ASSERT needs a function returning void, so a missing pad ends the test by
        // an exception instead of a null pointer.
        if (!pad)
            throw std::runtime_error("no pad was placed");
        return pad;
    }

    static CameraController& camera() { return CameraController::Instance(); }

    // Asks where the coordinate is drawn now, under the current camera, and allows two pixels of
    // distance.
    void expectOnScreen(MetricCoord coord, QPointF point) const {
        EXPECT_LT(QLineF(at(coord), point).length(), 2) << coord.ToString().toStdString();
    }
};

class BoardPointer : public BoardInput, public testing::WithParamInterface<InputMode> {};

TEST_P(BoardPointer, PlacesAndDragsAPad) {
    openEditor(GetParam());
    // Snapping to the raster of 1 turns 20.2, 19.9 into 20, 20.
    const auto pad = placePad({20.2, 19.9});
    EXPECT_THAT(pad->position, IsAt(20, 20));

    // The tap selects the pad; the drag that follows moves the selection.
    ui().tap(at({20, 20}));
    ui().drag(at({20, 20}), at({50, 30}));
    EXPECT_THAT(pad->position, IsAt(50, 30));
    ui().hover(at({5, 40}));
    EXPECT_THAT(colorAt({50.1, 30.05}), Shows(PCBLayer::DRILLING.color()));
    // The sample lies between the raster lines at 20 and 21, so it sees bare board where the pad
    // used to be.
    EXPECT_THAT(colorAt({20.5, 20.4}), Shows(BoardColors::SURFACE));
}

TEST_P(BoardPointer, AControlKeepsItsPressButNotTheReleaseOfADrag) {
    openEditor(GetParam());
    InputHandler::Instance().activateMode(EditorMode::TROUGHHOLE);
    // The pad tool is active here, so a press that leaked through the button would place a pad
    // beneath it.
    ui().tap("button");
    EXPECT_FALSE(PCBElementsHolder::Instance().getLastElementByType(ElementKind::Pad));

    const auto pad = placePad({20, 20});
    ui().tap(at({20, 20}));
    const QPointF button = ui().reach("button");
    ui().drag(at({20, 20}), button);
    // Snapping moves the pad at most half a raster step on each axis, about 0.71 in all, so 1 is
    // enough.
    EXPECT_LT(pad->position.calculateDistance(boardView().mapToBoard(button)), 1);
}

// The empty prefix gives test names such as BoardPointer.PlacesAndDragsAPad/Touch.
INSTANTIATE_TEST_SUITE_P(, BoardPointer, testing::Values(InputMode::Touch, InputMode::Mouse),
                         [](const auto& row) { return row.param == InputMode::Touch ? "Touch" : "Mouse"; });

TEST_F(BoardInput, WheelZoomsAboutThePointerAndTheMiddleButtonPans) {
    openEditor(InputMode::Mouse);
    const float size = camera().getCameraSize();
    const QPointF pointer = at({20, 10});
    ui().wheel(pointer, 1);
    // One wheel step shrinks the visible area to nine tenths, while the board point under the
    // pointer stays put.
    EXPECT_FLOAT_EQ(camera().getCameraSize(), 0.9f * size);
    expectOnScreen({20, 10}, pointer);

    ui().dragWith(Qt::MiddleButton, pointer, {700, 300});
    expectOnScreen({20, 10}, {700, 300});
}

TEST_F(BoardInput, FingersPanAndZoomWithoutWorkingTheTool) {
    openEditor(InputMode::Touch);
    InputHandler::Instance().activateMode(EditorMode::VIEW);
    ui().drag(at({20, 10}), {600, 400});
    expectOnScreen({20, 10}, {600, 400});

    InputHandler::Instance().activateMode(EditorMode::TROUGHHOLE);
    const float size = camera().getCameraSize();
    // The fingers go from 100 to 300 pixels apart, so the camera size falls to a third. Their
    // middle moves by 60, -30, which takes the board point from 600, 400 to 660, 370.
    ui().pinch({600, 400}, 100, 300, {60, -30});
    EXPECT_NEAR(camera().getCameraSize(), size / 3, size / 100);
    expectOnScreen({20, 10}, {660, 370});
    EXPECT_FALSE(PCBElementsHolder::Instance().getLastElementByType(ElementKind::Pad));

    // A single tap still places a pad, so the pinch has not left the tool blocked.
    EXPECT_THAT(placePad({22, 12})->position, IsAt(22, 12));
}

TEST_F(BoardInput, ADragThatLosesThePointerIsTakenBack) {
    openEditor(InputMode::Mouse);
    const auto pad = placePad({20, 20});
    ui().tap(at({20, 20}));
    ui().press(at({20, 20}));
    ui().moveTo(at({30, 30}));
    // Without this check the test would also pass if the drag had never moved the pad.
    ASSERT_THAT(pad->position, IsAt(30, 30));
    // Taking the grab away ends the drag without a release. The release sent afterwards must not
    // bring the dragged position back.
    boardView().ungrabMouse();
    ui().release();
    EXPECT_THAT(pad->position, IsAt(20, 20));
}

TEST_F(BoardInput, KeysReachTheEditorUnlessATextFieldHasTheFocus) {
    openEditor(InputMode::Mouse);
    const auto pad = placePad({20, 20});
    ui().tap(at({20, 20}));
    ui().tap("button");
    ui().key(Qt::Key_Up);
    // The arrow key moves the pad by one raster step, even though a button was tapped last.
    EXPECT_THAT(pad->position, IsAt(20, 21));

    ui().tap("field");
    ui().key(Qt::Key_Up);
    ui().key(Qt::Key_Delete);
    EXPECT_THAT(pad->position, IsAt(20, 21));

    // Tapping the board takes the focus back from the text field, so Delete works on the pad
    // again.
    ui().tap(at({20, 21}));
    ui().key(Qt::Key_Delete);
    EXPECT_FALSE(pad->isInStore());
}

TEST_F(BoardInput, AnIdleEditorDrawsNoFrames) {
    openEditor(InputMode::Mouse);
    InputHandler::Instance().activateMode(EditorMode::TROUGHHOLE);
    ui().hover(at({30, 30}));
    ui().hover(at({40, 30}));
    ASSERT_TRUE(PCBElementsHolder::Instance().crossHair.visible);

    int frames = 0;
    // The connection ends with this object. It is declared after the counter and so destroyed
    // before it, which keeps the lambda from touching a dead variable.
    const QObject context;
    QObject::connect(&ui().window(), &QQuickWindow::afterAnimating, &context, [&] { ++frames; });
    runEventsFor(std::chrono::milliseconds(600));
    // Up to two frames may still follow from the last hover. A running animation would draw dozens
    // in 600 milliseconds.
    EXPECT_LE(frames, 2);
}

TEST_F(BoardInput, StoredSettingsApplyOncePerOpeningAndEveryProjectIsShownWholeAtEverySize) {
    start();
    SmartProjectManager& projects = SmartProjectManager::Instance();
    const auto open = [&](const QString& uuid, std::optional<UserPreference> preference) {
        ProjectMeta project;
        project.uuid = uuid;
        projects.openProject(project).setEditorPreference(std::move(preference));
        openScene(PcbLevels::LAYOUT_EDITOR_PG);
    };
    const auto showsWholeBoard = [&] {
        return ContainerRectangle(0, 80, 0, 50).isInside(camera().getCameraRectInWorldCoordinates());
    };
    PcbEditorSettings& settings = PcbEditorSettings::Instance();
    camera().lookAt({7, 8}, 3);
    settings.setRasterSize(0.5f);
    // The raster is set to 0.5 before serializing, so that the stored preference carries this
    // value.
    const UserPreference stored{.data = JsonUtil::serialize(settings.serializeToJson())};

    for (const QSize size : {WindowDriver::TABLET, WindowDriver::PHONE}) {
        // Raster and camera are spoiled before each opening, so the expected values can only come
        // from the opening itself. The width serves as project id, which makes each size a
        // different project.
        settings.setRasterSize(1);
        camera().lookAt({}, 1);
        ui().resize(size);
        open(QString::number(size.width()), stored);
        EXPECT_TRUE(showsWholeBoard()) << size.width();
        EXPECT_EQ(settings.RasterSize(), 0.5f);
    }
    camera().lookAt({30, 31}, 5);
    // The scene is opened again without openProject(), so it is the same project, and neither the
    // stored preference nor the fitting may move the camera.
    openScene(PcbLevels::LAYOUT_EDITOR_PG);
    EXPECT_THAT(camera().getCameraCenterInWorldCoords(), IsAt(30, 31)) << "a visit to the other editor keeps the view";

    ui().resize(WindowDriver::TABLET);
    open("second", {});
    EXPECT_TRUE(showsWholeBoard());
    ui().screenshotBothSizes("layout-editor-empty");
}

} // namespace
} // namespace lumetra::test
