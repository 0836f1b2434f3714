/*
 * Keeps the toolbar's target as a position in the world and converts it to view coordinates only
 * when read. A camera change therefore leaves the target alone and just announces that the point
 * and the offset must be read again.
 */
#include "view/hud/ContextToolbar.h"

#include "editor/InputHandler.h"
#include "editor/camera/CameraController.h"
#include "editor/selection/Selector.h"

namespace lumetra {
namespace {

constexpr float OFFSET = 150;
/// Any nearer, and the toolbar would cover its element.
constexpr float SMALLEST_OFFSET = 50;

} // namespace

ContextToolbar::ContextToolbar(QObject* parent) : QObject(parent) {
    connect(&InputHandler::Instance(), &InputHandler::contextToolbarChanged, this, &ContextToolbar::refresh);
    connect(&Selector::Instance(), &Selector::selectionChanged, this, &ContextToolbar::refresh);
    connect(&CameraController::Instance(), &CameraController::changed, this, &ContextToolbar::changed);
}

QPointF ContextToolbar::focusPoint() const {
    return isShown() ? CameraController::Instance().viewport().toView(*m_focusWorldPosition) : QPointF();
}

// With a camera size of 60 the offset is 90; from a size of 100 upwards it stays at 50.
qreal ContextToolbar::offsetFromTarget() {
    return std::max(OFFSET - CameraController::Instance().getCameraSize(), SMALLEST_OFFSET);
}

void ContextToolbar::refresh() {
    const Selector& selector = Selector::Instance();
    m_focusWorldPosition = InputHandler::Instance().contextToolbarPosition();
    // The selection's centre is only a fallback for when the input handler names no position. If
    // there are no bounds either, the position stays empty and the toolbar hidden.
    if (!m_focusWorldPosition && selector.isAnyItemSelected()) {
        if (const auto bounds = selector.ContainerRectangleForSelection())
            m_focusWorldPosition = bounds->CenterCoord();
    }
    Q_EMIT changed();
}

} // namespace lumetra
