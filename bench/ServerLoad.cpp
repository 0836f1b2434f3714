/*
 * Puts a steady load on a test server and turns the reply times into percentiles. Accounts,
 * projects and session cookies are made first, since each later request needs them. The clients
 * are then split among the load threads, each with its own curl multi handle and queue of due
 * times. A due request is started or waits for its line, and its reply may queue follow-up
 * requests that depend on what the client has learnt so far. No client is shared between threads,
 * so the load runs without locks, and the samples are merged once all threads have joined.
 */
#include "ServerLoad.h"

#include "Figures.h"
#include "base/Guid.h"
#include "protocol/ApiPaths.h"
#include "protocol/SnippetRecord.h"
#include "protocol/SyncRecords.h"
#include "server/http/Form.h"
#include "support/ApiClient.h"
#include "support/TestServer.h"

#include <curl/curl.h>

#include <atomic>
#include <deque>
#include <queue>
#include <random>
#include <thread>

namespace lumetra::bench {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// The clients' side needs about as much processor time as the server's.
constexpr size_t LOAD_THREADS = 6;
// Each of these threads works through whole projects with an ApiClient of its own, so the accounts
// of one project are set up one after another.
constexpr int SETUP_THREADS = 24;
constexpr auto PUSH_INTERVAL = 10s;
const QByteArray SNIPPET(700, 'x');

enum class Kind { Heartbeat, Push, PageInfo, Page, WhoIsOnline };
// Must equal the number of enumerators in Kind: their values index Samples::ms, and a kind added
// without raising this would write past the array.
constexpr size_t KINDS = 5;

// What gather() leaves for a client: the session to send with each request and the project to ask
// about.
struct Identity {
    QByteArray cookie;
    QString project;
};

QString emailOf(int index) {
    return QString("user%1@example.org").arg(index);
}

/// Each project's owner creates it and shares it with the others, who then sign in.
std::vector<Identity> gather(const test::TestServer& server, const ServerLoad& load) {
    // Rounded up, so that a remainder gets a project too: 1000 clients by 10 give 1009 / 10 = 100
    // projects, 1001 give 1010 / 10 = 101. clientsPerProject must not be 0.
    const int projects = (load.clients + load.clientsPerProject - 1) / load.clientsPerProject;
    // Sized before the threads start. An index belongs to one project and a project to one thread,
    // so no two threads write the same element.
    std::vector<Identity> identities(size_t(load.clients));
    std::atomic_int next = 0;
    std::atomic_int failures = 0;
    const auto work = [&] {
        test::ApiClient client(server.address());
        const auto signIn = [&](int index) {
            // Drops the cookies of the account before, as one ApiClient signs in many accounts in
            // turn.
            client.transfer().set(CURLOPT_COOKIELIST, "ALL");
            const test::ApiReply reply = client.signIn(emailOf(index));
            failures += reply.code() != 0;
            // Keeps only the name and value of the cookie: "a=b; Path=/" becomes "a=b", which is
            // the form that a request sends back.
            identities[size_t(index)].cookie = reply.header("Set-Cookie").split(';').value(0);
        };
        // The atomic increment hands each project to exactly one thread, and a thread stops at the
        // first number past the last project.
        for (int project = next++; project < projects; project = next++) {
            const int first = project * load.clientsPerProject;
            const int end = std::min(load.clients, first + load.clientsPerProject);
            for (int index = first; index < end; ++index)
                failures += client.registerAs(emailOf(index)).code() != 0;
            // The owner's session has to be in place for creating and sharing. The others sign in
            // only after the last share, because signIn() throws that session away.
            signIn(first);
            const QString uuid = client.createProject();
            for (int index = first; index < end; ++index) {
                identities[size_t(index)].project = uuid;
                if (index != first)
                    failures += client.share(uuid, emailOf(index), "EDITOR").code() != 0;
            }
            for (int index = first + 1; index < end; ++index)
                signIn(index);
        }
    };
    {
        // The block ends by joining the threads, so the failures and identities below are read
        // when nobody writes them any more.
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < SETUP_THREADS; ++thread)
            threads.emplace_back(work);
    }
    // One failure is enough to give up: a client without a session or project would distort the
    // figures of the whole run.
    if (failures > 0)
        throw std::runtime_error("the clients of the load could not be set up");
    return identities;
}

// One thread's results, later added up over all threads. The times are grouped by the value of
// Kind.
struct Samples {
    std::array<std::vector<double>, KINDS> ms;
    int needlessCollabSyncs = 0;
    int failures = 0;
    int requests = 0;
};

/// One request after another, on a connection that it keeps while it can.
struct Line {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{curl_easy_init(), curl_easy_cleanup};
    QByteArray url;
    // Has to live as long as the transfer, since libcurl keeps a pointer to the POST data and
    // makes no copy.
    QByteArray form;
    QByteArray received;
    Kind kind = Kind::Heartbeat;
    Clock::time_point sent;
    // Set while the handle is in the multi handle, which takes an easy handle only once. A line
    // thus has at most one request under way.
    bool isBusy = false;
    std::deque<Kind> waiting;
};

/// One client, whose heartbeats do not wait for its pushes and downloads, as in the application.
struct Client {
    Identity identity;
    QByteArray instanceId = newGuid().toUtf8();
    /// Heartbeats and who is online.
    Line beat;
    /// Pushes and downloads.
    Line work;
    // True from the heartbeat that tells of new snippets until the last page or a failure. Without
    // it, the next heartbeat would start a second download and reset `page` in the middle of the
    // first.
    bool isDownloading = false;
    /// The newest stamp that the client holds.
    qint64 known = 0;
    int pages = 0;
    // Counted from 0; the page being fetched, or the next to fetch.
    int page = 0;

    Line& lineOf(Kind kind) { return kind == Kind::Heartbeat || kind == Kind::WhoIsOnline ? beat : work; }
};

// libcurl passes the number of bytes in the third argument, the second being 1. A body may come in
// several pieces, hence the append, and returning any other number would abort the transfer.
size_t receive(char* data, size_t, size_t size, void* line) {
    static_cast<Line*>(line)->received.append(data, qsizetype(size));
    return size;
}

/// The clients of one thread.
class LoadThread {
public:
    LoadThread(QByteArray address, std::span<Client> clients, Clock::time_point start, const ServerLoad& load)
        : m_address(std::move(address)), m_clients(clients), m_measuredFrom(start + load.warmUp),
          m_end(start + load.warmUp + load.duration) {
        // About one connection a client is kept between requests, and a second opened only while both of its lines
        // are busy, so that neither process comes near the descriptors that it may have.
        curl_multi_setopt(m_multi.get(), CURLMOPT_MAXCONNECTS, long(clients.size() + 64));
        // A seed that depends only on the number of clients repeats the same schedule from run to
        // run.
        std::mt19937 random(unsigned(clients.size()));
        std::uniform_int_distribution<int> phase(0, 999);
        for (size_t index = 0; index < clients.size(); ++index) {
            Client& client = clients[index];
            for (Line* line : {&client.beat, &client.work}) {
                CURL* handle = line->handle.get();
                // Keeps libcurl from using signals for its timeouts, which does not go with
                // several threads.
                curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
                // Also bounds the run: a request that gets no answer ends as a failure, so run()
                // can return.
                curl_easy_setopt(handle, CURLOPT_TIMEOUT, 120L);
                curl_easy_setopt(handle, CURLOPT_NOPROXY, "*");
                curl_easy_setopt(handle, CURLOPT_COOKIE, client.identity.cookie.constData());
                curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, receive);
                // The handle now holds the addresses of the line and, below, of the client, so
                // neither may move until the run is over.
                curl_easy_setopt(handle, CURLOPT_WRITEDATA, line);
                curl_easy_setopt(handle, CURLOPT_PRIVATE, &client);
            }
            // The whole schedule is laid out here. Random phases spread the heartbeats over the
            // second, as clients starting together would otherwise all ask at once.
            const auto heartbeats = start + phase(random) * 1ms;
            for (auto due = heartbeats; due < m_end; due += 1s)
                m_due.push({due, index, Kind::Heartbeat});
            // Pushes fall midway between the client's own heartbeats. With a heartbeat phase of
            // 250 ms and a second draw of 437, the first push is due 7.75 s after the start and
            // the next at 17.75 s.
            for (auto due = heartbeats + (phase(random) % 10) * 1s + 500ms; due < m_end; due += PUSH_INTERVAL)
                m_due.push({due, index, Kind::Push});
        }
    }

    Samples run() {
        for (;;) {
            startDue();
            int running = 0;
            curl_multi_perform(m_multi.get(), &running);
            bool started = false;
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(m_multi.get(), &left)) {
                if (message->msg == CURLMSG_DONE)
                    started |= finish(message->easy_handle, message->data.result);
            }
            // `running` was set before finish() added these requests, so it may be 0 although one
            // is under way. Another round counts them before the end is judged.
            if (started)
                continue;
            // Requests under way at the end of the load are still awaited and counted.
            if (running == 0 && m_due.empty())
                return std::move(m_samples);
            const Clock::duration wait =
                m_due.empty() ? Clock::duration(100ms)
                              : std::clamp<Clock::duration>(m_due.top().due - Clock::now(), Clock::duration(0), 100ms);
            // Rounded up, as 0.4 ms cut to 0 would make the loop spin until the request is due.
            // Activity on a connection ends the wait early.
            curl_multi_poll(m_multi.get(), nullptr, 0, int(std::chrono::ceil<std::chrono::milliseconds>(wait).count()),
                            nullptr);
        }
    }

private:
    struct Due {
        Clock::time_point due;
        size_t client;
        Kind kind;
        // With std::greater, this puts the earliest time on top of the queue.
        bool operator>(const Due& other) const { return due > other.due; }
    };

    // A kind waits at most once through this path: if a heartbeat takes four seconds, those that
    // fall due meanwhile become one and not a burst.
    void startDue() {
        for (const auto now = Clock::now(); !m_due.empty() && m_due.top().due <= now;) {
            const Due due = m_due.top();
            m_due.pop();
            Client& client = m_clients[due.client];
            Line& line = client.lineOf(due.kind);
            if (!line.isBusy)
                start(client, due.kind);
            else if (std::ranges::find(line.waiting, due.kind) == line.waiting.end())
                line.waiting.push_back(due.kind);
        }
    }

    // The line must be idle. The request is built when it is sent and not when it falls due, so a
    // heartbeat that waited still carries the newest stamp.
    void start(Client& client, Kind kind) {
        const QString project = client.identity.project;
        Line& line = client.lineOf(kind);
        const auto get = [&](const char* path, const server::Form::TextFields& query) {
            line.url = m_address + path + '?' + server::Form::encode(query);
            // Needed because pushes and downloads share a handle, which would otherwise still be
            // set to POST after a push.
            curl_easy_setopt(line.handle.get(), CURLOPT_HTTPGET, 1L);
        };
        switch (kind) {
        case Kind::Heartbeat:
            get(ApiPaths::HEARTBEAT, {{"projectUuid", project},
                                      {"lastCommitMillis", QString::number(client.known)},
                                      {"instanceId", QString::fromLatin1(client.instanceId)}});
            break;
        case Kind::Push:
            line.url = m_address + ApiPaths::PUSH_ACTION;
            line.form = server::Form::encode(
                {{"uuid", project}, {"snippet", QString::fromLatin1(SNIPPET)}, {"snippetUuid", newGuid()}});
            curl_easy_setopt(line.handle.get(), CURLOPT_POSTFIELDSIZE, long(line.form.size()));
            curl_easy_setopt(line.handle.get(), CURLOPT_POSTFIELDS, line.form.constData());
            break;
        case Kind::PageInfo:
            get(ApiPaths::GET_ACTIONS_PAGE_INFO, {{"uuid", project},
                                                  {"lastCommitMillis", QString::number(client.known)},
                                                  {"pageDetails", "True"},
                                                  {"pageSizeBytes", "16384"}});
            break;
        case Kind::Page:
            get(ApiPaths::GET_ACTIONS_PAGE, {{"pgNo", QString::number(client.page)}});
            break;
        case Kind::WhoIsOnline:
            get(ApiPaths::WHO_IS_ONLINE, {{"projectUuid", project}});
            break;
        }
        curl_easy_setopt(line.handle.get(), CURLOPT_URL, line.url.constData());
        line.kind = kind;
        line.received.clear();
        line.isBusy = true;
        // Taken at sending, so time spent in `waiting` is not part of the measured time.
        line.sent = Clock::now();
        curl_multi_add_handle(m_multi.get(), line.handle.get());
    }

    /// Whether it started another request.
    bool finish(CURL* handle, CURLcode result) {
        Client* client = nullptr;
        curl_easy_getinfo(handle, CURLINFO_PRIVATE, &client);
        Line& line = handle == client->beat.handle.get() ? client->beat : client->work;
        // Has to come before the line is started again, as a handle still in the multi handle
        // cannot be added. It also invalidates the curl message, whose result was therefore passed
        // by value.
        curl_multi_remove_handle(m_multi.get(), handle);
        line.isBusy = false;
        // Decided by the sending time: a request sent in the warm-up and answered after it is left
        // out.
        const bool isMeasured = line.sent >= m_measuredFrom;
        if (isMeasured)
            m_samples.ms[size_t(line.kind)].push_back(
                std::chrono::duration<double, std::milli>(Clock::now() - line.sent).count());
        ++m_samples.requests;
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        // take() comes last, so only the body of a complete reply with status 200 is parsed.
        if (result != CURLE_OK || status != 200 || !take(*client, line, isMeasured)) {
            ++m_samples.failures;
            // The rest of the download is given up. A later heartbeat that tells of new snippets
            // starts again from the stamp reached.
            if (line.kind == Kind::PageInfo || line.kind == Kind::Page)
                client->isDownloading = false;
        }
        bool started = false;
        // Both lines are looked at, since a heartbeat's reply can queue a download on the other
        // line while that one is idle. After the end of the load, nothing that waits is started.
        for (Line* next : {&client->beat, &client->work}) {
            if (next->isBusy || next->waiting.empty() || Clock::now() >= m_end)
                continue;
            const Kind kind = next->waiting.front();
            next->waiting.pop_front();
            start(*client, kind);
            started = true;
        }
        return started;
    }

    /// False for a refusal.
    bool take(Client& client, const Line& line, bool isMeasured) {
        test::ApiReply reply;
        reply.status = 200;
        reply.body = line.received;
        switch (line.kind) {
        case Kind::Heartbeat:
            if (reply.body.contains("PROJECT_SYNC") && !client.isDownloading) {
                client.isDownloading = true;
                // In front, so that a waiting push does not delay the download or come between its
                // pages.
                client.work.waiting.push_front(Kind::PageInfo);
            }
            if (reply.body.contains("COLLAB_SYNC")) {
                m_samples.needlessCollabSyncs += isMeasured;
                client.beat.waiting.push_back(Kind::WhoIsOnline);
            }
            // An accepted heartbeat is answered with a JSON array, so its first character is
            // checked instead of a code.
            return reply.body.startsWith('[');
        case Kind::PageInfo:
            if (reply.code() != 0)
                return false;
            client.pages = reply.as<SnippetPageInfo>().totalPages;
            client.page = 0;
            // Page 0 is asked for even if there are no pages; the comparison after it then ends
            // the download.
            client.work.waiting.push_front(Kind::Page);
            return true;
        case Kind::Page:
            if (reply.code() != 0)
                return false;
            // The maximum makes the order of the records irrelevant and keeps the stamp from going
            // back.
            for (const SnippetRecord& record : reply.as<std::vector<SnippetRecord>>())
                client.known = std::max(client.known, record.createdMillis);
            // With three pages, 0, 1 and 2 are fetched; after the last, `page` becomes 3 and the
            // download is over.
            if (++client.page < client.pages)
                client.work.waiting.push_front(Kind::Page);
            else
                client.isDownloading = false;
            return true;
        case Kind::Push:
        case Kind::WhoIsOnline:
            break;
        }
        return reply.code() == 0;
    }

    QByteArray m_address;
    std::span<Client> m_clients;
    Clock::time_point m_measuredFrom;
    Clock::time_point m_end;
    std::priority_queue<Due, std::vector<Due>, std::greater<>> m_due;
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> m_multi{curl_multi_init(), curl_multi_cleanup};
    // Moved out by run(), which can therefore be called only once.
    Samples m_samples;
};

// A kind without samples gives 0, as a short load may have no downloads at all.
double p99(const std::vector<double>& samples) {
    return samples.empty() ? 0 : percentile(samples, 0.99);
}

} // namespace

ServerLoadFigures measureServerLoad(const ServerLoad& load) {
    test::TestServer server(loadServerSettings());
    // Given its full size at once and never resized, because the curl handles point at its
    // elements.
    std::vector<Client> clients(size_t(load.clients));
    {
        const std::vector<Identity> identities = gather(server, load);
        for (size_t index = 0; index < clients.size(); ++index)
            clients[index].identity = identities[index];
    }

    // A second ahead, which gives the threads time to lay out their schedules. The common start
    // also gives them all the same measured period.
    const auto start = Clock::now() + 1s;
    std::vector<Samples> results(LOAD_THREADS);
    {
        std::vector<std::jthread> threads;
        // Rounded up: 1000 clients give shares of 167, and the last thread gets the remaining 165.
        // With 7 clients the shares are 2, 2, 2, 1 and two empty ones, whose threads return at
        // once.
        const size_t share = (clients.size() + LOAD_THREADS - 1) / LOAD_THREADS;
        for (size_t thread = 0; thread < LOAD_THREADS; ++thread) {
            const size_t first = std::min(clients.size(), thread * share);
            const std::span<Client> own(clients.data() + first, std::min(clients.size(), first + share) - first);
            // `own` and `thread` change with each round and are copied; the rest outlives the
            // threads, which are joined at the end of the block.
            threads.emplace_back([&, own, thread] {
                results[thread] = LoadThread((server.address() + '/').toUtf8(), own, start, load).run();
            });
        }
    }

    // The samples themselves are pooled, since a percentile of all cannot be worked out from the
    // percentiles of the threads.
    Samples all;
    for (Samples& result : results) {
        for (size_t kind = 0; kind < KINDS; ++kind)
            all.ms[kind].insert(all.ms[kind].end(), result.ms[kind].begin(), result.ms[kind].end());
        all.needlessCollabSyncs += result.needlessCollabSyncs;
        all.failures += result.failures;
        all.requests += result.requests;
    }
    const auto& ms = all.ms;
    std::vector<double> heartbeatAndPush = ms[size_t(Kind::Heartbeat)];
    heartbeatAndPush.insert(heartbeatAndPush.end(), ms[size_t(Kind::Push)].begin(), ms[size_t(Kind::Push)].end());
    std::vector<double> download = ms[size_t(Kind::PageInfo)];
    download.insert(download.end(), ms[size_t(Kind::Page)].begin(), ms[size_t(Kind::Page)].end());
    // Requests for who is online are in none of these times, only in the counts of requests and
    // failures.
    std::vector<double> everything = heartbeatAndPush;
    everything.insert(everything.end(), download.begin(), download.end());
    return {.heartbeatAndPushP99 = p99(heartbeatAndPush),
            .heartbeatP99 = p99(ms[size_t(Kind::Heartbeat)]),
            .pushP99 = p99(ms[size_t(Kind::Push)]),
            .downloadP99 = p99(download),
            .medianOfAll = everything.empty() ? 0 : percentile(everything, 0.5),
            .needlessCollabSyncs = all.needlessCollabSyncs,
            .failures = all.failures,
            .requests = all.requests};
}

} // namespace lumetra::bench
