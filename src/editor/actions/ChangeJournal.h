#pragma once

#include "model/elements/ElementFwd.h"
#include "model/snippet/SnippetPartial.h"

#include <QHash>
#include <QObject>

namespace lumetra {

/// Listens to the store and keeps the first state of every element that is touched, so that no action has to list what
/// it changes.
class ChangeJournal : public QObject {
public:
    struct Changes {
        SnippetPartials changed;
        SnippetPartials deleted;
        SnippetPartials created;
    };

    ChangeJournal();

    void setListening(bool listening) { m_listening = listening; }
    void clear();

    /// What the entries come to. Each touched element then holds what a reader of its pair gets, rounding included.
    /// Nothing when one of them could not be read back.
    std::optional<Changes> settle();
    /// Puts the first states back and empties the journal. False when an element had to be added again, since that
    /// changes its place in the drawing order.
    bool revert();

private:
    struct Entry {
        QString uuid;
        /// Null for an element that is new.
        ElementPtr before;
        /// It has left the store, even if it has come back since.
        bool removed = false;
    };

    void noteChange(const ElementPtr& element);
    void noteAddition(const ElementPtr& element);
    void noteRemoval(const ElementPtr& element);
    Entry& entryOf(const PCBElement& element, bool isNew);

    std::vector<Entry> m_entries;
    QHash<QString, size_t> m_positions;
    bool m_listening = false;
};

} // namespace lumetra
