#include "server/api/Router.h"

#include "base/PcbLog.h"

#include <QElapsedTimer>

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

} // namespace

Router::Router(const ServerSettings& settings, Database& database)
    : m_settings(settings),
      m_prefix('/' + settings.context.toUtf8() + '/'), m_lanes{{{database, readersOf(database)},
                                                                {database, writersOf(database)},
                                                                {database, pageReadersOf(database)},
                                                                {database, 2},
                                                                {database, 4},
                                                                {database, 4}}} {}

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
    const auto job = [this, route, request, respond, timer](Connection& db) {
        Call call(request, m_settings, db);
        Outcome outcome = run(*route, call);
        respond(finish(request, route, std::move(outcome), timer.elapsed()));
        if (call.afterReply)
            call.afterReply();
    };
    if (!m_lanes[size_t(route->options.lane)].post(job))
        respond(finish(request, route, refuse(*route, {Errors::GENERAL_FAILURE, "The server is too busy."}, 503)));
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
