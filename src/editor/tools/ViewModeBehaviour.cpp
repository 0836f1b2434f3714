/*
 * Pans by the pressed point minus the pointer: pressed at 10, now at 12, the camera centre shifts
 * by -2.
 */
#include "editor/tools/ViewModeBehaviour.h"

#include "editor/camera/CameraController.h"

namespace lumetra {

void ViewModeBehaviour::TouchDown(MetricCoord coord) {
    m_dragOrigin = coord;
}

void ViewModeBehaviour::TouchMove(MetricCoord coord) {
    if (m_dragOrigin)
        CameraController::Instance().MoveCameraCenterWithOffset(m_dragOrigin->minus(coord));
}

} // namespace lumetra
