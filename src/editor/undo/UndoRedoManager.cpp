#include "editor/undo/UndoRedoManager.h"

#include "base/PcbLog.h"
#include "editor/actions/ActionManager.h"
#include "model/snippet/SnippetGenerator.h"
#include "model/store/PCBElementsHolder.h"
#include "sync/ProjectDrawer.h"
#include "sync/SmartProjectManager.h"
#include "sync/SnippetApplier.h"

#include <optional>

namespace lumetra::UndoRedoManager {
namespace {

constexpr auto LOGTAG = "UndoRedoManager";

LocalSnippetContainer& container() {
    return SmartProjectManager::Instance().container();
}

/// A group command, which reaches members that it does not name, or a run of pairs of elements.
bool endsPart(const SnippetPartial& next, const SnippetPartial& last) {
    return isGroupRelatedType(next.getActionType()) || isGroupRelatedType(last.getActionType());
}

/// Applies what takes `done` back and appends it to `written`. Each part is written against the store as the parts
/// before it leave it: its before-halves are what the store holds then, whoever made it so. Its own inverse therefore
/// puts back exactly that, and not what `done` once replaced.
void takeBack(const Snippet& done, SnippetPartials& written) {
    SnippetPartials inverse = SnippetGenerator::invert(done.partials());
    for (auto first = inverse.begin(); first != inverse.end();) {
        auto last = std::next(first);
        while (last != inverse.end() && !endsPart(*last, *std::prev(last)))
            ++last;
        SnippetPartials part = SnippetApplier::restate({std::make_move_iterator(first), std::make_move_iterator(last)},
                                                       container().temporaryGroups);
        first = last;
        if (part.empty())
            continue;
        const SnippetPtr applied = Snippet::createLocal(part);
        applied->alreadyApplied = false;
        ProjectDrawer::Instance().applySnippet(*applied);
        std::ranges::move(part, std::back_inserter(written));
    }
}

/// Takes the snippets of the last step off `from`, the last first, and applies what takes each back. That is pushed as
/// one snippet, so that no other edit can come between its parts on the server, and goes onto `to`, so that the other
/// command can take it back in turn. One that would change nothing is kept on the stack only.
Result playStep(SnippetList& from, SnippetList& to, bool isUndo) {
    ActionManager::Instance().finishLiveEdit();
    if (from.empty() || !ActionManager::mayEdit())
        return {};

    const PCBElementsHolder::Batch batch;
    const quint64 step = from.back()->undoStep;
    const SnippetPtr newest = from.back();
    SnippetPartials pairs;
    // As a replay of the one snippet does, the wires take their pins once the whole step is taken back.
    std::optional<PCBElementsHolder::WireHold> hold(std::in_place);
    while (!from.empty() && from.back()->undoStep == step) {
        takeBack(*from.back(), pairs);
        from.pop_back();
    }
    // What that does to the wires goes into the snippet too: a wire that a collaborator drew to a part that the step
    // takes away goes with it, and taking the step back in turn brings that wire back.
    std::ranges::move(ActionManager::Instance().changesOf([&] { hold.reset(); }), std::back_inserter(pairs));
    const bool changesSomething = !pairs.empty();
    const SnippetPtr snippet = Snippet::createLocal(std::move(pairs));
    snippet->undoStep = step;
    if (isUndo)
        snippet->undoPair = newest;
    to.push_back(snippet);
    if (changesSomething) {
        auto& projects = SmartProjectManager::Instance();
        projects.appendSnippet(snippet);
        PcbLog::d(LOGTAG, " -> passing snippet to SmartProjectManager for handling...");
        projects.saveSnippet(snippet);
    }
    Q_EMIT ActionManager::Instance().historyChanged();
    return {.stepTaken = true, .changedSomething = changesSomething};
}

} // namespace

Result undo() {
    PcbLog::d(LOGTAG, "performing UNDO action ...");
    return playStep(container().sessionSnippets, container().redoList, true);
}

Result redo() {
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
