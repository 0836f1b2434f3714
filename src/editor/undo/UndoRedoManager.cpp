#include "editor/undo/UndoRedoManager.h"

#include "base/PcbLog.h"
#include "editor/actions/ActionManager.h"
#include "model/snippet/SnippetGenerator.h"
#include "model/store/PCBElementsHolder.h"
#include "sync/ProjectDrawer.h"
#include "sync/SmartProjectManager.h"
#include "sync/SnippetApplier.h"

namespace lumetra::UndoRedoManager {
namespace {

constexpr auto LOGTAG = "UndoRedoManager";

LocalSnippetContainer& container() {
    return SmartProjectManager::Instance().container();
}

/// What takes `done` back, written against the store as it stands: its before-halves are what the store holds now,
/// whoever made it so. Its own inverse therefore puts back exactly that, and not what `done` once replaced.
SnippetPartials takingBack(const Snippet& done) {
    return SnippetApplier::restate(SnippetGenerator::invert(done.partials()), container().temporaryGroups);
}

/// Takes the snippets of the last step off `from`, the last first, and applies and pushes for each what takes it back.
/// That goes onto `to`, so that the other command can take it back in turn. One that would change nothing is kept on
/// the stack only.
bool playStep(SnippetList& from, SnippetList& to, bool isUndo) {
    ActionManager::Instance().finishLiveEdit();
    if (from.empty() || !ActionManager::mayEdit())
        return false;

    const PCBElementsHolder::Batch batch;
    auto& projects = SmartProjectManager::Instance();
    const quint64 step = from.back()->undoStep;
    while (!from.empty() && from.back()->undoStep == step) {
        const SnippetPtr source = from.back();
        from.pop_back();
        SnippetPartials pairs = takingBack(*source);
        const bool changesSomething = !pairs.empty();
        const SnippetPtr snippet = Snippet::createLocal(std::move(pairs));
        snippet->alreadyApplied = false;
        snippet->undoStep = step;
        if (isUndo)
            snippet->undoPair = source;
        to.push_back(snippet);
        if (!changesSomething)
            continue;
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
    return playStep(container().sessionSnippets, container().redoList, true);
}

bool redo() {
    PcbLog::d(LOGTAG, "performing REDO action ...");
    return playStep(container().redoList, container().sessionSnippets, false);
}

bool canUndo() {
    return ActionManager::mayEdit() && !container().sessionSnippets.empty();
}

bool canRedo() {
    return ActionManager::mayEdit() && !container().redoList.empty();
}

} // namespace lumetra::UndoRedoManager
