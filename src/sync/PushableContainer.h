#pragma once

#include "base/Service.h"
#include "protocol/SyncRecords.h"
#include "sync/Snippet.h"
#include "sync/UnsentEditsStore.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <deque>
#include <set>

namespace lumetra {

struct PushableSnippet {
    SnippetPtr snippet;
    QString projectUuid;
    /// It has been given a new uuid once, because the server knew its first.
    bool uuidRenewed = false;
};

/// The push queue: the edits that the server has not confirmed yet. They are sent one at a time and in order, whichever
/// scene shows and whichever project is open. Sending an edit again is harmless, since the server knows it by its uuid.
/// The queue of the signed-in account is kept on disk as it changes, so that the next start sends what this one could
/// not; an edit that the server refuses for good is kept there too, apart, and never sent again.
class PushableContainer : public QObject, public Service<PushableContainer> {
    Q_OBJECT

public:
    /// How long the disk may lag behind an edit that has reached the server; sending it again after a crash is
    /// harmless.
    static constexpr std::chrono::milliseconds ARRIVED_WRITE_DELAY{500};

    /// Keeps the edits in the data folder of the `Configuration`; follows the sign-ins of the `LoginDataHolder`.
    PushableContainer();
    /// Writes what is still to be written.
    ~PushableContainer() override;

    void add(SnippetPtr snippet, const QString& projectUuid);

    /// Whose edits these are. The edits that a new account left on disk go first; those of the account before stay
    /// on disk for its next sign-in. Edits queued while nobody was known become the new account's.
    void setAccount(const QString& email);
    const QString& account() const { return m_account; }
    const UnsentEditsStore& store() const { return m_store; }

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
    /// A sentence for the user: what is kept on disk could not be read, or no longer be written.
    void storeFailed(const QString& text);

private:
    void pushNext();
    void handleFailure(qint64 code);
    void finishFirst();
    /// Writes what the queue holds of that project: a new edit at the end of this turn of the event loop, so that a run
    /// of edits made at once costs one write, and one that has arrived within `ARRIVED_WRITE_DELAY`. That keeps a long
    /// queue from being written once for each edit that comes and goes.
    void persist(const QString& projectUuid, bool soon);
    void writePending();

    UnsentEditsStore m_store;
    std::set<QString> m_unwritten;
    QTimer m_writeTimer;
    QString m_account;
    bool m_writeFailureReported = false;
    std::deque<PushableSnippet> m_pool;
    /// The context of the running push.
    std::unique_ptr<QObject> m_push;
    bool m_held = false;
    bool m_refusalReported = false;
};

} // namespace lumetra
