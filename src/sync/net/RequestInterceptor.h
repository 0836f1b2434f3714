#pragma once

#include "base/Service.h"
#include "sync/net/RequestDelayManager.h"

namespace lumetra {

/// Sees every request and reply go by: counts them, and tells analytics of the moments at which it sends.
class RequestInterceptor : public QObject, public Service<RequestInterceptor> {
    Q_OBJECT

public:
    void onBeforeSend(HttpRequest& request) {
        ++requestCounter;
        delays.delayRequest(request);
    }

    void onNetworkError() { ++responseCounterError; }

    /// A reply counts whatever its status.
    void onResponseBeforeProcessing() {
        if (++responseCounterSuccess == 1)
            Q_EMIT firstSuccessfulResponse();
    }

    qint64 requestCounter = 0;
    qint64 responseCounterSuccess = 0;
    qint64 responseCounterError = 0;
    RequestDelayManager delays;

Q_SIGNALS:
    /// The first reply of this run has arrived.
    void firstSuccessfulResponse();
    /// A heartbeat was answered, and its caller has been told.
    void heartbeatSuccessfulResponse();
};

} // namespace lumetra
