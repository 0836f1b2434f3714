#pragma once

#include "server/api/Call.h"
#include "server/api/FairShare.h"
#include "server/storage/WorkerPool.h"

namespace lumetra::server {

inline constexpr qsizetype MEGABYTE = qsizetype(1024) * 1024;

/// Each lane has its own threads, so that slow work never keeps a heartbeat or a push waiting.
enum class Lane {
    Reading,
    Writing,
    /// Downloads of snippets.
    Pages,
    /// Pictures, files and whole histories.
    Bulk,
    /// Hashes passwords. Of its threads, the password checks are shared fairly between networks, addresses and
    /// accounts: the checks for one account, from one address or on the routes of signed-in users, are made one at a
    /// time, and a few more wait behind each.
    Accounts,
    /// Uploads of pictures, which are read in processes of their own. Its threads are shared fairly between networks,
    /// peers and accounts: each account and each peer has at most one upload at work, and a few waiting behind it.
    Pictures,
    /// Waits for another server, Google or a mail server, on threads that no password check needs. Its threads are
    /// shared fairly between networks and peers: each peer has at most one call at work, and a few waiting behind it.
    Outside
};

struct RouteOptions {
    Lane lane = Lane::Reading;
    /// Also for callers without a session.
    bool isPublic = false;
    /// The reply is no envelope, so a refusal or a failure is told by the HTTP status.
    bool isPlain = false;
    bool hasFormBody = true;
    qsizetype bodyLimit = qsizetype(64) * 1024;
    /// A request that carries this parameter goes on `Lane::Pictures` instead of `lane`.
    const char* picture = nullptr;
    /// It checks or hashes a password, which is slow: it takes its turn among the password checks.
    bool checksPassword = false;
    /// A request that carries this parameter waits for another server: it goes on `Lane::Outside` instead of `lane`,
    /// and its password check takes its turn where it calls `Call::inPasswordTurn`.
    const char* waitsOutsideWith = nullptr;
    /// A request that carries this parameter may send a mail: on a server with `mail.smtp` it waits for the mail server
    /// as one with `waitsOutsideWith` does, unless it is an upload. Without `mail.smtp` it stays on `lane`.
    const char* mailsWith = nullptr;
    /// The parameter that names the account whose password a public route checks: the checks for one account from one
    /// address are made one at a time.
    const char* account = nullptr;
    /// It hashes the password of a new account: of these, `accounts.parallel_registrations` are at work at once.
    bool isSignUp = false;
};

/// Hands each request to its endpoint on a worker thread, after checking the session, and turns what that throws into
/// a reply. A path that ends with "/" takes every request below it.
class Router : public HttpHandler {
public:
    using Endpoint = std::function<HttpResponse(Call&)>;

    Router(const ServerSettings& settings, Database& database);

    /// Answers both GET and POST.
    void get(const char* path, Endpoint endpoint, RouteOptions options = {});
    /// Answers POST only, so that no link can set it off.
    void post(const char* path, Endpoint endpoint, RouteOptions options = {.lane = Lane::Writing});

    qsizetype bodyLimit(const HttpRequest& head) const override;
    HttpResponse refuseOversized(const HttpRequest& head) const override;
    void handle(HttpRequest request, Respond respond) override;

private:
    struct Route {
        QByteArray path;
        bool allowsGet;
        Endpoint endpoint;
        RouteOptions options;
    };

    /// A response with what the log says about it.
    struct Outcome {
        HttpResponse response;
        int errorCode = 0;
    };

    const Route* find(const HttpRequest& request) const;
    /// Whom a public password check is counted for.
    QStringList checkersOf(const Route& route, const HttpRequest& request) const;
    /// Whom a password check is counted for: of a signed-in route, the account of `session`, from wherever it comes.
    QStringList checkersOf(const Route& route, const HttpRequest& request, const std::optional<Session>& session) const;
    /// Whom an upload or a password check is counted for. Needs a look at the sessions, so it runs on a worker.
    void shareFairly(Connection& db, const Route& route, const HttpRequest& request, const WorkerPool::Job& job,
                     const Respond& respond);
    /// Runs `job` on `lane` when `keys` have their turn in `share`, or else calls `refuse`.
    void takeTurn(FairShare& share, const QStringList& keys, Lane lane, const WorkerPool::Job& job,
                  const std::function<void()>& refuse);
    /// Runs `check` on the calling thread once `keys` have their turn among the password checks, or throws a
    /// `Refusal` as the server being busy.
    void awaitPasswordTurn(const QStringList& keys, const std::function<void()>& check);
    static HttpResponse refuseAsBusy(const HttpRequest& request, const Route& route, const char* message);
    static Outcome run(const Route& route, Call& call);
    static Outcome refuse(const Route& route, const Refusal& refusal, int plainStatus);
    static HttpResponse finish(const HttpRequest& request, const Route* route, Outcome outcome, qint64 elapsedMs = 0);

    const ServerSettings& m_settings;
    QByteArray m_prefix;
    std::map<QByteArray, Route> m_routes;
    FairShare m_uploads;
    FairShare m_passwordChecks;
    FairShare m_outsideWaits;
    /// In the order of `Lane`. Last, so that the workers end before the routes.
    std::array<WorkerPool, 7> m_lanes;
};

} // namespace lumetra::server
