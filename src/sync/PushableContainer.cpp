/*
 * Sends the queued edits from the front of `m_pool`, one push at a time, and mirrors the pool on
 * disk for the signed-in account. The reply to a push takes the front edit off and starts the
 * next, retries it under a new uuid, or holds the queue until `resume`. `m_push` is both the mark
 * of a running push and the context of its callbacks, so it has to be reset before `pushNext` can
 * send again. Projects whose file is out of date gather in `m_unwritten` until the timer fires,
 * and `writePending` builds each file from the pool as it is then.
 */
#include "sync/PushableContainer.h"

#include "base/PcbLog.h"
#include "base/PcbResourceManager.h"
#include "platform/Configuration.h"
#include "sync/net/ClientErrors.h"
#include "sync/net/endpoints/SnippetEndpoints.h"
#include "sync/session/LoginDataHolder.h"

namespace lumetra {

namespace {

constexpr auto LOGTAG = "PushableContainer";
constexpr int HTTP_PAYLOAD_TOO_LARGE = 413;

/// A failure inside the server, such as a database that is down, passes like one of the network.
bool isFinal(qint64 code) {
    // 413 is final whatever `isRefusal` says of it, since the same edit would be too large again.
    // GENERAL_FAILURE is taken out of the refusals, so it holds the queue instead of dropping the
    // edit.
    return code == HTTP_PAYLOAD_TOO_LARGE ||
           (ClientErrors::isRefusal(code) && code != PcbErrorConstants::GENERAL_FAILURE.code);
}

/// The reply was lost, but a download has shown that the server has it.
bool hasComeBack(const PushableSnippet& entry) {
    return entry.snippet->origin == SnippetOrigin::SERVER;
}

} // namespace

PushableContainer::PushableContainer() : m_store(Configuration::Instance().dataDir + "/unsent-edits") {
    auto* login = &LoginDataHolder::Instance();
    connect(login, &LoginDataHolder::signedIn, this, [this, login] {
        if (!login->isSpecialUserLogin())
            setAccount(login->email());
        // Whatever waited for a session may go now.
        resume();
    });
    connect(login, &LoginDataHolder::signedOut, this, [this] { setAccount({}); });
    m_writeTimer.setSingleShot(true);
    connect(&m_writeTimer, &QTimer::timeout, this, &PushableContainer::writePending);
}

PushableContainer::~PushableContainer() {
    writePending();
}

void PushableContainer::add(SnippetPtr snippet, const QString& projectUuid) {
    if (!snippet)
        return;
    m_pool.push_back({std::move(snippet), projectUuid});
    persist(projectUuid, true);
    pushNext();
    Q_EMIT changed();
}

void PushableContainer::setAccount(const QString& email) {
    // Signing in again with the same address in other letter case keeps the queue and the running
    // push.
    if (email.compare(m_account, Qt::CaseInsensitive) == 0)
        return;
    // Has to come before the pool and `m_account` change, because it writes the current pool under
    // the current account.
    writePending();
    m_push.reset();
    m_held = false;
    m_refusalReported = false;
    m_writeFailureReported = false;
    // What was queued before anybody was known is the new account's; the old account's edits wait on disk.
    const std::deque<PushableSnippet> unclaimed = m_account.isEmpty() ? m_pool : std::deque<PushableSnippet>{};
    m_pool.clear();
    m_account = email;

    if (!m_account.isEmpty()) {
        UnsentEditsStore::Contents kept = m_store.read(m_account);
        if (!kept.edits.empty())
            PcbLog::d(LOGTAG, "{0} edits kept from an earlier run go first", kept.edits.size());
        for (StoredEdit& edit : kept.edits)
            m_pool.push_back({std::move(edit.snippet), edit.projectUuid, edit.uuidRenewed});
        std::set<QString> projects;
        // The unclaimed edits line up behind the stored ones, and their projects are then written
        // so that they are on disk under this account too.
        for (const PushableSnippet& entry : unclaimed) {
            projects.insert(entry.projectUuid);
            m_pool.push_back(entry);
        }
        for (const QString& projectUuid : projects)
            persist(projectUuid, true);
        for (const QString& problem : kept.problems)
            Q_EMIT storeFailed(problem);
    }
    pushNext();
    Q_EMIT changed();
}

void PushableContainer::persist(const QString& projectUuid, bool soon) {
    if (m_account.isEmpty())
        return;
    m_unwritten.insert(projectUuid);
    // A new edit cuts a running 500 ms wait down to 0, while an arrived edit leaves a running
    // timer alone, so a long run of arrivals cannot keep putting the write off.
    if (soon && (!m_writeTimer.isActive() || m_writeTimer.interval() > 0))
        m_writeTimer.start(0);
    else if (!m_writeTimer.isActive())
        m_writeTimer.start(ARRIVED_WRITE_DELAY);
}

void PushableContainer::writePending() {
    m_writeTimer.stop();
    // The set is emptied before the loop, so a `persist` called from a slot of `storeFailed` fills
    // a fresh set and does not disturb this walk. A project with no edits left is written with an
    // empty list.
    for (const QString& projectUuid : std::exchange(m_unwritten, {})) {
        std::vector<StoredEdit> edits;
        for (const PushableSnippet& entry : m_pool) {
            if (entry.projectUuid == projectUuid && !hasComeBack(entry))
                edits.push_back({entry.snippet, entry.projectUuid, entry.uuidRenewed});
        }
        if (m_store.write(m_account, projectUuid, edits))
            m_writeFailureReported = false;
        else if (!std::exchange(m_writeFailureReported, true))
            Q_EMIT storeFailed(uiText("sync_unsent_not_written"));
    }
}

void PushableContainer::resume() {
    if (!std::exchange(m_held, false))
        return;
    PcbLog::d(LOGTAG,
              "found {0} errored snippets from past, now it seems we are online again thus sending them to server...",
              size());
    pushNext();
    Q_EMIT changed();
}

void PushableContainer::discardAll() {
    // Without its context the running push can no longer report back, so no late reply meets the
    // emptied pool.
    m_push.reset();
    m_held = false;
    std::set<QString> projects;
    for (const PushableSnippet& entry : std::exchange(m_pool, {})) {
        projects.insert(entry.projectUuid);
        // An edit that came back in a download is on the server, so it leaves the queue without
        // being reported as dropped.
        if (!hasComeBack(entry))
            Q_EMIT dropped(entry.snippet);
    }
    for (const QString& projectUuid : projects)
        persist(projectUuid, true);
    Q_EMIT changed();
}

void PushableContainer::pushNext() {
    if (m_push || m_held || m_pool.empty())
        return;
    m_push = std::make_unique<QObject>();
    const PushableSnippet first = m_pool.front();
    const auto onSuccess = [this, projectUuid = first.projectUuid](const SyncInfoV2& info) {
        m_refusalReported = false;
        Q_EMIT pushed(projectUuid, info);
        finishFirst();
    };
    const auto onError = [this](qint64 code, const QString&) { handleFailure(code); };
    SnippetPushNetworkDataSource::push(first.projectUuid, first.snippet, {m_push.get(), onSuccess, onError});
}

void PushableContainer::handleFailure(qint64 code) {
    PushableSnippet& first = m_pool.front();
    // Checked before the code is looked at: the server has the edit, so even a refusal of the
    // repeated push counts as success.
    if (hasComeBack(first)) {
        first.snippet->pushState = PushState::PUSHED;
        finishFirst();
    } else if (code == PcbErrorConstants::V3_SNIPPET_PERSIST_ERROR.code && !std::exchange(first.uuidRenewed, true)) {
        // The slot gives the new uuid while this signal runs, so the retry below goes out under
        // it. The condition has already set `uuidRenewed`, so the same code a second time goes on
        // to the branches below.
        Q_EMIT uuidTaken(first.snippet);
        persist(first.projectUuid, true);
        m_push.reset();
        pushNext();
    } else if (isFinal(code)) {
        if (!m_account.isEmpty() &&
            !m_store.keepRefused(m_account, {first.snippet, first.projectUuid, first.uuidRenewed}))
            Q_EMIT storeFailed(uiText("sync_unsent_not_written"));
        // Comes after `keepRefused`, because a slot may invalidate the snippet.
        Q_EMIT dropped(first.snippet);
        if (!std::exchange(m_refusalReported, true))
            Q_EMIT refused();
        finishFirst();
    } else {
        // The edit stays at the front, so the order is kept when `resume` sends it again.
        m_push.reset();
        m_held = true;
        Q_EMIT changed();
    }
}

void PushableContainer::finishFirst() {
    m_push.reset();
    const QString projectUuid = m_pool.front().projectUuid;
    m_pool.pop_front();
    persist(projectUuid, false);
    if (m_pool.empty())
        m_refusalReported = false;
    // Runs before `changed`, so that slots see the queue at rest only if nothing more is being
    // sent.
    pushNext();
    Q_EMIT changed();
}

} // namespace lumetra
