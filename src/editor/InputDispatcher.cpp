/*
 * Turns the view's pointer and key events into calls on the active tool. Presses, moves and
 * releases go through send, which batches the store changes and asks for a render after each call.
 * m_pressed ties a press to its end, so a release or cancel without a press does nothing.
 * Subclasses decide through toolPoint, handleKey and handleRightClick which point the tool gets
 * and what a key means, and use the shared helpers for navigation, history and Escape.
 */
#include "editor/InputDispatcher.h"

#include "editor/EditorCommands.h"
#include "editor/actions/MovementAction.h"
#include "editor/camera/CameraController.h"
#include "model/store/PCBElementsHolder.h"

namespace lumetra {
namespace {

// A unit step with y upwards. The empty result is how handleNavigationKey tells that a key is no
// arrow.
std::optional<MetricCoord> directionOf(Qt::Key key) {
    switch (key) {
    case Qt::Key_Up:
        return MetricCoord{0, 1};
    case Qt::Key_Down:
        return MetricCoord{0, -1};
    case Qt::Key_Right:
        return MetricCoord{1, 0};
    case Qt::Key_Left:
        return MetricCoord{-1, 0};
    default:
        return {};
    }
}

// Each axis is judged alone, so a corner moves the camera diagonally. With an extent of 1000,
// position 50 gives -0.35, 500 gives 0 and 950 gives 0.35.
float edgeStep(float position, float extent) {
    constexpr float step = 0.35f;
    if (position < extent * 0.1f)
        return -step;
    return position > extent * 0.9f ? step : 0;
}

} // namespace

InputDispatcher::InputDispatcher() : m_inputMode(Configuration::Instance().inputMode) {}

void InputDispatcher::setPointer(MetricCoord position) {
    m_pointer = position;
    m_pointerSeen = true;
    Q_EMIT pointerMoved();
}

// The tool gets the stored pointer position, so setPointer has to run before this.
void InputDispatcher::send(PointerCall call) {
    if (const auto tool = m_behaviour) {
        const PCBElementsHolder::Batch batch;
        std::invoke(call, *tool, toolPoint(m_pointer));
        PCBElementsHolder::Instance().notifyRender();
    }
}

void InputDispatcher::pointerDown(MetricCoord position) {
    if (!acceptsInput())
        return;
    // A second press without a release in between first takes back the earlier one.
    pointerCancel();
    setPointer(position);
    if (!isTouchInput())
        send(&BehaviourBase::MouseMove);
    // Set before the call into the tool: if the tool replaces itself there, ActivateBehaviour
    // still sees a press to cancel.
    m_pressed = true;
    send(isTouchInput() ? &BehaviourBase::TouchDown : &BehaviourBase::MouseButtonDown);
}

void InputDispatcher::pointerMove(MetricCoord position) {
    if (!acceptsInput())
        return;
    // Compared before setPointer overwrites m_pointer; afterwards every move would look
    // stationary.
    const bool stationary = position == m_pointer;
    setPointer(position);
    if (!isTouchInput())
        send(&BehaviourBase::MouseMove);
    else if (m_pressed)
        send(stationary ? &BehaviourBase::TouchStationary : &BehaviourBase::TouchMove);
}

void InputDispatcher::pointerUp(MetricCoord position) {
    // A panel drag or a change of tool cancels the press, so a release that comes after either is
    // ignored here.
    if (!m_pressed)
        return;
    const PCBElementsHolder::Batch batch;
    setPointer(position);
    send(isTouchInput() ? &BehaviourBase::TouchMove : &BehaviourBase::MouseMove);
    // The move just sent may have ended the press already, and then the release is dropped.
    // Clearing the flag before the release call keeps a tool that replaces itself there from being
    // cancelled for a finished press.
    if (!std::exchange(m_pressed, false))
        return;
    if (isTouchInput())
        BehaviourBase::hideCrossHair();
    send(isTouchInput() ? &BehaviourBase::TouchUp : &BehaviourBase::MouseButtonUp);
}

void InputDispatcher::pointerCancel() {
    // Cleared before Cancel is called, so that a nested cancel finds nothing to do.
    if (!std::exchange(m_pressed, false))
        return;
    const PCBElementsHolder::Batch batch;
    std::shared_ptr(m_behaviour)->Cancel();
    BehaviourBase::hideCrossHair();
}

void InputDispatcher::rightClick(MetricCoord position) {
    if (!acceptsInput() || isTouchInput())
        return;
    pointerMove(position);
    handleRightClick(toolPoint(position));
}

bool InputDispatcher::keyPress(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    m_modifiers = modifiers;
    return acceptsInput() && handleKey(key);
}

bool InputDispatcher::handleNavigationKey(Qt::Key key) {
    auto& camera = CameraController::Instance();
    // With a raster of 0.5, the left arrow moves the selection by (-0.5, 0); with nothing selected
    // the camera gets the plain (-1, 0).
    const auto direction = directionOf(key);
    if (key == Qt::Key_Plus)
        camera.IncrementZoom();
    else if (key == Qt::Key_Minus)
        camera.DecrementZoom();
    else if (!direction)
        return false;
    else if (EditorActionBase::currentSelection().empty())
        camera.MoveCameraCenterWithOffset(*direction);
    else
        MovementAction().ApplyForSelection(direction->multiply(PcbEditorSettings::Instance().RasterSize()));
    return true;
}

bool InputDispatcher::handleHistoryKey(Qt::Key key) {
    // The comparisons below are exact, so the keypad flag has to go or it would spoil a match.
    // Being exact, they also turn down Ctrl+Alt+Z.
    const Qt::KeyboardModifiers held = m_modifiers & ~Qt::KeypadModifier;
    const bool isUndo = key == Qt::Key_Z && held == Qt::ControlModifier;
    const bool isRedo = (key == Qt::Key_Y && held == Qt::ControlModifier) ||
                        (key == Qt::Key_Z && held == (Qt::ControlModifier | Qt::ShiftModifier));
    if (isUndo) {
        Q_EMIT undoKeyPressed();
        EditorCommands::undo();
    } else if (isRedo) {
        Q_EMIT redoKeyPressed();
        EditorCommands::redo();
    }
    return isUndo || isRedo;
}

bool InputDispatcher::dropGesture() {
    if (m_pressed) {
        pointerCancel();
        // pointerCancel asks for no render itself, unlike send and Apply.
        PCBElementsHolder::Instance().notifyRender();
        return true;
    }
    return Apply();
}

void InputDispatcher::handleCameraMovementForScreenEdges(Vector2 pixel, Vector2 viewSize) {
    CameraController::Instance().MoveCameraCenterWithOffset(
        {edgeStep(pixel.x, viewSize.x), edgeStep(pixel.y, viewSize.y)});
}

void InputDispatcher::ActivateBehaviour(std::unique_ptr<BehaviourBase> behaviour) {
    const PCBElementsHolder::Batch batch;
    // Has to come before the exchange below, since Cancel goes to the tool in m_behaviour.
    pointerCancel();
    // While the old tool deactivates, m_behaviour is already empty, so pointer events and keys
    // that arrive meanwhile reach no tool.
    if (const auto previous = std::exchange(m_behaviour, nullptr))
        previous->Deactivate();
    m_behaviour = std::move(behaviour);
    if (m_behaviour)
        m_behaviour->m_input = this;
    // Activate gets the last stored pointer position. Without a new tool send does nothing, but
    // behaviourChanged is still emitted.
    send(&BehaviourBase::Activate);
    Q_EMIT behaviourChanged();
}

bool InputDispatcher::Apply() {
    const auto tool = m_behaviour;
    const PCBElementsHolder::Batch batch;
    if (!tool || !tool->Apply())
        return false;
    PCBElementsHolder::Instance().notifyRender();
    return true;
}

void InputDispatcher::setUiElementDraggingActive(bool active) {
    if (active)
        pointerCancel();
    m_uiElementDragging = active;
}

void InputDispatcher::setApplyButtonVisible(bool visible) {
    if (std::exchange(m_applyButtonVisible, visible) != visible)
        Q_EMIT applyButtonVisibleChanged();
}

ElementPtr InputDispatcher::reportedElement() const {
    // The flag is set only for a non-null element that was in the store when it was reported, so
    // the uuid can be read here.
    return m_reportedElementIsStored ? PCBElementsHolder::Instance().FindElementByUuid(m_reportedElement->uuid)
                                     : m_reportedElement;
}

void InputDispatcher::reportElement(const ElementPtr& element) {
    m_reportedElement = element;
    m_reportedElementIsStored = element && element->isInStore();
    Q_EMIT layoutElementSelected(element);
}

void InputDispatcher::setContextToolbarPosition(std::optional<MetricCoord> position) {
    if (std::exchange(m_contextToolbar, position) != position)
        Q_EMIT contextToolbarChanged();
}

} // namespace lumetra
