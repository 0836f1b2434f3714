#pragma once

#include "base/Json.h"
#include "base/Service.h"

#include <QObject>

namespace lumetra {

/// Queues analytics events in memory and sends them in batches: after the server's first reply, after every heartbeat
/// and on quitting. Screens record theirs through `PcbAnalyticsHelper`.
class PcbAnalytics : public QObject, public Service<PcbAnalytics> {
public:
    PcbAnalytics();

    /// Off, nothing is queued or sent.
    bool eventsEnabled = true;

    void logEvent(json::object event);
    /// Sends the queue, behind the events of failed batches. Those wait while nothing new is queued.
    void flush(bool sendSecuredRequest);
    bool isSending() const { return m_batchesUnderWay > 0; }

private:
    void onFirstSuccessfulResponse();
    json::array takeBatch();

    json::array m_eventList;
    /// An event is here, in the queue or in one batch under way, never in two of them.
    json::array m_pendingEvents;
    int m_batchesUnderWay = 0;
};

} // namespace lumetra
