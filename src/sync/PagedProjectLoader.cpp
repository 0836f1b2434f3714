#include "sync/PagedProjectLoader.h"

#include "base/PcbLog.h"
#include "sync/SmartProjectManager.h"
#include "sync/SnippetNetworkWatcher.h"
#include "sync/net/ClientErrors.h"
#include "sync/net/endpoints/SnippetEndpoints.h"

namespace lumetra::PagedProjectLoader {

namespace {

constexpr auto LOGTAG = "PagedProjectLoader";
constexpr int MAX_RESTARTS = 2;

/// The server keeps one set of pages for each session. A silent sign-in loses it, and a late request of an abandoned
/// download replaces it, even by another project's. Both make this download start again from what it has merged.
///
/// The next page is asked for as soon as a page's reply is in, while that reply is read, so the server sends one page
/// while the client reads the last; still only one request is out at a time. Should the page just read end the
/// download or start it again, that happens once the request already out has come back, and its reply is dropped.
class Download : public std::enable_shared_from_this<Download> {
public:
    Download(QString projectUuid, Callbacks<> callbacks)
        : m_projectUuid(std::move(projectUuid)), m_callbacks(std::move(callbacks)) {}

    void start() {
        const qint64 millis = SmartProjectManager::Instance().getLastLocalSyncedSnippetMillis();
        SnippetNetworkWatcher::Instance().registerSnippetGetRequest(m_projectUuid, millis);
        const auto onInfo = [self = shared_from_this()](SnippetPageInfo info) {
            PcbLog::d(LOGTAG, "page inf ok.");
            self->m_info = std::move(info);
            self->m_lastRequested = -1;
            self->loadPage(0);
        };
        PagedSnippetNetworkDataSource::getPageInfo(m_projectUuid, millis, m_callbacks.after<SnippetPageInfo>(onInfo));
    }

private:
    void loadPage(int page) {
        const auto self = shared_from_this();
        const int round = m_round;
        const int serial = ++m_serial;
        m_requestOut = serial;
        m_lastRequested = page;
        const auto onArrival = [self, page, round, serial] {
            self->cameBack(serial);
            if (round == self->m_round && page + 1 < self->m_info.totalPages)
                self->loadPage(page + 1);
        };
        const auto onPage = [self, page, round, serial](std::vector<SnippetRecord> records) {
            if (self->isCurrent(round, serial))
                self->accept(page, std::move(records));
        };
        const auto onError = [self, round, serial](qint64 code, const QString& text) {
            if (self->isCurrent(round, serial))
                self->end(ClientErrors::isRefusal(code), code, text);
        };
        PagedSnippetNetworkDataSource::getPageNotifying(page, onArrival, {m_callbacks.context, onPage, onError});
    }

    void cameBack(int serial) {
        if (m_requestOut == serial)
            m_requestOut = 0;
    }

    /// False for the reply of a request that went out before its round ended; its coming back lets that end go on.
    bool isCurrent(int round, int serial) {
        cameBack(serial);
        if (round == m_round)
            return true;
        if (m_requestOut == 0 && m_afterRequestOut)
            std::exchange(m_afterRequestOut, {})();
        return false;
    }

    void accept(int page, std::vector<SnippetRecord> records) {
        if (!isAsAnnounced(size_t(page), records)) {
            end(true, ClientErrors::UNREADABLE_REPLY.code, ClientErrors::UNREADABLE_REPLY.message);
            return;
        }
        const bool isLast = page + 1 >= m_info.totalPages;
        if (!isLast && m_lastRequested <= page)
            loadPage(page + 1);
        processReceivedSnippets(std::move(records));
        if (isLast)
            m_callbacks.succeed();
    }

    /// Ends this round of requests, now or once the request already out has come back: the download starts again if
    /// `mayRestart` and it has restarts left, and fails with that error otherwise.
    void end(bool mayRestart, qint64 code, const QString& text) {
        ++m_round;
        auto then = [self = shared_from_this(), mayRestart, code, text] {
            if (!mayRestart || !self->restart())
                self->m_callbacks.fail(code, text);
        };
        if (m_requestOut != 0)
            m_afterRequestOut = std::move(then);
        else
            then();
    }

    bool isAsAnnounced(size_t page, const std::vector<SnippetRecord>& records) const {
        if (!m_info.requestPageDetails)
            return true;
        if (page >= m_info.pageDetails.size())
            return records.empty();
        return std::ranges::equal(records, m_info.pageDetails[page], {}, &SnippetRecord::uuid);
    }

    bool restart() {
        if (++m_restarts > MAX_RESTARTS)
            return false;
        start();
        return true;
    }

    QString m_projectUuid;
    Callbacks<> m_callbacks;
    SnippetPageInfo m_info;
    int m_restarts = 0;
    /// Counts the ends of rounds of requests, so that a late reply is known.
    int m_round = 0;
    /// Numbers the page requests; `m_requestOut` is the one out, or 0.
    int m_serial = 0;
    int m_requestOut = 0;
    int m_lastRequested = -1;
    /// What ends the round, once the request out has come back.
    std::function<void()> m_afterRequestOut;
};

} // namespace

void loadSnippets(const QString& projectUuid, const Callbacks<>& callbacks) {
    std::make_shared<Download>(projectUuid, callbacks)->start();
}

void processReceivedSnippets(std::vector<SnippetRecord> records) {
    PcbLog::d(LOGTAG, "*** loadSnippetsFromNetwork :: snippets received: {0}", records.size());
    SnippetList received;
    received.reserve(records.size());
    for (SnippetRecord& record : records)
        received.push_back(std::make_shared<Snippet>(std::move(record)));
    SmartProjectManager::Instance().mergeSnippets(received);
}

} // namespace lumetra::PagedProjectLoader
