#include "base/JsonText.h"
#include "server/api/Router.h"
#include "server/api/Routes.h"

namespace lumetra::server {

namespace {

constexpr size_t MAX_EVENTS_PER_BATCH = 5000;

QVariant senderOf(const Call& call) {
    return call.session ? QVariant(call.userId()) : QVariant();
}

/// The application sends a batch again when its reply was lost, so an event is stored only if it is new. Events that
/// are alike to the millisecond are told apart by counting them within the batch.
HttpResponse storeEvents(Call& call) {
    const auto batch = JsonText::parse(call.utf8("data").toStdString());
    if (!batch || !batch->is_array() || batch->get_array().size() > MAX_EVENTS_PER_BATCH)
        throw Call::badParameter("data", "is not a list of events");

    QHash<QByteArray, int> occurrences;
    Transaction transaction(call.db, Durability::Relaxed);
    for (const json::value& event : batch->get_array()) {
        const QByteArray text = JsonUtil::serialize(event);
        call.db.change("INSERT INTO analytics_events (fingerprint, received, user_id, content) VALUES (?, ?, ?, ?) "
                       "ON CONFLICT DO NOTHING",
                       {Secrets::fingerprint(text + '#' + QByteArray::number(++occurrences[text])), now(),
                        senderOf(call), QString::fromUtf8(text)});
    }
    transaction.commit();
    return reply();
}

HttpResponse storePublicEvents(Call& call) {
    const QString expected = call.settings.clientToken.compute(call.text("deviceId"), call.text("sessionId"));
    if (!Secrets::areEqual(call.request.header(ClientToken::HEADER), expected.toLatin1()))
        throw Unauthorized();
    return storeEvents(call);
}

HttpResponse storeCrashReport(Call& call) {
    const QString report = call.text("reportData", MEGABYTE);
    if (report.isEmpty())
        throw Call::badParameter("reportData", "is empty");
    call.db.change("INSERT INTO crash_reports (received, user_id, content) VALUES (?, ?, ?)",
                   {now(), senderOf(call), report});
    return reply();
}

} // namespace

void addTelemetryRoutes(Router& router) {
    const RouteOptions forAnybody{.lane = Lane::Bulk, .isPublic = true, .bodyLimit = 2 * MEGABYTE};
    router.post(ApiPaths::LOG_EVENT_PUBLIC, storePublicEvents, forAnybody);
    router.post(ApiPaths::LOG_EVENT_SECURED, storeEvents, {.lane = Lane::Bulk, .bodyLimit = forAnybody.bodyLimit});
    router.post(ApiPaths::CRASH_REPORT, storeCrashReport, forAnybody);
}

} // namespace lumetra::server
