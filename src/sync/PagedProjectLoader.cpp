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
            self->loadPage(0);
        };
        PagedSnippetNetworkDataSource::getPageInfo(m_projectUuid, millis, m_callbacks.after<SnippetPageInfo>(onInfo));
    }

private:
    void loadPage(int page) {
        const auto self = shared_from_this();
        const auto onPage = [self, page](std::vector<SnippetRecord> records) {
            self->accept(page, std::move(records));
        };
        const auto onError = [self](qint64 code, const QString& text) {
            if (!ClientErrors::isRefusal(code) || !self->restart())
                self->m_callbacks.fail(code, text);
        };
        PagedSnippetNetworkDataSource::getPage(page, {m_callbacks.context, onPage, onError});
    }

    void accept(int page, std::vector<SnippetRecord> records) {
        if (!isAsAnnounced(size_t(page), records)) {
            if (!restart())
                m_callbacks.fail(ClientErrors::UNREADABLE_REPLY);
            return;
        }
        // The server reads the next page while this one is merged; still only one request is out at a time.
        const bool isLast = page + 1 >= m_info.totalPages;
        if (!isLast)
            loadPage(page + 1);
        processReceivedSnippets(std::move(records));
        if (isLast)
            m_callbacks.succeed();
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
