/*
 * Moves the camera of the board or of the sheet, whichever `setView` named last. The zoom methods
 * work out a new size, `zoomAbout` finds the centre that goes with it, and `lookAt` checks the
 * pair, stores it and emits `changed`; pans and fits go to `lookAt` directly. Readers get the
 * stored camera through `viewport`, which puts a default in place of an unusable one.
 */
#include "editor/camera/CameraController.h"

#include "model/elements/Board.h"
#include "model/geometry/MathLogic.h"

#include <cmath>

namespace lumetra {
namespace {

// `isnormal` turns down zero, NaN, infinity and subnormal sizes; the size is a divisor in
// `zoomAbout`.
bool isUsable(MetricCoord center, float size) {
    return std::isfinite(center.x) && std::isfinite(center.y) && std::isnormal(size) && size > 0;
}

ContainerRectangle boardArea() {
    return {0, Board::Instance().width, 0, Board::Instance().height};
}

} // namespace

CameraController::CameraController() {
    // A camera that the settings restore does not pass through `lookAt`, so their signal is
    // forwarded.
    connect(&PcbEditorSettings::Instance(), &PcbEditorSettings::cameraRestored, this, &CameraController::changed);
}

void CameraController::setView(Subject subject, QSizeF pixels) {
    m_subject = subject;
    // An empty size is ignored and the last one kept, because the scale of the view is found by
    // dividing by the pixel height.
    if (!pixels.isEmpty())
        m_pixels = pixels;
    Q_EMIT changed();
}

CameraPosition CameraController::position() const {
    return m_subject == Subject::Board ? PcbEditorSettings::Instance().camera() : m_sheetCamera;
}

Viewport CameraController::viewport() const {
    const CameraPosition camera = position();
    const MetricCoord center{camera.position.x, camera.position.y};
    if (!isUsable(center, camera.orthographicSize))
        return {{}, CameraPosition::DEFAULT_SIZE, m_pixels};
    return {center, camera.orthographicSize, m_pixels};
}

void CameraController::lookAt(MetricCoord center, float size) {
    if (!isUsable(center, size))
        return;
    // A viewport knows x and y alone, so z is carried over from the stored camera.
    const CameraPosition camera{{center.x, center.y, position().position.z}, size};
    if (m_subject == Subject::Board)
        PcbEditorSettings::Instance().setCamera(camera);
    else
        m_sheetCamera = camera;
    Q_EMIT changed();
}

// Not held to the zoom range. Bounds with neither width nor height give a size of 0, which
// `lookAt` ignores.
void CameraController::fit(const ContainerRectangle& bounds) {
    const Viewport fitted = Viewport::fitting(bounds, m_pixels, m_insets);
    lookAt(fitted.center, fitted.size);
}

void CameraController::MoveCameraCenterWithOffset(MetricCoord offset) {
    lookAt(viewport().center.add(offset), getCameraSize());
}

// At least `maxZoom`, so the upper limit of the clamps below cannot fall under the lower one.
float CameraController::largestSize() const {
    return std::max(maxZoom, Viewport::fitting(boardArea(), m_pixels, m_insets).size);
}

void CameraController::zoomAbout(MetricCoord target, float size) {
    const Viewport view = viewport();
    // The distance from target to centre shrinks or grows with the size. With the target at x 10,
    // the centre at 14 and the size going from 4 to 2, the new centre is at 12.
    lookAt(target.add(view.center.minus(target).multiply(size / view.size)), size);
}

void CameraController::ZoomOrthoCamera(MetricCoord target, float amount) {
    zoomAbout(target, std::clamp(getCameraSize() - amount, minZoom, largestSize()));
}

void CameraController::wheelZoom(MetricCoord target, float delta) {
    // Scaling by the current size makes a notch the same proportion at any zoom: 0.1 at size 20
    // takes off 2.
    if (!MathLogic::isEqual(delta, 0))
        ZoomOrthoCamera(target, delta * getCameraSize());
}

void CameraController::pinchZoom(MetricCoord target, float spread) {
    // A spread of 2 halves the size; zero and negative values must not reach the division.
    if (spread > 0)
        zoomAbout(target, std::clamp(getCameraSize() / spread, MIN_PINCH_SIZE, largestSize()));
}

void CameraController::handleZoom(MetricCoord center, float offset) {
    // Bounded below but not above: a step of 0.5 from size 0.6 stops at 0.2.
    zoomAbout(center, std::max(getCameraSize() - offset, MIN_STEP_SIZE));
}

void CameraController::IncrementZoom() {
    handleZoom(viewport().toWorld({0, m_pixels.height()}), ZOOM_STEP);
}

void CameraController::DecrementZoom() {
    handleZoom(viewport().toWorld({0, m_pixels.height()}), -ZOOM_STEP);
}

void CameraUtil::jumpToBoardCenterWithoutZoom() {
    CameraController& camera = CameraController::Instance();
    camera.lookAt(boardArea().CenterCoord(), camera.getCameraSize());
}

void CameraUtil::jumpToBoardCenterAndZoomToFit() {
    CameraController::Instance().fit(boardArea());
}

} // namespace lumetra
