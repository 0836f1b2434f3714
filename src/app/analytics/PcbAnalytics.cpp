/*
 * Moves events from memory to the server, one batch for each flush(). An event enters through
 * logEvent(), leaves in a batch made by takeBatch(), and comes back through m_pendingEvents if
 * sending fails. The constructor wires the triggers: the first successful reply opens the session,
 * a heartbeat reply flushes, and quitting closes the session with a last flush.
 */
#include "app/analytics/PcbAnalytics.h"

#include "app/analytics/AnalyticsEvents.h"
#include "app/analytics/PcbAnalyticsHelper.h"
#include "app/window/AppShell.h"
#include "base/JsonText.h"
#include "base/PcbLog.h"
#include "sync/SmartProjectManager.h"
#include "sync/net/RequestInterceptor.h"
#include "sync/net/endpoints/TelemetryEndpoints.h"

namespace lumetra {

namespace {

constexpr auto LOGTAG = "PcbAnalytics";
/// Well within what the server takes at once, so that a backlog cannot become unsendable.
constexpr size_t MAX_BATCH_SIZE = 2000;

} // namespace

void PcbAnalyticsHelper::Event::operator()() const {
    // Tested before Instance() is touched, so a click is dropped where the service has not been
    // set up.
    if (!PcbAnalytics::IsInitialized())
        return;
    const ProjectMeta* project = withProject ? SmartProjectManager::Instance().project() : nullptr;
    PcbAnalytics::Instance().logEvent(CommonEvent(category, group, name, project ? project->uuid : QString()));
}

PcbAnalytics::PcbAnalytics() {
    const auto* requests = &RequestInterceptor::Instance();
    connect(requests, &RequestInterceptor::firstSuccessfulResponse, this, &PcbAnalytics::onFirstSuccessfulResponse);
    connect(requests, &RequestInterceptor::heartbeatSuccessfulResponse, this, [this] { flush(true); });
    connect(&AppShell::Instance(), &AppShell::quitting, this, [this, requests] {
        // The reply to this batch may be the first of the run, and must not start a session.
        requests->disconnect(this);
        logEvent(SessionUpdateEvent(true));
        flush(false);
    });
}

void PcbAnalytics::logEvent(json::object event) {
    if (eventsEnabled)
        m_eventList.push_back(std::move(event));
}

void PcbAnalytics::flush(bool sendSecuredRequest) {
    if (!eventsEnabled || m_eventList.empty())
        return;
    PcbLog::d(LOGTAG, "Flushing eventList! events in queue: {0}", int(m_eventList.size()));

    const json::array batch = takeBatch();
    const auto onSuccess = [this] {
        --m_batchesUnderWay;
        PcbLog::d(LOGTAG, "event sending success.");
    };
    // The batch is captured by value: it has already left both lists, and this copy is what brings
    // its events back.
    const auto onError = [this, batch](qint64, const QString&) {
        --m_batchesUnderWay;
        m_pendingEvents.insert(m_pendingEvents.end(), batch.begin(), batch.end());
        PcbLog::d(LOGTAG, "event sending FAILED.");
    };
    ++m_batchesUnderWay;
    AnalyticsEventNetworkDataSource::send(sendSecuredRequest, JsonText::toString(batch), {this, onSuccess, onError});
}

json::array PcbAnalytics::takeBatch() {
    // Failed events take the front, ahead of those queued since.
    json::array batch = std::exchange(m_pendingEvents, json::array());
    batch.insert(batch.end(), m_eventList.begin(), m_eventList.end());
    m_eventList.clear();
    if (batch.size() > MAX_BATCH_SIZE) {
        // The surplus goes back to the emptied queue, in order, before resize() cuts it off. With
        // 1500 failed and 800 queued events, 2000 go out and 300 wait for a later flush.
        m_eventList.insert(m_eventList.end(), batch.begin() + MAX_BATCH_SIZE, batch.end());
        batch.resize(MAX_BATCH_SIZE);
    }
    return batch;
}

// The flush waits for the location request, so that one batch can carry all four events. Both
// outcomes flush, so a failed lookup does not hold back the other three; a heartbeat in between
// may send them sooner.
void PcbAnalytics::onFirstSuccessfulResponse() {
    PcbLog::d(LOGTAG, "onFirstSuccessfulResponse() invoked");
    logEvent(SessionUpdateEvent(false));
    logEvent(DeviceInfoEvent());
    logEvent(SoftwareInfoEvent());

    const auto onLocation = [this](const json::value& reply) {
        if (const json::object* location = reply.if_object()) {
            PcbLog::d(LOGTAG, "obtaining location info success.");
            logEvent(LocationInfoEvent(*location));
        }
        flush(false);
    };
    const auto onError = [this](qint64, const QString&) {
        PcbLog::d(LOGTAG, "error obtaining location info.");
        flush(false);
    };
    IpApiNetworkDataSource::get({this, onLocation, onError});
}

} // namespace lumetra
