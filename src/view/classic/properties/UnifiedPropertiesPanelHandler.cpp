/*
 * Decides which kind of element the rows are set up for and keeps their values current. A change
 * of settings, selection or project first goes through that choice and then through a refresh,
 * while a render request only refreshes. The handler holds one panel at a time and replaces it
 * when the wanted kind differs. Apply and raster requests go to that panel and do nothing without
 * it.
 */
#include "view/classic/properties/UnifiedPropertiesPanelHandler.h"

#include "base/PcbResourceManager.h"
#include "editor/InputHandler.h"
#include "editor/actions/ActionManager.h"
#include "editor/selection/Selector.h"
#include "model/store/PCBElementsHolder.h"
#include "sync/SmartProjectManager.h"
#include "view/classic/properties/PropertiesPanelBase.h"

namespace lumetra {
namespace {

struct Setup {
    EditorMode mode;
    ElementKind kind;
    const char* label;
    /// A selected element of the kind calls for it too.
    bool followsSelection = true;
};

/// Of several selected kinds, the first here counts.
constexpr Setup SETUPS[] = {
    {EditorMode::TROUGHHOLE, ElementKind::Pad, "panel_pad"},
    {EditorMode::SMDPAD, ElementKind::SMDPad, "panel_smd_pad"},
    {EditorMode::TRACK, ElementKind::Track, "panel_track"},
    {EditorMode::ARC, ElementKind::Arc, "panel_arc"},
    {EditorMode::TEXT, ElementKind::Text, "panel_text"},
    {EditorMode::FILLED_ARC, ElementKind::FilledArc, "panel_filled_arc"},
    {EditorMode::CIRCLE, ElementKind::Circle, "panel_circle"},
    {EditorMode::FILLED_CIRCLE, ElementKind::FilledCircle, "panel_filled_circle"},
    {EditorMode::RECTANGLE, ElementKind::Rectangle, "panel_track", false},
    {EditorMode::FILLED_RECTANGLE, ElementKind::FilledRectangle, "panel_track", false},
    {EditorMode::POLYGON, ElementKind::Polygon, "panel_track", false},
    {EditorMode::BOARD, ElementKind::Board, "panel_board", false},
};

// A drawing mode picks its own entry, whatever is selected. In select mode the order of the table
// decides: with a text and a pad selected, the pad's entry is found first. Null means that nothing
// matches, as when only a rectangle is selected.
const Setup* wantedSetup() {
    const EditorMode mode = PcbEditorSettings::Instance().ActiveMode();
    const ElementList& selected = Selector::Instance().SelectedList();
    const auto* setup = std::ranges::find_if(SETUPS, [&](const Setup& each) {
        if (mode != EditorMode::SELECT)
            return each.mode == mode;
        return each.followsSelection && std::ranges::find(selected, each.kind, &PCBElement::kind) != selected.end();
    });
    return setup == std::end(SETUPS) ? nullptr : setup;
}

/// Below the middle of the right edge, where the open rows of the floating menu do not reach it on a phone.
constexpr qreal START_HEIGHT = 0.62;

} // namespace

UnifiedPropertiesPanelHandler::UnifiedPropertiesPanelHandler(QObject* parent)
    : UnifiedDraggablePanel(InputHandler::Instance(), parent, {Qt::RightEdge, {1, 0.5}, {1, START_HEIGHT}}) {
    const auto activate = &UnifiedPropertiesPanelHandler::activatePanelAndRefresh;
    connect(&PcbEditorSettings::Instance(), &PcbEditorSettings::changed, this, activate);
    connect(&Selector::Instance(), &Selector::selectionChanged, this, activate);
    connect(&SmartProjectManager::Instance(), &SmartProjectManager::projectChanged, this, activate);
    connect(&PCBElementsHolder::Instance(), &PCBElementsHolder::renderRequested, this,
            &UnifiedPropertiesPanelHandler::refreshRows);
    // The signals report only later changes, so the first state is taken here. A virtual call in a
    // constructor does not reach a derived class, so hidesWithoutKind() is true in this call and
    // the panel starts inactive if no kind is wanted.
    activatePanelAndRefresh();
}

void UnifiedPropertiesPanelHandler::activatePanelAndRefresh() {
    const bool mayEdit = ActionManager::mayEdit();
    if (const Setup* setup = mayEdit ? wantedSetup() : nullptr) {
        setpanelActiveForType(setup->kind, setup->label);
    } else if (!mayEdit || hidesWithoutKind()) {
        // A user who may not edit loses the panel even if hidesWithoutKind() is false. Otherwise
        // such a handler keeps its last panel, and the refresh below goes on updating it.
        m_panel.reset();
        setActive(false);
    }
    refreshRows();
}

void UnifiedPropertiesPanelHandler::setpanelActiveForType(ElementKind kind, const char* label) {
    // With the kind unchanged the panel stays, so the rows are not taken over again; the refresh
    // that follows brings in the values of a newly selected element.
    if (m_panel && m_panel->kind() == kind)
        return;
    m_panel = PropertiesPanelBase::create(kind, *m_rows);
    m_panel->enablePanel();
    setSidebarLabel(uiText(label));
    setActive(true);
}

void UnifiedPropertiesPanelHandler::refreshRows() {
    if (m_panel)
        m_panel->applyDataForPanel();
}

void UnifiedPropertiesPanelHandler::onApplyButtonPressed() {
    if (m_panel)
        m_panel->onApplyButtonPressed();
}

void UnifiedPropertiesPanelHandler::scaleRaster(float factor) {
    // The cast gives null for any other kind and for no panel, so the raster buttons act only
    // while the board is being edited.
    if (auto* board = dynamic_cast<PropertiesPanel_Board*>(m_panel.get()))
        board->scaleRaster(factor);
}

} // namespace lumetra
