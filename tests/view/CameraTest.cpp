/*
 * Checks how the camera turns zooming, fitting and bad input into a centre and a size, and how
 * controls scale with the display. The size is half the visible height in world units, which most
 * of the expected numbers follow from. The board's camera is also kept in the model's settings,
 * where a camera looking at the sheet must not overwrite it.
 */
#include "editor/camera/CameraController.h"
#include "model/ModelServices.h"
#include "model/elements/Board.h"
#include "support/Coords.h"
#include "support/TestPlatform.h"
#include "view/render/PcbEditorScaler.h"

namespace lumetra::test {
namespace {

using Subject = CameraController::Subject;

struct Camera : testing::Test {
    TestPlatform platform;
    ModelServices model;
    CameraController camera;
};

TEST_F(Camera, WheelZoomKeepsTheTargetInPlaceUpToItsLimits) {
    camera.lookAt({0, 0}, 10);
    // A turn as small as this is ignored.
    camera.wheelZoom({10, 5}, 0.000005f);
    EXPECT_EQ(camera.getCameraSize(), 10);

    const QPointF onScreen = camera.viewport().toView({10, 5});
    // The size shrinks by a tenth, and so does the distance from the target: 10 - 0.9 * 10 = 1 and
    // 5 - 0.9 * 5 = 0.5.
    camera.wheelZoom({10, 5}, 0.1f);
    EXPECT_FLOAT_EQ(camera.getCameraSize(), 9);
    EXPECT_THAT(camera.getCameraCenterInWorldCoords(), IsAt(1, 0.5));

    for (const auto& [delta, limit] : {std::pair{-0.5f, 100.0f}, {0.5f, 0.05f}}) {
        // Thirty notches go far past either limit, so the target must also stay in place on steps
        // that are cut short or change nothing.
        for (int notch = 0; notch < 30; ++notch)
            camera.wheelZoom({10, 5}, delta);
        EXPECT_FLOAT_EQ(camera.getCameraSize(), limit);
        EXPECT_THAT(camera.viewport().toWorld(onScreen), IsAt(10, 5));
    }
}

TEST_F(Camera, StepsZoomAboutTheLowerLeftCornerAndNeverStick) {
    camera.lookAt({8, 5}, 5);
    // A step changes the size by 0.5, so the height goes from 10 to 9 and the lower left corner
    // stays at the origin.
    camera.IncrementZoom();
    EXPECT_THAT(camera.getCameraRectInWorldCoordinates(), Spans(0, 14.4, 0, 9));
    camera.DecrementZoom();
    EXPECT_THAT(camera.getCameraRectInWorldCoordinates(), Spans(0, 16, 0, 10));

    camera.lookAt({}, 0.6f);
    // A full step would leave 0.1, but stepping in stops at 0.2.
    camera.IncrementZoom();
    EXPECT_FLOAT_EQ(camera.getCameraSize(), 0.2f);
    camera.lookAt({}, 0.05f);
    camera.DecrementZoom();
    EXPECT_FLOAT_EQ(camera.getCameraSize(), 0.55f);
}

TEST_F(Camera, FitsTheBoardIntoWhatTheControlsLeaveFree) {
    Board::Instance().setSize(100, 50);
    // Half the board's height, 25, is enough if the view is at least twice as wide as high.
    // Otherwise the width decides: 50 / (800 / 600) = 37.5.
    for (const auto& [pixels, size] :
         {std::pair{QSizeF(1000, 400), 25.0f}, {QSizeF(1600, 900), 28.125f}, {QSizeF(800, 600), 37.5f}}) {
        camera.setView(Subject::Board, pixels);
        CameraUtil::jumpToBoardCenterAndZoomToFit();
        EXPECT_FLOAT_EQ(camera.getCameraSize(), size);
        EXPECT_THAT(camera.getCameraCenterInWorldCoords(), IsAt(50, 25));
    }

    // Of the 800 pixels those from 100 to 500 stay free, and the board's width must fill exactly
    // these.
    camera.setInsets({100, 0, 300, 0});
    CameraUtil::jumpToBoardCenterAndZoomToFit();
    EXPECT_THAT(camera.viewport().toWorld({100, 300}), IsAt(0, 25));
    EXPECT_THAT(camera.viewport().toWorld({500, 300}), IsAt(100, 25));
}

TEST_F(Camera, TheSheetLeavesTheBoardsCameraAlone) {
    camera.lookAt({3, 4}, 7);
    camera.setView(Subject::Sheet, {800, 600});
    camera.lookAt({50, 60}, 20);
    EXPECT_EQ(model.settings.camera(), (CameraPosition{{3, 4, 0}, 7}));

    camera.setView(Subject::Board, {800, 600});
    // A centre that is not a number and a size of zero are both ignored, so the board's earlier
    // camera remains.
    camera.lookAt({NAN, 0}, 1);
    camera.lookAt({0, 0}, 0);
    EXPECT_THAT(camera.getCameraCenterInWorldCoords(), IsAt(3, 4));
}

TEST(EditorScaler, GivesSmallDisplaysLargerControls) {
    PcbEditorScaler scaler;
    scaler.designHeight = 900;
    for (const auto& [centimeters, scaling, caret] : {std::tuple{5.0f, 1.2f, 3}, {7, 1.02f, 2}, {14, 0.78f, 1}}) {
        scaler.displayHeightInCentimeters = centimeters;
        EXPECT_FLOAT_EQ(scaler.scaling(), scaling);
        EXPECT_EQ(scaler.caretWidth(), caret);
    }
    EXPECT_EQ(scaler.receiverScaling(), 1);
    EXPECT_FLOAT_EQ(PcbEditorScaler::toCentimeters(1500, 20), 25.4f);
}

} // namespace
} // namespace lumetra::test
