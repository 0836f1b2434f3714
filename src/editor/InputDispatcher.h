#pragma once

#include "editor/tools/BehaviourBase.h"
#include "platform/Configuration.h"

#include <QObject>

#include <memory>

namespace lumetra {

/// Takes pointer and key events to the one active tool; the part of input handling that both editors share.
///
/// The view reports its pointer, the mouse or the first finger, in unsnapped millimetres. The input mode, not the
/// device, decides whether the tool gets mouse or touch calls. The view reports no press on a control and no key that
/// a text field takes, but once it has reported a press it reports the moves and the release wherever they happen.
class InputDispatcher : public QObject {
    Q_OBJECT

public:
    void pointerDown(MetricCoord position);
    /// Also without a press, for a hovering mouse.
    void pointerMove(MetricCoord position);
    void pointerUp(MetricCoord position);
    /// The press ends without a release; the tool takes back what it has done since the press.
    void pointerCancel();
    void rightClick(MetricCoord position);

    /// False for a key that means nothing here.
    bool keyPress(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    /// Call this with the modifiers of every pointer event and key release too: a release may go to another window.
    void setModifiers(Qt::KeyboardModifiers modifiers) { m_modifiers = modifiers; }

    /// Deactivates the current tool, then activates this one. Null leaves no tool.
    void ActivateBehaviour(std::unique_ptr<BehaviourBase> behaviour);
    BehaviourBase* ActiveBehaviour() const { return m_behaviour.get(); }
    /// Offers a button or key to the tool. True when it used it to finish its work; the caller then stops.
    bool Apply();

    /// Moves the camera one step when `pixel` (y upwards) is in the outer tenth of a view of that size.
    static void handleCameraMovementForScreenEdges(Vector2 pixel, Vector2 viewSize);

    InputMode inputMode() const { return m_inputMode; }
    /// Takes effect properly with the next tool.
    void setInputMode(InputMode mode) { m_inputMode = mode; }
    bool isTouchInput() const { return m_inputMode == InputMode::Touch; }

    bool IsCtrlPressed() const { return m_modifiers.testFlag(Qt::ControlModifier); }
    /// Ctrl, Alt or Meta is held: a key then runs only an action bound to that combination, never its own.
    bool isCommandHeld() const {
        return bool(m_modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    }
    bool isAltOrMetaHeld() const { return bool(m_modifiers & (Qt::AltModifier | Qt::MetaModifier)); }
    bool IsShiftPressed() const { return m_modifiers.testFlag(Qt::ShiftModifier); }
    bool IsStickyModeActive() const { return IsCtrlPressed(); }
    bool IsFreeHandModeActive() const { return IsShiftPressed(); }
    /// Where the pointer was last seen, unsnapped; the origin until it has been seen.
    MetricCoord pointerPosition() const { return m_pointer; }
    /// False until the view has reported the pointer once: a mouse that has not been over the board yet.
    bool hasSeenPointer() const { return m_pointerSeen; }

    /// While a panel is being dragged no input is dispatched.
    bool IsUiElementDraggingActive() const { return m_uiElementDragging; }
    void setUiElementDraggingActive(bool active);

    // What the tools tell the screen. The values are kept for panels that are made after the tool.

    bool isApplyButtonVisible() const { return m_applyButtonVisible; }
    void setApplyButtonVisible(bool visible);
    /// The preview of a placement tool or the element that was picked; null for none. Follows a stored element
    /// through undo and synchronisation.
    ElementPtr reportedElement() const;
    void reportElement(const ElementPtr& element);
    /// Nothing while the context toolbar is hidden.
    std::optional<MetricCoord> contextToolbarPosition() const { return m_contextToolbar; }
    void setContextToolbarPosition(std::optional<MetricCoord> position);

Q_SIGNALS:
    void behaviourChanged();
    /// For the analytics of the undo and redo keys.
    void undoKeyPressed();
    void redoKeyPressed();
    void pointerMoved();
    void applyButtonVisibleChanged();
    /// A tool reported the element that it works on, or null. Edits of a preview go into what the tool places.
    void layoutElementSelected(const lumetra::ElementPtr& element);
    void contextToolbarChanged();

protected:
    InputDispatcher();

    /// The point that the tool gets for a pointer position.
    virtual MetricCoord toolPoint(MetricCoord position) const { return position; }
    /// The pointer has been moved to `point` already.
    virtual void handleRightClick(MetricCoord point) = 0;
    virtual bool handleKey(Qt::Key key) = 0;

    /// The zoom keys, and the arrows: they move the selection by one raster step or, without one, the camera.
    static bool handleNavigationKey(Qt::Key key);
    /// Ctrl+Z undoes the project's last edit; Ctrl+Y and Ctrl+Shift+Z redo it.
    bool handleHistoryKey(Qt::Key key);
    /// What Escape drops first: a press in progress, which the tool takes back, or else the work that the tool has
    /// under way, which it finishes. False when there was neither.
    bool dropGesture();

private:
    using PointerCall = void (BehaviourBase::*)(MetricCoord);

    bool acceptsInput() const { return m_behaviour && !m_uiElementDragging; }
    void setPointer(MetricCoord position);
    void send(PointerCall call);

    /// Shared with each call into the tool, which may cause its own replacement.
    std::shared_ptr<BehaviourBase> m_behaviour;
    InputMode m_inputMode;
    Qt::KeyboardModifiers m_modifiers;
    MetricCoord m_pointer;
    bool m_pointerSeen = false;
    bool m_pressed = false;
    bool m_uiElementDragging = false;

    bool m_applyButtonVisible = false;
    ElementPtr m_reportedElement;
    bool m_reportedElementIsStored = false;
    std::optional<MetricCoord> m_contextToolbar;
};

} // namespace lumetra
