/*
 * Brings the server up in one function and takes it down as that function's locals are destroyed.
 * Process-wide setup comes first, then the database with its folder and schema, then the services
 * behind the routes and the pool that repeats the timed chores, and last the router, which the
 * HTTP server runs until a signal stops it. The chores hold several of these locals by reference,
 * so the order of the declarations also decides what outlives what.
 */
#include "server/Server.h"

#include "server/api/Routes.h"
#include "server/files/Conversions.h"
#include "server/parts/PartLibrary.h"
#include "server/projects/PageSnapshots.h"
#include "server/projects/PagesAhead.h"
#include "server/projects/Presence.h"
#include "server/storage/Schema.h"
#include "server/telemetry/Telemetry.h"

#include <QDir>

#include <curl/curl.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

namespace lumetra::server {

namespace {

constexpr int DAY_SECONDS = 24 * 3600;
constexpr int ANALYTICS_DAYS = 90;
constexpr int KEPT_CRASH_REPORTS = 2000;

// Everything here holds for the whole process, so it comes before the database is opened and
// before a worker pool exists.
void prepareProcess() {
    // The database and the outbox are nobody else's to read.
    umask(S_IRWXG | S_IRWXO);
    // Otherwise a write to a connection that the peer has closed would end the whole server; now
    // that write just fails.
    std::signal(SIGPIPE, SIG_IGN);
    // Every client holds connections open.
    if (rlimit files{}; getrlimit(RLIMIT_NOFILE, &files) == 0) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
    Secrets::initialize();
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

void prepareData(const ServerSettings& settings, Database& database) {
    // Comes before the first connection, since SQLite makes a missing database file but not a
    // missing folder.
    if (!QDir().mkpath(settings.dataDir))
        throw std::runtime_error("cannot make the data folder " + settings.dataDir.toStdString());
    Connection db(database);
    Schema::migrate(db);
}

/// Only frees space: whatever expires is checked for that where it is read.
void removeExpired(Connection& db, const ServerSettings& settings) {
    db.change("DELETE FROM sessions WHERE expires < ?", {now()});
    db.change("DELETE FROM mailed_links WHERE expires < ?", {now()});
    db.change("DELETE FROM consents WHERE expires < ?", {now()});
    db.change("DELETE FROM presence WHERE seen < ?", {secondsFromNow(-60)});
    db.change("DELETE FROM failed_sign_ins WHERE last_failure < ?", {secondsFromNow(-DAY_SECONDS)});
    db.change("DELETE FROM files WHERE is_preview = 1 AND created < ?", {secondsFromNow(-settings.previewSeconds)});
    db.change("DELETE FROM analytics_events WHERE received < ?",
              {secondsFromNow(-qint64(ANALYTICS_DAYS) * DAY_SECONDS)});
    // Counts ids, not rows: with a newest id of 5000, those up to 3000 go, and gaps leave fewer
    // than 2000 reports. On an empty table MAX gives null, so nothing matches.
    db.change("DELETE FROM crash_reports WHERE id <= (SELECT MAX(id) FROM crash_reports) - ?", {KEPT_CRASH_REPORTS});
    Telemetry::keepNewest(db, settings.keptTelemetryMegabytes);
    removeAbandonedCopies(db);
}

} // namespace

void serve(ServerSettings settings) {
    prepareProcess();
    HttpServer http(settings.http);
    const QString address = http.origin() + '/' + settings.context;
    // Has to be filled before the part library and the router are given the settings below.
    if (settings.publicUrl.isEmpty())
        settings.publicUrl = address;

    Database database(settings.databaseUrl, settings.dataDir);
    prepareData(settings, database);

    const PartLibrary parts({":/parts", settings.dataDir + "/parts"}, settings.publicUrl);
    Presence presence;
    Conversions conversions(settings, database);

    WorkerPool chores(database, 2);
    chores.repeat(Presence::FLUSH_INTERVAL, [&](Connection& db) { presence.flush(db); });
    chores.repeat(std::chrono::seconds(1), [](Connection& db) { db.checkpoint(); });
    chores.repeat(std::chrono::minutes(5), [&](Connection& db) { removeExpired(db, settings); });

    PagesAhead pagesAhead(database);
    PageSnapshots pageSnapshots(database);

    // Made last, so that its workers have ended before anything that they use does.
    Router router(settings, database);
    router.get(ApiPaths::PING, [](Call&) { return reply("pong"); }, {.isPublic = true});
    for (const auto addRoutes :
         {addSignInRoutes, addAccountRoutes, addPasswordResetRoutes, addConsentRelayRoutes, addPreferenceRoutes,
          addProjectRoutes, addCollaboratorRoutes, addHistoryRoutes, addImageRoutes, addFileRoutes, addTelemetryRoutes})
        addRoutes(router);
    addPageRoutes(router, pageSnapshots, pagesAhead, presence);
    parts.addRoutes(router);
    presence.addRoutes(router);
    conversions.addRoutes(router);

    http.stopOnTerminationSignals();
    std::printf("Listening on %s\n", qUtf8Printable(address));
    // Standard output is buffered in full when it is a pipe or a file, so without the flush the
    // line could stay unseen while the server runs.
    std::fflush(stdout);
    http.run(router);
}

} // namespace lumetra::server
