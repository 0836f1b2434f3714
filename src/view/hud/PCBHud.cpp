/*
 * Connects the layout editor's buttons to the services that do the work, and holds little state of
 * its own: the exit, the panel flag and a running pull. Clicks go out to the input handler, the
 * editor commands or the dialogs. Changes come back as signals of those services, which the
 * constructor passes on so that QML reads the properties again. The getters ask the services at
 * each call and cache nothing.
 */
#include "view/hud/PCBHud.h"

#include "app/analytics/PcbAnalyticsHelper.h"
#include "app/dialogs/DialogManager.h"
#include "app/dialogs/ToastManager.h"
#include "app/window/AppShell.h"
#include "base/PcbLog.h"
#include "base/PcbResourceManager.h"
#include "editor/EditorCommands.h"
#include "editor/InputHandler.h"
#include "editor/actions/ActionManager.h"
#include "editor/autoroute/AutoRouteTester.h"
#include "editor/camera/CameraController.h"
#include "editor/groups/GroupUtility.h"
#include "editor/selection/Selector.h"
#include "export/ExportDialogs.h"
#include "sync/SmartProjectManager.h"
#include "sync/net/ClientErrors.h"
#include "view/hud/ToolButton.h"
#include "view/hud/layers/LayerDialogs.h"

namespace lumetra {
namespace {

// Whatever is not touch counts as the mouse.
bool isMouseInput() {
    return !InputHandler::Instance().isTouchInput();
}

void showUnderDevelopment() {
    ToastManager::Instance().show(uiText("editor_under_development"));
}

QString pullOutcome(qsizetype received) {
    // The number is a difference of two sizes, so it can be negative, which also reads as up to
    // date. A single edit has a text of its own that takes no number.
    if (received <= 0)
        return uiText("editor_pull_up_to_date");
    return received == 1 ? uiText("editor_pull_received_one") : uiText("editor_pull_received", received);
}

} // namespace

PCBHud::PCBHud(QObject* parent) : QObject(parent) {
    PcbLog::d("PCBHud", "#### Start");
    const auto* input = &InputHandler::Instance();
    connect(input, &InputHandler::behaviourChanged, this, &PCBHud::activeToolChanged);
    connect(input, &InputHandler::applyButtonVisibleChanged, this, &PCBHud::applyButtonVisibleChanged);
    connect(input, &InputHandler::backRequested, this, &PCBHud::closePanelsIfNeeded);
    // Only logs the key press. With `this` as its context the connection ends with the HUD.
    connect(input, &InputHandler::undoKeyPressed, this, [] { PcbAnalyticsHelper::logUndoBtnClicked(); });
    connect(input, &InputHandler::redoKeyPressed, this, [] { PcbAnalyticsHelper::logRedoBtnClicked(); });
    // A press by Escape is left out here. The `backRequested` of the input handler reaches the
    // same method through its own connection.
    connect(&AppShell::Instance(), &AppShell::backPressed, this, [this](bool byEscape) {
        if (!byEscape)
            closePanelsIfNeeded();
    });

    connect(&ActionManager::Instance(), &ActionManager::historyChanged, this, &PCBHud::historyChanged);
    // The end of a synchronisation counts as a change of the history, and through the last
    // connection below it also makes QML read `canGroup` and `canUngroup` again.
    connect(&SmartProjectManager::Instance(), &SmartProjectManager::syncFinished, this, &PCBHud::historyChanged);
    connect(&SmartProjectManager::Instance(), &SmartProjectManager::projectChanged, this, &PCBHud::projectChanged);
    connect(&Selector::Instance(), &Selector::selectionChanged, this, &PCBHud::selectionChanged);
    // Grouping changes what the selection is made of, but not which elements are in it.
    connect(this, &PCBHud::historyChanged, this, &PCBHud::selectionChanged);
    PcbAnalyticsHelper::logLayoutEditorStart();
}

QString PCBHud::activeTool() {
    const EditorMode mode = PcbEditorSettings::Instance().ActiveMode();
    // With a mouse the selecting mode lights up the view button, the counterpart of the swap in
    // `describeTool`: SELECT gives "bt_zoom" there and "bt_select" with touch. A mode without a
    // button gives an empty name.
    const ToolButton* button = ToolButton::of(mode == EditorMode::SELECT && isMouseInput() ? EditorMode::VIEW : mode);
    return button ? button->name : "";
}

bool PCBHud::isApplyButtonVisible() {
    return InputHandler::Instance().isApplyButtonVisible();
}

bool PCBHud::canGroup() {
    return Selector::Instance().canBeGrouped();
}

bool PCBHud::canUngroup() {
    return Selector::Instance().canBeUngrouped();
}

bool PCBHud::canPull() {
    return SmartProjectManager::Instance().project() != nullptr;
}

QVariantMap PCBHud::describeTool(const QString& name) const {
    const ToolButton* button = ToolButton::named(name);
    // An unknown name still gets its three keys, with empty texts, so a binding in QML finds
    // strings and not undefined values.
    if (!button)
        return {{"icon", ""}, {"label", ""}, {"hint", ""}};
    // Only the description changes, not the button's name: with a mouse "bt_zoom" gets the icon
    // "select" and the texts "bt_select_label" and "bt_select_hint". The result is used without a
    // check, so the table must keep its entry for SELECT.
    if (button->mode == EditorMode::VIEW && isMouseInput())
        button = ToolButton::of(EditorMode::SELECT);
    // A `QByteArray`, as two plain C strings cannot be joined with `+`.
    const QByteArray id = button->name;
    return {{"icon", button->icon}, {"label", uiText(id + "_label")}, {"hint", uiText(id + "_hint")}};
}

void PCBHud::onToolClicked(const QString& name) {
    if (const ToolButton* button = ToolButton::named(name)) {
        // Some tools have no event, and calling an empty optional's content would be undefined. An
        // unknown name does nothing at all.
        if (button->logClick)
            (*button->logClick)();
        InputHandler::Instance().chooseTool(button->mode);
    }
}

void PCBHud::onApplyBtnClicked() {
    PcbAnalyticsHelper::logApplyBtnClicked();
    InputHandler::Instance().Apply();
}

void PCBHud::onActionDeleteButtonClicked() {
    // The event goes out with every click, whatever the command then does. The other selection
    // actions below keep this order, except for the back button, which logs nothing.
    PcbAnalyticsHelper::logDeleteSelectedBtnClicked();
    EditorCommands::deleteSelection();
}

void PCBHud::onActionDuplicateButtonClicked() {
    PcbAnalyticsHelper::logDuplicateSelectedBtnClicked();
    EditorCommands::duplicateSelection();
}

void PCBHud::onActionRotateButtonClicked() {
    PcbAnalyticsHelper::logRotateSelectedBtnClicked();
    EditorCommands::rotateSelection();
}

void PCBHud::onActionSnaptoGridButtonClicked() {
    PcbAnalyticsHelper::logSnaptoGridSelectedBtnClicked();
    EditorCommands::snapSelectionToGrid();
}

void PCBHud::onActionMirrorHorizontalButtonClicked() {
    PcbAnalyticsHelper::logMirrorHorizontalSelectedBtnClicked();
    EditorCommands::mirrorSelectionHorizontally();
}

void PCBHud::onActionMirrorVerticalButtonClicked() {
    PcbAnalyticsHelper::logMirrorVerticalSelectedBtnClicked();
    EditorCommands::mirrorSelectionVertically();
}

void PCBHud::onActionGroupButtonClicked() {
    PcbAnalyticsHelper::logGroupSelectedBtnClicked();
    GroupUtility::group();
}

void PCBHud::onActionUngroupButtonClicked() {
    PcbAnalyticsHelper::logUnGroupSelectedBtnClicked();
    GroupUtility::ungroup();
}

void PCBHud::onActionBackButtonClicked() {
    Selector::Instance().DeselectAll();
}

void PCBHud::onMacroBtnClicked() {
    PcbAnalyticsHelper::logMacroBtnClicked();
    DialogManager::Instance().ShowMacroDialog();
}

void PCBHud::onSaveMacroButtonClicked() {
    PcbAnalyticsHelper::logSaveMacroBtnClicked();
    showUnderDevelopment();
}

void PCBHud::onConnectivityBtnClicked() {
    PcbAnalyticsHelper::logConnectionBtnClicked();
    showUnderDevelopment();
}

void PCBHud::onActionDRCButtonClicked() {
    showUnderDevelopment();
}

void PCBHud::onAutoRouteBtnClicked() {
    AutoRouteTester::test();
}

void PCBHud::onExportButtonClicked() {
    PcbAnalyticsHelper::logExportOpenerBtnClicked();
}

void PCBHud::onExportToGbrButtonClicked() {
    PcbAnalyticsHelper::logGBRExportBtnClicked();
    // Comes before the dialog, so that work still pending in the active tool is committed by the
    // time the user can start the export. The two other exports do the same.
    InputHandler::Instance().commitPendingWork();
    ExportDialogs::ShowGerberExportDialog(this);
}

void PCBHud::onExportToPdfButtonClicked() {
    PcbAnalyticsHelper::logPdfExportBtnClicked();
    InputHandler::Instance().commitPendingWork();
    ExportDialogs::ShowPdfExportDialog(this);
}

void PCBHud::onExportToImgButtonClicked() {
    PcbAnalyticsHelper::logIMGExportBtnClicked();
    InputHandler::Instance().commitPendingWork();
    ExportDialogs::ShowImageExportDialog(this);
}

void PCBHud::openLayerSelector() {
    DialogManager::Instance().show<DialogLayerSelector>(this);
}

void PCBHud::openComplexityManager() {
    DialogManager::Instance().show<DialogComplexityManager>(this);
}

void PCBHud::onCenterCameraClicked() {
    CameraUtil::jumpToBoardCenterAndZoomToFit();
}

/// Whatever synchronisation ends next answers the click, as a request is dropped while another one runs. The history
/// only grows by what came from elsewhere: an own edit that comes back takes the place it already has.
void PCBHud::onPullClicked() {
    SmartProjectManager& projects = SmartProjectManager::Instance();
    if (!canPull())
        return;
    // While `m_pull` is set a click is still waiting for its answer. A further click then adds no
    // second listener, which would show the toast twice, and keeps the first count.
    if (!m_pull) {
        m_pull = std::make_unique<QObject>();
        m_pullFailure.clear();
        // Counted before the request and captured by value: with 12 snippets now and 15 at the
        // end, the toast reports 3.
        const qsizetype known = projects.container().snippets().size();
        // Only stores the text. The toast waits for `syncFinished`, so a failure has to be
        // reported before that signal to show up in it.
        connect(&projects, &SmartProjectManager::syncFailed, m_pull.get(),
                [this](qint64 code, const QString& text) { m_pullFailure = ClientErrors::describe(code, text); });
        connect(&projects, &SmartProjectManager::syncFinished, m_pull.get(), [this, &projects, known] {
            ToastManager::Instance().show(m_pullFailure.isEmpty()
                                              ? pullOutcome(projects.container().snippets().size() - known)
                                              : uiText("editor_pull_failed", m_pullFailure));
            // This lambda runs on a connection whose context is `m_pull`, so the object is not
            // destroyed on the spot but once control is back in the event loop. Releasing it
            // empties the pointer at once, and the next click can start a new pull.
            m_pull.release()->deleteLater();
        });
    }
    // Asked for last, so that the listeners are in place however soon the synchronisation ends.
    projects.syncProjectNow();
}

bool PCBHud::closePanelsIfNeeded() {
    // The press is only held back here; nothing gets closed. `m_panelOpen` is as current as the
    // scene keeps it, while dialogs are looked up at each press.
    if (m_panelOpen || DialogManager::Instance().hasOpenDialog())
        return true;
    m_exit.onBackPressed();
    return false;
}

} // namespace lumetra
