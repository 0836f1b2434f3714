#pragma once

#include "model/snippet/GroupReplay.h"
#include "sync/Snippet.h"

#include <span>

namespace lumetra {

enum class HeadDirection { FORWARD, BACKWARD, NO_CHANGE, NOT_APPLICABLE };

/// The open project's history on this device.
///
/// The board is, by definition, the replay of the server's snippets in the server's order followed by this device's
/// own that have not come back yet. Snippets join the list at its end; `settle` then brings it into that order.
class LocalSnippetContainer {
public:
    /// This session's own edits, for undo; the newest is last.
    SnippetList sessionSnippets;
    /// What undo took back, for redo; the next to redo is last.
    SnippetList redoList;
    TemporaryGroups temporaryGroups;

    const SnippetList& snippets() const { return m_snippets; }

    void add(SnippetPtr snippet);
    void addAll(const SnippetList& snippets);
    /// Known snippets take over the server's copy and stay where they are; the others are appended.
    void mergeSnipets(const SnippetList& received);
    void clearAll();
    void clearExceptSessionAndRedo();

    void renewUuid(const SnippetPtr& snippet);
    /// Takes an edit that the server refused out of the replay and out of reach of undo and redo.
    void invalidate(const SnippetPtr& snippet);

    /// The store is behind the history.
    bool needsReplay() const;

    struct Settlement {
        /// Every snippet that may still have to be applied, in order. Valid until the list changes.
        std::span<const SnippetPtr> pending;
        /// Applying those would not give the right board: the whole history has to be replayed.
        bool rebuildNeeded = false;
    };
    /// Puts the list into its final order. The caller must bring the store up to date as the result says.
    Settlement settle();

    SnippetPtr getLast() const { return m_snippets.empty() ? nullptr : m_snippets.back(); }
    /// The downloaded snippet with the newest server stamp.
    SnippetPtr getLastLocalSynced() const;
    /// The snippet with the newest client time.
    SnippetPtr getLastLocalChrono() const;
    SnippetPtr getSnippetByUuid(const QString& uuid) const { return m_byUuid.value(uuid); }
    /// -1 for an unknown uuid.
    int getPosByUuid(const QString& uuid) const;
    /// How many snippets there are up to and including that one; all of them when it is unknown.
    int getSnippetsCountBehindLastCommit(const QString& lastCommitId) const;

    /// Navigation by a head marker. Loading, pushing and undo do not use it.
    ///@{
    SnippetPtr getHead() const;
    const SnippetPtr& currentHead() const { return m_currentHead; }
    const SnippetPtr& previousHead() const { return m_previousHead; }
    void updateCurrentHead(SnippetPtr snippet);
    /// Makes that snippet the only head; those after it become local and not applied. False for an unknown uuid.
    bool moveHeadToCommit(const QString& commitUuid);
    HeadDirection getHeadDirection() const;
    /// What leads from the previous head to the current one; nothing when the direction is `NOT_APPLICABLE`.
    std::optional<SnippetList> generateSnippetsToApplyOnUIBasedOnDirectionInExecutionOrder() const;
    SnippetList getSnippetsBehindHeadIncluded() const;
    void putSnippetsInfrontOfHeadToCleanRedoList();
    ///@}

private:
    SnippetList m_snippets;
    QHash<QString, SnippetPtr> m_byUuid;
    /// The replay cursor: this many snippets at the start are downloaded, in order and applied.
    size_t m_settledCount = 0;
    /// The store holds something that is no longer part of the history.
    bool m_storeOutdated = false;
    SnippetPtr m_previousHead;
    SnippetPtr m_currentHead;
};

} // namespace lumetra
