#include "server/api/Router.h"

#include "base/PcbLog.h"
#include "server/accounts/Users.h"

#include <QElapsedTimer>
#include <QScopeGuard>

#include <future>

namespace lumetra::server {

namespace {

constexpr auto LOGTAG = "Router";

/// On SQLite, pushes and pages wait for the disk outside the database and share each sync, so more of them at once
/// take no more of either. On PostgreSQL, each thread holds a database connection of its own.
int writersOf(const Database& database) {
    return database.isPostgres() ? 4 : 16;
}

int pageReadersOf(const Database& database) {
    return database.isPostgres() ? 3 : 8;
}

/// Heartbeats share the writes of those who came or whose company changed, so more of them at once make larger and
/// fewer transactions.
int readersOf(const Database& database) {
    return database.isPostgres() ? 4 : 16;
}

/// The threads that take uploads, and so the pictures read at once.
constexpr int PICTURE_READERS = 4;
/// Uploads of one account or one peer that may wait behind the one being read.
constexpr int WAITING_UPLOADS_PER_SENDER = 3;
/// The threads that sign in, register and change a user's data, and so the passwords checked at once.
constexpr int PASSWORD_CHECKERS = 4;
/// Checks for one account from one address, or of one signed-in account, that may wait behind the one at work.
constexpr int WAITING_CHECKS_PER_SENDER = 50;
/// Checks from one address at work and waiting: as many as people sign in at once from one address, as from an office
/// or a carrier's shared address after a restart of the server.
constexpr int CHECKS_PER_ADDRESS = 500;

/// Of those that only rank the pieces of work: many addresses of one network get no more turns than one.
constexpr auto NETWORK = "network ";
constexpr auto ADDRESS = "address ";
constexpr auto PEER = "peer ";
constexpr auto SIGN_UPS = "sign-ups";

/// The first value of that parameter, as `Call` takes it; empty where there is none.
QByteArray parameterOf(const HttpRequest& request, const RouteOptions& options, const char* name) {
    for (const QByteArray* encoded : {&request.query, options.hasFormBody ? &request.body : nullptr}) {
        if (!encoded)
            continue;
        for (const auto& [key, value] : Form::decode(*encoded).value_or(Form::Fields()))
            if (key == name)
                return value;
    }
    return {};
}

/// Whether the request has that parameter, in its query or in its form.
bool carries(const HttpRequest& request, const RouteOptions& options, const char* name) {
    return name && (Form::hasField(request.query, name) || (options.hasFormBody && Form::hasField(request.body, name)));
}

/// The threads that wait for Google or a mail server. They hold a database connection only while they use it.
constexpr int OUTSIDE_WAITERS = 8;
/// Calls of one peer that may wait behind the one at work: as many as people sign in with Google at once from one
/// address, who then wait for each other.
constexpr int WAITING_OUTSIDE_PER_PEER = 8;

constexpr auto UPLOADS_WAITING = "Too many uploads are waiting. Please try again soon.";
constexpr auto CHECKS_WAITING = "Too many password checks are waiting. Please try again soon.";
constexpr auto OUTSIDE_WAITING = "Too many requests from your address are waiting for another server. Please try again "
                                 "soon.";

} // namespace

Router::Router(const ServerSettings& settings, Database& database)
    : m_settings(settings), m_prefix('/' + settings.context.toUtf8() + '/'),
      m_uploads(PICTURE_READERS, WAITING_UPLOADS_PER_SENDER),
      m_passwordChecks(PASSWORD_CHECKERS, WAITING_CHECKS_PER_SENDER),
      m_outsideWaits(OUTSIDE_WAITERS, WAITING_OUTSIDE_PER_PEER), m_lanes{{{database, readersOf(database)},
                                                                          {database, writersOf(database)},
                                                                          {database, pageReadersOf(database)},
                                                                          {database, 2},
                                                                          {database, PASSWORD_CHECKERS},
                                                                          {database, PICTURE_READERS},
                                                                          {database, OUTSIDE_WAITERS}}} {
    using Limits = FairShare::Limits;
    m_uploads.allow(NETWORK, {.atWork = Limits::ANY});
    m_outsideWaits.allow(NETWORK, {.atWork = Limits::ANY});
    m_passwordChecks.allow(NETWORK, {.atWork = Limits::ANY});
    m_passwordChecks.allow(ADDRESS, {.atWork = Limits::ANY, .pieces = CHECKS_PER_ADDRESS});
    m_passwordChecks.allow(SIGN_UPS, {.atWork = settings.parallelRegistrations});
}

void Router::get(const char* path, Endpoint endpoint, RouteOptions options) {
    m_routes[m_prefix + path] = {m_prefix + path, true, std::move(endpoint), options};
}

void Router::post(const char* path, Endpoint endpoint, RouteOptions options) {
    m_routes[m_prefix + path] = {m_prefix + path, false, std::move(endpoint), options};
}

const Router::Route* Router::find(const HttpRequest& request) const {
    auto found = m_routes.find(request.path);
    if (found == m_routes.end())
        found = m_routes.find(request.path.left(request.path.lastIndexOf('/') + 1));
    return found == m_routes.end() ? nullptr : &found->second;
}

qsizetype Router::bodyLimit(const HttpRequest& head) const {
    const Route* route = find(head);
    return (route ? route->options : RouteOptions()).bodyLimit;
}

HttpResponse Router::refuseOversized(const HttpRequest& head) const {
    const Route* route = find(head);
    const Refusal refusal(Errors::GENERAL_BAD_OR_MALLFORMED_INPUT,
                          formatText("The request is larger than {0} kB.", bodyLimit(head) / 1024));
    return finish(head, route, route ? refuse(*route, refusal, 413) : Outcome{HttpResponse::text("Not found.", 404)});
}

void Router::handle(HttpRequest request, Respond respond) {
    const Route* route = find(request);
    if (!route)
        return respond(finish(request, route, {HttpResponse::text("Not found.", 404)}));
    if (request.method != "POST" && !(request.method == "GET" && route->allowsGet))
        return respond(finish(request, route, {HttpResponse::text("Method not allowed.", 405)}));

    QElapsedTimer timer;
    timer.start();
    const RouteOptions& options = route->options;
    const bool mails = !m_settings.mail.smtpUrl.isEmpty() && carries(request, options, options.mailsWith) &&
                       !carries(request, options, options.picture);
    const bool waitsOutside =
        options.lane == Lane::Outside || carries(request, options, options.waitsOutsideWith) || mails;
    const auto job = [this, route, request, respond, timer, waitsOutside](Connection& db) {
        Call call(request, m_settings, db);
        if (waitsOutside && route->options.checksPassword) {
            call.inPasswordTurn = [this, &call, route](const std::function<void()>& check) {
                awaitPasswordTurn(checkersOf(*route, call.request, call.session), check);
            };
        }
        Outcome outcome = run(*route, call);
        respond(finish(request, route, std::move(outcome), timer.elapsed()));
        if (call.afterReply)
            call.afterReply();
    };
    // Counted for the peer, so that one peer's waits hold at most one thread, and ranked by its network.
    if (waitsOutside) {
        return takeTurn(m_outsideWaits, {NETWORK + networkOf(request.sender), PEER + request.sender}, Lane::Outside,
                        job, [=] { respond(refuseAsBusy(request, *route, OUTSIDE_WAITING)); });
    }
    const bool isUpload = options.lane == Lane::Pictures || options.picture;
    if (options.checksPassword && options.isPublic && !isUpload) {
        return takeTurn(m_passwordChecks, checkersOf(*route, request), options.lane, job,
                        [=] { respond(refuseAsBusy(request, *route, CHECKS_WAITING)); });
    }
    // Whose upload or check it is needs the database, and whether it is an upload may need a look through a large body.
    const bool isPosted = isUpload || options.checksPassword
                              ? m_lanes[size_t(Lane::Reading)].post(
                                    [=, this](Connection& db) { shareFairly(db, *route, request, job, respond); })
                              : m_lanes[size_t(options.lane)].post(job);
    if (!isPosted)
        respond(refuseAsBusy(request, *route, "The server is too busy."));
}

QStringList Router::checkersOf(const Route& route, const HttpRequest& request,
                               const std::optional<Session>& session) const {
    if (route.options.isPublic)
        return checkersOf(route, request);
    // The checks of a signed-in account are made one at a time, from wherever they come.
    return {NETWORK + networkOf(request.sender), ADDRESS + request.sender,
            session ? "account " + QString::number(session->userId) : PEER + request.sender};
}

QStringList Router::checkersOf(const Route& route, const HttpRequest& request) const {
    const RouteOptions& options = route.options;
    QStringList keys{NETWORK + networkOf(request.sender)};
    if (options.account) {
        // Counted for the account that it names only together with the address: counted for the account alone,
        // anybody's guesses could keep the sign-ins of its owner waiting.
        const QString account =
            Users::keyOf(QString::fromUtf8(parameterOf(request, options, options.account).left(1000)));
        keys << ADDRESS + request.sender << "checks of " + account + " from " + request.sender;
    } else {
        keys << PEER + request.sender;
    }
    if (options.isSignUp)
        keys << SIGN_UPS;
    return keys;
}

void Router::shareFairly(Connection& db, const Route& route, const HttpRequest& request, const WorkerPool::Job& job,
                         const Respond& respond) {
    const auto session = Sessions::find(db, request.cookie(Sessions::COOKIE));
    const RouteOptions& options = route.options;
    const bool isUpload = options.lane == Lane::Pictures || carries(request, options, options.picture);
    if (isUpload) {
        QStringList senders{NETWORK + networkOf(request.sender), PEER + request.sender};
        if (session)
            senders << "account " + QString::number(session->userId);
        takeTurn(m_uploads, senders, Lane::Pictures, job,
                 [=, route = &route] { respond(refuseAsBusy(request, *route, UPLOADS_WAITING)); });
    } else if (options.checksPassword) {
        takeTurn(m_passwordChecks, checkersOf(route, request, session), options.lane, job,
                 [=, route = &route] { respond(refuseAsBusy(request, *route, CHECKS_WAITING)); });
    } else if (!m_lanes[size_t(options.lane)].post(job)) {
        respond(refuseAsBusy(request, route, "The server is too busy."));
    }
}

void Router::takeTurn(FairShare& share, const QStringList& keys, Lane lane, const WorkerPool::Job& job,
                      const std::function<void()>& refuse) {
    const bool isQueued = share.enqueue(keys, [this, &share, keys, lane, job, refuse] {
        const bool isPosted = m_lanes[size_t(lane)].post([&share, keys, job](Connection& db) {
            const auto next = qScopeGuard([&] { share.finished(keys); });
            job(db);
        });
        if (!isPosted) {
            share.finished(keys);
            refuse();
        }
    });
    if (!isQueued)
        refuse();
}

void Router::awaitPasswordTurn(const QStringList& keys, const std::function<void()>& check) {
    // Shared with the thread that gives the turn, which may still be inside `set_value` when this one goes on.
    const auto turn = std::make_shared<std::promise<void>>();
    std::future<void> hasTurn = turn->get_future();
    if (!m_passwordChecks.enqueue(keys, [turn] { turn->set_value(); }))
        throw Refusal(Errors::GENERAL_FAILURE, CHECKS_WAITING);
    hasTurn.wait();
    const auto next = qScopeGuard([&] { m_passwordChecks.finished(keys); });
    check();
}

HttpResponse Router::refuseAsBusy(const HttpRequest& request, const Route& route, const char* message) {
    return finish(request, &route, refuse(route, {Errors::GENERAL_FAILURE, message}, 503));
}

Router::Outcome Router::run(const Route& route, Call& call) {
    try {
        call.session = Sessions::find(call.db, call.request.cookie(Sessions::COOKIE));
        if (!call.session && !route.options.isPublic)
            throw Unauthorized();
        call.addParameters(call.request.query);
        if (route.options.hasFormBody)
            call.addParameters(call.request.body);
        return {route.endpoint(call)};
    } catch (const Unauthorized&) {
        return {HttpResponse::text("Unauthorized.", 401)};
    } catch (const Refusal& refusal) {
        return refuse(route, refusal, 400);
    } catch (const std::exception& failure) {
        PcbLog::e(LOGTAG, QString::fromUtf8(route.path), failure);
        return refuse(route, {Errors::GENERAL_FAILURE, "The server could not handle the request."}, 500);
    }
}

Router::Outcome Router::refuse(const Route& route, const Refusal& refusal, int plainStatus) {
    if (route.options.isPlain)
        return {HttpResponse::text(refusal.message.toUtf8(), plainStatus), refusal.code};
    const BasePcbResponse envelope{{}, BasePcbError{refusal.code, refusal.message}};
    return {jsonResponse(envelope.serialize()), refusal.code};
}

HttpResponse Router::finish(const HttpRequest& request, const Route* route, Outcome outcome, qint64 elapsedMs) {
    // The route's path and not the request's, which may end in the uuid that opens a file.
    PcbLog::i(LOGTAG, "{0} {1} {2} {3}{4} {5} ms", request.peer, QString::fromLatin1(request.method.left(10)),
              route ? QString::fromUtf8(route->path) : "(unknown path)", outcome.response.status,
              outcome.errorCode == 0 ? QString() : " error " + toText(outcome.errorCode), elapsedMs);
    outcome.response.headers += HttpHeaders{{"X-Content-Type-Options", "nosniff"}, {"Cache-Control", "no-store"}};
    return std::move(outcome.response);
}

} // namespace lumetra::server
