#include "view/hud/EditorSession.h"

#include "app/analytics/PcbAnalyticsHelper.h"
#include "base/PcbResourceManager.h"
#include "editor/EditorCommands.h"
#include "editor/InputHandler.h"
#include "editor/actions/ActionManager.h"
#include "editor/undo/UndoRedoManager.h"
#include "sync/OnlineItem.h"
#include "sync/SmartProjectManager.h"
#include "sync/session/LoginDataHolder.h"

namespace lumetra {

EditorSession::EditorSession(QObject* parent) : QObject(parent) {
    const auto* projects = &SmartProjectManager::Instance();
    connect(projects, &SmartProjectManager::projectChanged, this, &EditorSession::projectChanged);
    connect(&LoginDataHolder::Instance(), &LoginDataHolder::userChanged, this, &EditorSession::projectChanged);
    connect(projects, &SmartProjectManager::onlineStateListChanged, this, &EditorSession::onlineUsersChanged);
    connect(this, &EditorSession::projectChanged, this, &EditorSession::onlineUsersChanged);
    // A reader may neither undo nor redo.
    connect(this, &EditorSession::projectChanged, this, &EditorSession::historyChanged);
    connect(&ActionManager::Instance(), &ActionManager::historyChanged, this, &EditorSession::historyChanged);
    connect(projects, &SmartProjectManager::syncFinished, this, &EditorSession::historyChanged);
}

QString EditorSession::projectName() {
    if (const ProjectMeta* project = SmartProjectManager::Instance().project())
        return project->name;
    return LoginDataHolder::Instance().isSpecialUserLogin() ? uiText("editor_offline_title") : QString();
}

QVariantList EditorSession::onlineUsers() {
    QVariantList users;
    for (const OnlineItem& item : OnlineItem::buildList()) {
        users << QVariantMap{{"name", item.user ? item.user->name : QString()},
                             {"text", item.getItemText()},
                             {"imageUuid", item.imageUuid},
                             {"isYou", item.isYou}};
    }
    return users;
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
