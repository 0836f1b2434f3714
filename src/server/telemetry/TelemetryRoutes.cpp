#include "base/JsonText.h"
#include "base/TextFormat.h"
#include "server/api/PeerRate.h"
#include "server/api/Router.h"
#include "server/api/Routes.h"
#include "server/telemetry/Telemetry.h"

namespace lumetra::server {

namespace {

constexpr size_t MAX_EVENTS_PER_BATCH = 5000;
constexpr qsizetype KILOBYTE = 1024;

QVariant senderOf(const Call& call) {
    return call.session ? QVariant(call.userId()) : QVariant();
}

/// Anybody may send these, so what one sender may store is limited by what it costs on the disk. Anybody can make
/// accounts, so the senders are told apart by address, with a session or without.
void charge(const Call& call, PeerRate& rate, qint64 cost) {
    const double allowance = double(call.settings.telemetryKilobytesPerMinute) * KILOBYTE;
    if (!rate.take(call.request.sender, double(cost), allowance, std::chrono::minutes(1)))
        throw Refusal(Errors::GENERAL_FAILURE, "Too much was sent from here lately. Please try again later.");
}

/// The application sends a batch again when its reply was lost, so an event is stored only if it is new. Events that
/// are alike to the millisecond are told apart by counting them within the batch.
HttpResponse storeEvents(Call& call, PeerRate& rate) {
    const QByteArray data = call.utf8("data");
    const auto batch = JsonText::parse(data.toStdString());
    if (!batch || !batch->is_array() || batch->get_array().size() > MAX_EVENTS_PER_BATCH)
        throw Call::badParameter("data", "is not a list of events");
    std::vector<QByteArray> events;
    qint64 cost = 0;
    for (const json::value& event : batch->get_array()) {
        events.push_back(JsonUtil::serialize(event));
        cost += Telemetry::costOf(events.back().size());
        if (events.back().size() > call.settings.maxEventKilobytes * KILOBYTE)
            throw Call::badParameter("data",
                                     formatText("has an event larger than {0} kB", call.settings.maxEventKilobytes));
    }
    charge(call, rate, cost);

    QHash<QByteArray, int> occurrences;
    Transaction transaction(call.db, Durability::Relaxed);
    for (const QByteArray& text : events) {
        call.db.change("INSERT INTO analytics_events (fingerprint, received, user_id, content) VALUES (?, ?, ?, ?) "
                       "ON CONFLICT DO NOTHING",
                       {Secrets::fingerprint(text + '#' + QByteArray::number(++occurrences[text])), now(),
                        senderOf(call), QString::fromUtf8(text)});
    }
    transaction.commit();
    return reply();
}

HttpResponse storePublicEvents(Call& call, PeerRate& rate) {
    const QString expected = call.settings.clientToken.compute(call.text("deviceId"), call.text("sessionId"));
    if (!Secrets::areEqual(call.request.header(ClientToken::HEADER), expected.toLatin1()))
        throw Unauthorized();
    return storeEvents(call, rate);
}

HttpResponse storeCrashReport(Call& call, PeerRate& rate) {
    const QString report = call.text("reportData", call.settings.maxReportKilobytes * KILOBYTE);
    if (report.isEmpty())
        throw Call::badParameter("reportData", "is empty");
    charge(call, rate, Telemetry::costOf(report.toUtf8().size()));
    call.db.change("INSERT INTO crash_reports (received, user_id, content) VALUES (?, ?, ?)",
                   {now(), senderOf(call), report});
    return reply();
}

} // namespace

void addTelemetryRoutes(Router& router) {
    const auto rate = std::make_shared<PeerRate>();
    const auto withRate = [rate](HttpResponse (*endpoint)(Call&, PeerRate&)) {
        return [rate, endpoint](Call& call) { return endpoint(call, *rate); };
    };
    const RouteOptions forAnybody{.lane = Lane::Bulk, .isPublic = true, .bodyLimit = 2 * MEGABYTE};
    router.post(ApiPaths::LOG_EVENT_PUBLIC, withRate(storePublicEvents), forAnybody);
    router.post(ApiPaths::LOG_EVENT_SECURED, withRate(storeEvents),
                {.lane = Lane::Bulk, .bodyLimit = forAnybody.bodyLimit});
    router.post(ApiPaths::CRASH_REPORT, withRate(storeCrashReport), forAnybody);
}

} // namespace lumetra::server
