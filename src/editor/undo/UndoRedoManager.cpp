#include "editor/undo/UndoRedoManager.h"

#include "base/PcbLog.h"
#include "editor/actions/ActionManager.h"
#include "model/store/PCBElementsHolder.h"
#include "sync/ProjectDrawer.h"
#include "sync/SmartProjectManager.h"

namespace lumetra::UndoRedoManager {
namespace {

constexpr auto LOGTAG = "UndoRedoManager";

LocalSnippetContainer& container() {
    return SmartProjectManager::Instance().container();
}

/// Takes the snippets of the last step off the stack, the last first, and applies and pushes what `rewrite` makes of
/// each.
bool playStep(SnippetList& stack, const std::function<SnippetPtr(const SnippetPtr&)>& rewrite) {
    ActionManager::Instance().finishLiveEdit();
    if (stack.empty() || !ActionManager::mayEdit())
        return false;

    const PCBElementsHolder::Batch batch;
    auto& projects = SmartProjectManager::Instance();
    const quint64 step = stack.back()->undoStep;
    while (!stack.empty() && stack.back()->undoStep == step) {
        const SnippetPtr source = stack.back();
        stack.pop_back();
        const SnippetPtr snippet = rewrite(source);
        projects.appendSnippet(snippet);
        ProjectDrawer::Instance().applySnippet(*snippet);
        PcbLog::d(LOGTAG, " -> passing snippet to SmartProjectManager for handling...");
        projects.saveSnippet(snippet);
    }
    Q_EMIT ActionManager::Instance().historyChanged();
    return true;
}

} // namespace

bool undo() {
    PcbLog::d(LOGTAG, "performing UNDO action ...");
    return playStep(container().sessionSnippets, [](const SnippetPtr& done) {
        container().pushToRedoListUnique(done);
        SnippetPtr inverse = done->clone(true, true);
        inverse->undoPair = done;
        inverse->invertAllPartials();
        return inverse;
    });
}

bool redo() {
    PcbLog::d(LOGTAG, "performing REDO action ...");
    return playStep(container().redoList, [](const SnippetPtr& undone) {
        SnippetPtr again = undone->clone(true, true);
        again->undoStep = undone->undoStep;
        container().sessionSnippets.push_back(again);
        return again;
    });
}

bool canUndo() {
    return ActionManager::mayEdit() && !container().sessionSnippets.empty();
}

bool canRedo() {
    return ActionManager::mayEdit() && !container().redoList.empty();
}

} // namespace lumetra::UndoRedoManager
