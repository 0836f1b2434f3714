#pragma once

#include "base/Service.h"
#include "protocol/SyncRecords.h"
#include "sync/Snippet.h"

#include <QObject>

#include <deque>

namespace lumetra {

struct PushableSnippet {
    SnippetPtr snippet;
    QString projectUuid;
    /// It has been given a new uuid once, because the server knew its first.
    bool uuidRenewed = false;
};

/// The push queue: the edits that the server has not confirmed yet. They are sent one at a time and in order, whichever
/// scene shows and whichever project is open. Sending an edit again is harmless, since the server knows it by its uuid.
class PushableContainer : public QObject, public Service<PushableContainer> {
    Q_OBJECT

public:
    void add(SnippetPtr snippet, const QString& projectUuid);

    const std::deque<PushableSnippet>& pool() const { return m_pool; }
    int size() const { return int(m_pool.size()); }
    bool isEmpty() const { return m_pool.empty(); }
    /// The last push did not get through, and the rest waits for `resume`.
    bool isHeld() const { return m_held; }

    void resume();
    /// Gives up on every edit in the queue. Only the user may decide that.
    void discardAll();

Q_SIGNALS:
    /// The size or `isHeld` has changed.
    void changed();
    void pushed(const QString& projectUuid, const SyncInfoV2& syncInfo);
    /// The server will never store this edit, or the user discarded it.
    void dropped(const SnippetPtr& snippet);
    /// Once for a run of refused edits.
    void refused();
    /// The snippet needs another uuid before this signal returns.
    void uuidTaken(const SnippetPtr& snippet);

private:
    void pushNext();
    void handleFailure(qint64 code);
    void finishFirst();

    std::deque<PushableSnippet> m_pool;
    /// The context of the running push.
    std::unique_ptr<QObject> m_push;
    bool m_held = false;
    bool m_refusalReported = false;
};

} // namespace lumetra
