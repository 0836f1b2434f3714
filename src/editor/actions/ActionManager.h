#pragma once

#include "base/EditorType.h"
#include "base/Service.h"
#include "editor/actions/ChangeJournal.h"

#include <functional>

namespace lumetra {

class LiveEdit;

/// Turns what happens to the store during a `Recording` or a `LiveEdit` into snippets: it appends them to the open
/// project, stacks them for undo and pushes them.
class ActionManager : public QObject, public Service<ActionManager> {
    Q_OBJECT

public:
    ActionManager();

    /// Decides whether the actions work on the board or on the sheet. Each editor sets it as it starts.
    EditorType lastStartedEditor = EditorType::LAYOUT_EDITOR;

    /// False for a reader.
    static bool mayEdit();

    /// For what is no element state, such as a group command: applies the pair just as a replay does, and records it
    /// as a snippet of its own within the current step. False for a reader.
    bool perform(const SnippetPartial& command);
    /// Records a running drag as far as it has come.
    void finishLiveEdit();
    /// What `work` does to the store, as the pairs that a snippet applies in order, for a step that is written by hand
    /// rather than recorded; nothing else is recorded meanwhile.
    SnippetPartials changesOf(const std::function<void()>& work);

Q_SIGNALS:
    /// An edit, an undo or a redo was recorded.
    void historyChanged();

private:
    friend class LiveEdit;
    friend class Recording;

    void begin(EditorType editorType);
    void end();
    void setLiveEdit(LiveEdit* edit);
    void updateListening();

    void flush();
    void discard();
    void record(SnippetPartials partials);

    void liftLiveEdit();
    void layLiveEditOnAgain();
    void forgetLiveEdit();

    ChangeJournal m_journal;
    int m_openRecordings = 0;
    EditorType m_editorType = EditorType::LAYOUT_EDITOR;
    quint64 m_undoStep = 0;
    bool m_stepHasSnippets = false;

    LiveEdit* m_liveEdit = nullptr;
    /// The live edit's changes while a replay has the store.
    std::optional<ChangeJournal::Changes> m_lifted;
};

} // namespace lumetra
