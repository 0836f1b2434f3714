/*
 * Chooses the layout editor's tool from the editor mode and maps its keys to commands. A table
 * gives each mode its tool and tells whether a reader may use it; usableMode checks a wanted mode
 * against it and falls back to SELECT. The mode itself lives in PcbEditorSettings, while
 * m_toolMode remembers which mode the running tool was made for. followMode compares the two
 * whenever the settings or the project change, and activates a new tool when they differ or the
 * mode is no longer allowed.
 */
#include "editor/InputHandler.h"

#include "editor/EditorCommands.h"
#include "editor/actions/ActionManager.h"
#include "editor/actions/DeleteAction.h"
#include "editor/selection/Selector.h"
#include "editor/tools/ArcPlacemenetBehaviour.h"
#include "editor/tools/CirclePlacementBehaviour.h"
#include "editor/tools/ConnectionHandlingBehaviour.h"
#include "editor/tools/PointPlacementBehaviour.h"
#include "editor/tools/PolygonPlacementBehaviour.h"
#include "editor/tools/RectanglePlacementBehaviour.h"
#include "editor/tools/RulerBehaviour.h"
#include "editor/tools/SelectionBehaviour.h"
#include "editor/tools/TrackPlacementBehaviour.h"
#include "editor/tools/ViewModeBehaviour.h"
#include "sync/SmartProjectManager.h"
#include "sync/UnsentEditsGuard.h"

namespace lumetra {
namespace {

struct ToolOfMode {
    EditorMode mode;
    std::unique_ptr<BehaviourBase> (*make)();
    // Left false, the mode needs edit rights.
    bool isForReaders = false;
};

// Gives every tool class a maker of the same signature, so that the table can hold plain function
// pointers.
template <typename Tool>
std::unique_ptr<BehaviourBase> make() {
    return std::make_unique<Tool>();
}

// BOARD and SELECT share a tool class, but only SELECT is open to readers. SELECT has to keep its
// row: it is the fallback of usableMode, and activateMode uses the row it finds without a test.
constexpr ToolOfMode TOOLS[] = {
    {EditorMode::TROUGHHOLE, make<PadPlacementBehaviour>},
    {EditorMode::SMDPAD, make<SMDPadPlacementBehaviour>},
    {EditorMode::TRACK, make<TrackPlacementBehaviour>},
    {EditorMode::ARC, make<ArcPlacemenetBehaviour>},
    {EditorMode::CIRCLE, make<CirclePlacementBehaviour>},
    {EditorMode::FILLED_ARC, make<FilledArcPlacemenetBehaviour>},
    {EditorMode::FILLED_CIRCLE, make<FilledCirclePlacementBehaviour>},
    {EditorMode::RECTANGLE, make<RectanglePlacementBehaviour>},
    {EditorMode::FILLED_RECTANGLE, make<FilledRectanglePlacementBehaviour>},
    {EditorMode::POLYGON, make<PolygonPlacementBehaviour>},
    {EditorMode::TEXT, make<TextPlacementBehaviour>},
    {EditorMode::CONNECTION, make<ConnectionHandlingBehaviour>},
    {EditorMode::BOARD, make<SelectionBehaviour>},
    {EditorMode::SELECT, make<SelectionBehaviour>, true},
    {EditorMode::VIEW, make<ViewModeBehaviour>, true},
    {EditorMode::RULER, make<RulerBehaviour>, true},
};

const ToolOfMode* toolOf(EditorMode mode) {
    const auto* tool = std::ranges::find(TOOLS, mode, &ToolOfMode::mode);
    return tool == std::end(TOOLS) ? nullptr : tool;
}

} // namespace

InputHandler::InputHandler() {
    connect(&PcbEditorSettings::Instance(), &PcbEditorSettings::changed, this, &InputHandler::followMode);
    // Another project can bring other edit rights, so the current mode is checked again.
    connect(&SmartProjectManager::Instance(), &SmartProjectManager::projectChanged, this, &InputHandler::followMode);
    connect(&UnsentEditsGuard::Instance(), &UnsentEditsGuard::aboutToLeave, this, &InputHandler::commitPendingWork);
    connect(&Selector::Instance(), &Selector::selectionChanged, this, [this] {
        if (!Selector::Instance().isAnyItemSelected())
            setContextToolbarPosition({});
    });
}

void InputHandler::start() {
    ActionManager::Instance().lastStartedEditor = EditorType::LAYOUT_EDITOR;
    activateMode(PcbEditorSettings::Instance().ActiveMode());
}

void InputHandler::stop() {
    // Reset first, so that followMode stays idle if the mode changes while the old tool
    // deactivates.
    m_toolMode.reset();
    ActivateBehaviour(nullptr);
}

void InputHandler::chooseTool(EditorMode mode) {
    if (!Apply())
        activateMode(mode);
}

void InputHandler::activateMode(EditorMode mode) {
    const EditorMode usable = usableMode(mode);
    // Set before the settings, so that a change signal raised by the next call finds both modes
    // equal in followMode and does not activate a second tool.
    m_toolMode = usable;
    PcbEditorSettings::Instance().setActiveMode(usable);
    ActivateBehaviour(toolOf(usable)->make());
}

EditorMode InputHandler::usableMode(EditorMode wanted) const {
    const ToolOfMode* tool = toolOf(wanted);
    // For a reader TRACK turns into SELECT while RULER stays. VIEW turns into SELECT for everyone
    // unless the input mode is touch.
    const bool isUsable =
        tool && (tool->isForReaders || ActionManager::mayEdit()) && (wanted != EditorMode::VIEW || isTouchInput());
    return isUsable ? wanted : EditorMode::SELECT;
}

void InputHandler::followMode() {
    const EditorMode mode = PcbEditorSettings::Instance().ActiveMode();
    // The second test catches a mode that has not changed but is no longer allowed, such as TRACK
    // once the project is read-only. activateMode stores a usable mode, so this settles after one
    // round.
    if (m_toolMode && (mode != m_toolMode || mode != usableMode(mode)))
        activateMode(mode);
}

void InputHandler::commitPendingWork() {
    ActionManager::Instance().finishLiveEdit();
    if (BehaviourBase* tool = ActiveBehaviour())
        tool->commitPendingWork();
}

MetricCoord InputHandler::toolPoint(MetricCoord position) const {
    // These modes get the exact point, since rounding could move it off an element that lies
    // between raster points. The others snap unless Shift is held, BOARD included, although it
    // shares its tool class with SELECT.
    const EditorMode mode = PcbEditorSettings::Instance().ActiveMode();
    const bool pointsAtThings =
        mode == EditorMode::SELECT || mode == EditorMode::CONNECTION || mode == EditorMode::VIEW;
    return pointsAtThings || IsFreeHandModeActive() ? position : position.toRaster();
}

bool InputHandler::returnToSelection() {
    if (Apply())
        return false;
    activateMode(EditorMode::SELECT);
    return true;
}

void InputHandler::handleRightClick(MetricCoord) {
    returnToSelection();
}

bool InputHandler::handleKey(Qt::Key key) {
    // Returns at once, so that Ctrl+V, for example, does not fall through to the mirror key below.
    if (isCommandHeld())
        return handleShortcut(key);
    switch (key) {
    case Qt::Key_Escape:
        cancelStep();
        return true;
    case Qt::Key_Back:
        if (!cancelStep())
            Q_EMIT backRequested();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        returnToSelection();
        return true;
    case Qt::Key_V:
        EditorCommands::mirrorSelectionVertically();
        return true;
    case Qt::Key_H:
        EditorCommands::mirrorSelectionHorizontally();
        return true;
    case Qt::Key_Delete:
        DeleteAction().ApplyForSelection();
        return true;
    default:
        // Shift alone does not count as a command, so its shortcuts arrive here: Shift+R rotates,
        // while plain R is reported as unused. Shift+V and Shift+H have already mirrored above.
        return handleNavigationKey(key) || (IsShiftPressed() && handleShortcut(key));
    }
}

// Each call drops one layer. If the active tool has work that its Apply finishes, the first Escape
// ends that work, the next one returns to SELECT, and a further one clears the selection.
bool InputHandler::cancelStep() {
    if (dropGesture())
        return true;
    if (m_toolMode != EditorMode::SELECT) {
        activateMode(EditorMode::SELECT);
        return true;
    }
    Selector& selector = Selector::Instance();
    if (!selector.isAnyItemSelected())
        return false;
    selector.DeselectAll();
    return true;
}

bool InputHandler::handleShortcut(Qt::Key key) {
    // Runs before the Alt and Meta test because it compares the modifiers exactly by itself.
    if (handleHistoryKey(key))
        return true;
    // Ctrl or Shift alone; Alt and Meta combinations are not ours.
    if (isAltOrMetaHeld())
        return false;
    if (key == Qt::Key_A) {
        // When the tool uses the key to finish its work, nothing gets selected, yet the key counts
        // as handled.
        if (returnToSelection())
            Selector::Instance().SelectAll();
    } else if (key == Qt::Key_D) {
        EditorCommands::duplicateSelection();
    } else if (key == Qt::Key_S) {
        EditorCommands::snapSelectionToGrid();
    } else if (key == Qt::Key_R) {
        EditorCommands::rotateSelection();
    } else {
        return false;
    }
    return true;
}

} // namespace lumetra
