/*
 * Records changes of the store as snippets that belong to numbered undo steps. begin and end
 * bracket a step and may nest; the journal listens while a step is open or a live edit runs, and
 * flush turns its entries into snippets. A live edit is taken off the store before a replay and
 * laid on again afterwards. Changes that cannot be saved are taken back, so that the store does
 * not drift from the recorded project.
 */
#include "editor/actions/ActionManager.h"

#include "base/PcbLog.h"
#include "editor/actions/LiveEdit.h"
#include "editor/actions/Recording.h"
#include "editor/actions/SettingsChangeAction.h"
#include "model/layers/ComplexityManager.h"
#include "model/store/PCBElementsHolder.h"
#include "sync/ProjectDrawer.h"
#include "sync/SmartProjectManager.h"
#include "sync/SnippetApplier.h"

namespace lumetra {
namespace {

constexpr auto LOGTAG = "ActionManager";

void apply(const SnippetPartial& partial) {
    SnippetApplier::applyPartial(partial, SmartProjectManager::Instance().container().temporaryGroups);
}

} // namespace

ActionManager::ActionManager() {
    connect(&ProjectDrawer::Instance(), &ProjectDrawer::replayAboutToStart, this, &ActionManager::liftLiveEdit);
    connect(&ProjectDrawer::Instance(), &ProjectDrawer::replayFinished, this, &ActionManager::layLiveEditOnAgain);
    connect(&PCBElementsHolder::Instance(), &PCBElementsHolder::elementsCleared, this, &ActionManager::forgetLiveEdit);
    connect(&ComplexityManager::Instance(), &ComplexityManager::changedByUser, this,
            &SettingsChangeAction::recordComplexityChange);
}

bool ActionManager::mayEdit() {
    return !SmartProjectManager::Instance().isReadOnly();
}

bool ActionManager::perform(const SnippetPartial& command) {
    if (!mayEdit())
        return false;
    const Recording recording;
    PCBElementsHolder::Instance().keepWiresOnPins();
    // Records what the step has done so far, so that the command's snippet comes after it.
    flush();
    // The command is recorded as itself below; if the journal heard its effects too, they would be
    // recorded twice.
    m_journal.setListening(false);
    apply(command);
    updateListening();
    record({command});
    return true;
}

void ActionManager::finishLiveEdit() {
    if (m_liveEdit)
        m_liveEdit->finish();
}

SnippetPartials ActionManager::changesOf(const std::function<void()>& work) {
    // Entries noted earlier are dropped here, so anything still to be recorded has to be flushed
    // beforehand.
    m_journal.clear();
    m_journal.setListening(true);
    work();
    std::optional<ChangeJournal::Changes> changes = m_journal.settle();
    m_journal.clear();
    updateListening();
    SnippetPartials pairs;
    if (changes) {
        // The same order as in flush. If settle fails, the result is empty.
        for (SnippetPartials* part : {&changes->changed, &changes->deleted, &changes->created})
            std::ranges::move(*part, std::back_inserter(pairs));
    }
    return pairs;
}

void ActionManager::begin(EditorType editorType) {
    // Comes before the counter goes up, so that a running drag is recorded ahead of the new step.
    finishLiveEdit();
    // Only the outermost begin takes a new step number; nested recordings add their snippets to
    // the same step and keep its editor type.
    if (m_openRecordings++ > 0)
        return;
    m_editorType = editorType;
    ++m_undoStep;
    updateListening();
}

void ActionManager::end() {
    if (--m_openRecordings > 0)
        return;
    // Within the step, so that its snippets carry the wires that followed, and a replay of them does nothing more.
    PCBElementsHolder::Instance().keepWiresOnPins();
    updateListening();
    flush();
    // The flag covers the whole step, so a snippet from an earlier perform is announced even when
    // the last flush had nothing to record.
    if (std::exchange(m_stepHasSnippets, false))
        Q_EMIT historyChanged();
}

void ActionManager::setLiveEdit(LiveEdit* edit) {
    m_liveEdit = edit;
    updateListening();
}

void ActionManager::updateListening() {
    // A lifted live edit does not count, so the changes that a replay makes are not noted as part
    // of it.
    m_journal.setListening(m_openRecordings > 0 || (m_liveEdit && !m_lifted));
}

void ActionManager::flush() {
    auto changes = mayEdit() ? m_journal.settle() : std::nullopt;
    if (!changes) {
        PcbLog::w(LOGTAG, "an edit that cannot be saved is taken back");
        discard();
        return;
    }
    m_journal.clear();
    // One flush makes up to three snippets, as record skips an empty list.
    record(std::move(changes->changed));
    record(std::move(changes->deleted));
    record(std::move(changes->created));
}

void ActionManager::discard() {
    // False means that a removed element was among the entries. The project is then rebuilt, with
    // the journal deaf so that the rebuild is not recorded as an edit.
    if (m_journal.revert())
        return;
    m_journal.setListening(false);
    ProjectDrawer::Instance().rebuild();
    updateListening();
}

void ActionManager::record(SnippetPartials partials) {
    if (partials.empty())
        return;
    // Read before partials is moved into the snippet.
    const ActionType type = partials.front().getActionType();
    const SnippetPtr snippet = Snippet::createLocal(std::move(partials), m_editorType);
    PcbLog::d(LOGTAG, "new snippet generated for type {0} with value {1}", type, snippet->snippet);
    snippet->undoStep = m_undoStep;
    m_stepHasSnippets = true;

    auto& projects = SmartProjectManager::Instance();
    projects.appendSnippet(snippet);
    projects.container().sessionSnippets.push_back(snippet);
    // A new edit makes the steps that were undone before it impossible to redo.
    projects.container().redoList.clear();
    PcbLog::d(LOGTAG, " -> passing snippet to SmartProjectManager for handling...");
    projects.saveSnippet(snippet);
}

void ActionManager::liftLiveEdit() {
    if (!m_liveEdit || m_lifted)
        return;
    // Has to come before revert, which clears the entries. Even when settling fails, the empty
    // value marks the edit as lifted.
    m_lifted = m_journal.settle().value_or(ChangeJournal::Changes());
    m_journal.revert();
    updateListening();
}

void ActionManager::layLiveEditOnAgain() {
    if (!m_lifted)
        return;
    const ChangeJournal::Changes changes = *std::exchange(m_lifted, {});
    // Listening resumes before the changes are applied, so that the journal notes the replayed
    // state as their new starting point.
    updateListening();
    for (const SnippetPartials* partials : {&changes.changed, &changes.deleted, &changes.created})
        std::ranges::for_each(*partials, apply);
}

void ActionManager::forgetLiveEdit() {
    // While the edit is lifted, a cleared store is part of the replay, and the edit has to survive
    // it.
    if (m_lifted)
        return;
    m_journal.clear();
    setLiveEdit(nullptr);
}

} // namespace lumetra
