/*
 * Gathers what the editors' controls show from the project, the login, the network and the queue
 * of unsent edits, and turns the signals of these into its own. Names, users and texts are worked
 * out when read. What it keeps is the hold on the open project's edits, their number and a timer.
 * followQueue() derives the number, and a change of it leads on to followPause(), which runs the
 * timer and announces the text.
 */
#include "view/hud/EditorSession.h"

#include "app/analytics/PcbAnalyticsHelper.h"
#include "base/PcbResourceManager.h"
#include "editor/EditorCommands.h"
#include "editor/InputHandler.h"
#include "editor/actions/ActionManager.h"
#include "editor/undo/UndoRedoManager.h"
#include "sync/OnlineItem.h"
#include "sync/PcbNetworkManager.h"
#include "sync/PushableContainer.h"
#include "sync/SmartProjectManager.h"
#include "sync/session/AutoLogin.h"
#include "sync/session/LoginDataHolder.h"

namespace lumetra {

EditorSession::EditorSession(QObject* parent) : QObject(parent) {
    const auto* projects = &SmartProjectManager::Instance();
    connect(projects, &SmartProjectManager::projectChanged, this, &EditorSession::projectChanged);
    // The name depends on the login too: with no project open, a special user sees the offline
    // title.
    connect(&LoginDataHolder::Instance(), &LoginDataHolder::userChanged, this, &EditorSession::projectChanged);
    connect(projects, &SmartProjectManager::onlineStateListChanged, this, &EditorSession::onlineUsersChanged);
    connect(this, &EditorSession::projectChanged, this, &EditorSession::onlineUsersChanged);
    // A reader may neither undo nor redo.
    connect(this, &EditorSession::projectChanged, this, &EditorSession::historyChanged);
    connect(&ActionManager::Instance(), &ActionManager::historyChanged, this, &EditorSession::historyChanged);
    connect(projects, &SmartProjectManager::syncFinished, this, &EditorSession::historyChanged);
    connect(&PcbNetworkManager::Instance(), &PcbNetworkManager::onlineValueChanged, this,
            &EditorSession::presenceKnownChanged);
    // Each entry's text and `known` flag depend on whether presence is known, so the list must be
    // read again with it.
    connect(this, &EditorSession::presenceKnownChanged, this, &EditorSession::onlineUsersChanged);
    connect(&PushableContainer::Instance(), &PushableContainer::changed, this, &EditorSession::followQueue);
    connect(projects, &SmartProjectManager::projectChanged, this, [this] {
        // The hold belongs to the project that was open before. Unless it is cleared ahead of the
        // count, edits of the new project that are merely on their way would show as waiting.
        m_held = false;
        followQueue();
    });
    connect(this, &EditorSession::waitingEditsChanged, this, &EditorSession::followPause);
    connect(&AutoLogin::Instance(), &AutoLogin::pauseChanged, this, &EditorSession::followPause);
    m_countdown.setInterval(std::chrono::seconds(1));
    connect(&m_countdown, &QTimer::timeout, this, &EditorSession::waitingEditsTextChanged);
    // Takes in edits that are already queued. It comes after the connections so that a number
    // found now also reaches followPause().
    followQueue();
}

void EditorSession::followPause() {
    // Only a text with the remaining pause in it changes by itself, so the timer runs just while
    // edits wait and sign-ins are paused. The notice below is sent in either case, since the
    // number of edits or the end of the pause alters the text as well.
    if (m_waitingEdits > 0 && AutoLogin::Instance().isPausedByGuesses())
        m_countdown.start();
    else
        m_countdown.stop();
    Q_EMIT waitingEditsTextChanged();
}

/// The edits count as waiting from the moment that the queue is held, because one could not be sent, until the last of
/// the open project has arrived. So a push that merely takes its time shows nothing, and the count goes down as the
/// edits go out once the server is back.
void EditorSession::followQueue() {
    const auto& queue = PushableContainer::Instance();
    const ProjectMeta* project = SmartProjectManager::Instance().project();
    // The queue may hold edits of several projects, and only those of the open one count. With no
    // project the number is 0, which also ends the hold.
    const int ofProject =
        project ? int(std::ranges::count(queue.pool(), project->uuid, &PushableSnippet::projectUuid)) : 0;
    // With three edits queued and the queue not held, 0 are shown. Once it is held, 3 are shown;
    // when it is released and one edit has gone out, the earlier hold persists and 2 are shown. At
    // 0 the hold ends, so the next edit starts as merely on its way.
    m_held = ofProject > 0 && (m_held || queue.isHeld());
    const int waiting = m_held ? ofProject : 0;
    // Stores the new number and signals only if it differs, so queue changes that leave it the
    // same stay silent.
    if (std::exchange(m_waitingEdits, waiting) != waiting)
        Q_EMIT waitingEditsChanged();
}

QString EditorSession::projectName() {
    if (const ProjectMeta* project = SmartProjectManager::Instance().project())
        return project->name;
    return LoginDataHolder::Instance().isSpecialUserLogin() ? uiText("editor_offline_title") : QString();
}

QVariantList EditorSession::onlineUsers() {
    QVariantList users;
    const bool presenceKnown = isPresenceKnown();
    for (const OnlineItem& item : OnlineItem::buildList()) {
        // The list is the last that the server sent; while it cannot be reached, the others may have gone.
        const bool known = item.isYou || presenceKnown;
        // An entry may come without a user, and its name is then empty.
        users << QVariantMap{{"name", item.user ? item.user->name : QString()},
                             {"text", known ? item.getItemText() : uiText("online_unknown", item.getItemText())},
                             {"imageUuid", item.imageUuid},
                             {"isYou", item.isYou},
                             {"known", known}};
    }
    return users;
}

QString EditorSession::waitingEditsText() const {
    const QString kept = m_waitingEdits == 1 ? uiText("sync_kept_one") : uiText("sync_kept", m_waitingEdits);
    // This is the condition under which followPause() runs the timer. The two must stay alike, or
    // the remaining time would be shown without counting down.
    if (const auto& autoLogin = AutoLogin::Instance(); m_waitingEdits > 0 && autoLogin.isPausedByGuesses())
        return kept + ' ' + autoLogin.guessPauseText() + ' ' + uiText("signin_paused_advice");
    return kept;
}

bool EditorSession::isPresenceKnown() {
    return PcbNetworkManager::Instance().isOnline();
}

bool EditorSession::isTouchInput() {
    return InputHandler::Instance().isTouchInput();
}

bool EditorSession::canUndo() {
    return UndoRedoManager::canUndo();
}

bool EditorSession::canRedo() {
    return UndoRedoManager::canRedo();
}

void EditorSession::undo() {
    PcbAnalyticsHelper::logUndoBtnClicked();
    EditorCommands::undo();
}

void EditorSession::redo() {
    PcbAnalyticsHelper::logRedoBtnClicked();
    EditorCommands::redo();
}

} // namespace lumetra
