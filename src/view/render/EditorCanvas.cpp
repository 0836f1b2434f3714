/*
 * Turns mouse, touch, wheel and key events into camera movements or input for the active tool,
 * which gets its points in board coordinates. Mouse and touch share one gesture state: beginTool
 * starts a tool gesture, moveTo sends movement to the tool or the camera, and endGesture or
 * cancelGesture closes it, so that a pointerDown is followed by a pointerUp or a pointerCancel. A
 * set m_button marks a mouse gesture and a filled m_fingers a touch gesture; while one lasts,
 * presses of the other kind are ignored.
 */
#include "view/render/EditorCanvas.h"

#include "editor/InputDispatcher.h"

#include <QLineF>
#include <QQuickWindow>

namespace lumetra {
namespace {

/// Keeps the edge of a fitted design clear of the controls and the window's border.
constexpr QMarginsF FIT_MARGINS{16, 16, 16, 16};
constexpr float ZOOM_PER_NOTCH = 0.1f;
/// A wheel that is spun reports many notches at once, and ten would shrink the view to nothing.
constexpr float LARGEST_WHEEL_ZOOM = 0.5f;

// The map must not be empty. It is sorted by finger id, so the line runs from the lowest id to the
// highest: a single finger gives a line of length zero, and fingers between the two do not count.
QLineF spanOf(const QMap<int, QPointF>& fingers) {
    return {fingers.first(), fingers.last()};
}

} // namespace

EditorCanvas::EditorCanvas(InputDispatcher& input, CameraController::Subject subject, QQuickItem* parent)
    : MeshItem(parent), m_input(input), m_subject(subject) {
    setAcceptedMouseButtons(Qt::LeftButton | Qt::RightButton | Qt::MiddleButton);
    setAcceptHoverEvents(true);
    setAcceptTouchEvents(true);
    connect(&CameraController::Instance(), &CameraController::changed, this, &EditorCanvas::viewportChanged);
    connect(this, &EditorCanvas::viewportChanged, this, &QQuickItem::polish);
    connect(this, &EditorCanvas::freeAreaChanged, this, &EditorCanvas::reportView);
    reportView();
}

Viewport EditorCanvas::viewport() const {
    return CameraController::Instance().viewport();
}

QPointF EditorCanvas::mapFromBoard(QPointF millimetres) const {
    return mapFromBoard(MetricCoord{float(millimetres.x()), float(millimetres.y())});
}

void EditorCanvas::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    MeshItem::geometryChange(newGeometry, oldGeometry);
    reportView();
}

void EditorCanvas::reportView() {
    const QRectF free = m_freeArea.isEmpty() ? boundingRect() : m_freeArea;
    CameraController& camera = CameraController::Instance();
    // In a view 1000 wide, a free area from 100 to 900 gives 100 + 16 = 116 on the left and 1000 -
    // 900 + 16 = 116 on the right.
    camera.setInsets(QMarginsF(free.left(), free.top(), width() - free.right(), height() - free.bottom()) +
                     FIT_MARGINS);
    camera.setView(m_subject, size());
}

void EditorCanvas::beginTool(QPointF point) {
    m_gesture = Gesture::Tool;
    m_pointer = point;
    m_input.pointerDown(mapToBoard(point));
}

// Also serves hovering, when there is no gesture, so the tool follows a pointer that is not
// pressed.
void EditorCanvas::moveTo(QPointF point) {
    const QPointF previous = std::exchange(m_pointer, point);
    if (m_gesture == Gesture::Camera)
        pan(previous, point);
    else
        m_input.pointerMove(mapToBoard(point));
}

void EditorCanvas::endGesture(QPointF point) {
    m_button = Qt::NoButton;
    m_pointer = point;
    // The gesture is reset before the tool is told, so whatever the tool sets off already finds
    // the canvas idle.
    if (std::exchange(m_gesture, Gesture::None) == Gesture::Tool)
        m_input.pointerUp(mapToBoard(point));
}

void EditorCanvas::cancelGesture() {
    m_button = Qt::NoButton;
    if (std::exchange(m_gesture, Gesture::None) == Gesture::Tool)
        m_input.pointerCancel();
}

void EditorCanvas::pan(QPointF from, QPointF to) {
    // The camera moves against the pointer, so the board point under it stays there: dragging by
    // +5 mm in x moves the centre by -5 mm.
    CameraController::Instance().MoveCameraCenterWithOffset(mapToBoard(from).minus(mapToBoard(to)));
}

void EditorCanvas::hoverMoveEvent(QHoverEvent* event) {
    // Qt repeats the last hover with every frame; answering those would keep the frames coming.
    if (m_gesture != Gesture::None || event->position() == event->oldPosF() || event->position() == m_pointer)
        return;
    m_input.setModifiers(event->modifiers());
    moveTo(event->position());
}

void EditorCanvas::mousePressEvent(QMouseEvent* event) {
    if (m_gesture != Gesture::None)
        return;

    // A text field commits its value as it loses the focus, which must happen before the selection changes.
    forceActiveFocus(Qt::MouseFocusReason);
    m_input.setModifiers(event->modifiers());
    // A right click is complete with the press. It leaves m_button unset and starts no gesture, so
    // its release ends nothing.
    if (event->button() == Qt::RightButton)
        return m_input.rightClick(mapToBoard(event->position()));

    m_button = event->button();
    if (m_button == Qt::LeftButton)
        return beginTool(event->position());
    m_gesture = Gesture::Camera;
    m_pointer = event->position();
}

void EditorCanvas::mouseMoveEvent(QMouseEvent* event) {
    m_input.setModifiers(event->modifiers());
    if (m_fingers.isEmpty())
        moveTo(event->position());
}

void EditorCanvas::mouseReleaseEvent(QMouseEvent* event) {
    m_input.setModifiers(event->modifiers());
    // Releasing a second button must not end the gesture of the one still held.
    if (event->button() == m_button)
        endGesture(event->position());
}

void EditorCanvas::mouseUngrabEvent() {
    // After an ordinary release m_button is already cleared, so losing the grab then cancels
    // nothing.
    if (m_button != Qt::NoButton)
        cancelGesture();
}

void EditorCanvas::touchEvent(QTouchEvent* event) {
    if (event->type() == QEvent::TouchCancel)
        return touchUngrabEvent();
    if (m_button != Qt::NoButton)
        return;

    m_input.setModifiers(event->modifiers());
    // Goes before presses and releases, so that the movement is measured between fingers known
    // from earlier events. A finger landing in the same event would otherwise make the span jump.
    moveFingers(event->points());
    for (const QEventPoint& finger : event->points()) {
        // Only the last finger to leave ends the gesture. The one that remains after a pinch keeps
        // Gesture::Camera and goes on panning.
        if (finger.state() == QEventPoint::Pressed)
            pressFinger(finger);
        else if (finger.state() == QEventPoint::Released && m_fingers.remove(finger.id()) && m_fingers.isEmpty())
            endGesture(finger.position());
    }
}

void EditorCanvas::pressFinger(const QEventPoint& finger) {
    m_fingers.insert(finger.id(), finger.position());
    if (m_fingers.size() == 1) {
        forceActiveFocus(Qt::MouseFocusReason);
        beginTool(finger.position());
    } else {
        // Must precede the assignment, because cancelGesture resets m_gesture and informs the tool
        // only if it still reads Gesture::Tool.
        cancelGesture();
        m_gesture = Gesture::Camera;
    }
}

void EditorCanvas::moveFingers(const QList<QEventPoint>& fingers) {
    if (m_fingers.isEmpty())
        return;

    const QLineF before = spanOf(m_fingers);
    for (const QEventPoint& finger : fingers) {
        if (finger.state() == QEventPoint::Updated && m_fingers.contains(finger.id()))
            m_fingers[finger.id()] = finger.position();
    }
    const QLineF now = spanOf(m_fingers);
    if (now == before)
        return;
    // A tool gesture has exactly one finger, so either end of the line is its position.
    if (m_gesture == Gesture::Tool)
        return moveTo(now.p1());

    // Pans first, so that the zoom is centred on the board point that then lies between the
    // fingers. Fingers that go from 100 to 150 apart zoom by 1.5. A single finger left from a
    // pinch has length zero and only pans, which also avoids a division by zero.
    pan(before.center(), now.center());
    if (before.length() > 0)
        CameraController::Instance().pinchZoom(mapToBoard(now.center()), float(now.length() / before.length()));
}

void EditorCanvas::touchUngrabEvent() {
    // Without known fingers, the gesture may belong to the mouse and is left alone.
    if (!std::exchange(m_fingers, {}).isEmpty())
        cancelGesture();
}

void EditorCanvas::wheelEvent(QWheelEvent* event) {
    if (m_input.IsUiElementDraggingActive())
        return;
    // An angle delta of 240 is two notches and zooms by 0.2; eight notches would give 0.8 and are
    // held to 0.5.
    const float notches = float(event->angleDelta().y()) / float(QWheelEvent::DefaultDeltasPerStep);
    CameraController::Instance().wheelZoom(
        mapToBoard(event->position()), std::clamp(notches * ZOOM_PER_NOTCH, -LARGEST_WHEEL_ZOOM, LARGEST_WHEEL_ZOOM));
}

bool EditorCanvas::event(QEvent* event) {
    if (event->type() == QEvent::NativeGesture) {
        const auto* touchpad = static_cast<QNativeGestureEvent*>(event);
        if (touchpad->gestureType() == Qt::ZoomNativeGesture) {
            // The touchpad reports the change of scale, so 0.05 becomes a factor of 1.05.
            CameraController::Instance().pinchZoom(mapToBoard(touchpad->position()), 1 + float(touchpad->value()));
            return true;
        }
    }
    return MeshItem::event(event);
}

void EditorCanvas::keyPressEvent(QKeyEvent* event) {
    // The scene forwards the keys that a text field leaves unused, such as Return and the arrows.
    const QQuickItem* focused = window()->activeFocusItem();
    const bool isTyping = focused && focused->flags().testFlag(ItemAcceptsInputMethod);
    m_input.setModifiers(event->modifiers());
    // While text is being typed, keyPress is not even called, so the arrows of a text field do not
    // reach the tool. A key that is not accepted can go on to other items.
    event->setAccepted(!isTyping && m_input.keyPress(Qt::Key(event->key()), event->modifiers()));
}

void EditorCanvas::keyReleaseEvent(QKeyEvent* event) {
    m_input.setModifiers(event->modifiers());
    event->ignore();
}

} // namespace lumetra
