#include "sync/net/RequestProcessor.h"

#include "base/PcbLog.h"
#include "sync/net/ClientErrors.h"
#include "sync/net/HttpStatusCodes.h"
#include "sync/net/RequestInterceptor.h"
#include "sync/session/LoginDataHolder.h"

#include <QRegularExpression>

namespace lumetra::RequestProcessor {

namespace {

constexpr auto LOGTAG = "RequestProcessor";
constexpr qsizetype MAX_LOGGED_BYTES = 2000;

enum class Road { Text, Binary };

void handleResponse(const HttpResponse& response, Road road, const Callbacks<QByteArray>& callbacks, bool showLog) {
    const int status = response.status;
    const QString errorText = response.arrived() ? HttpStatusCodes::getByCode(status).statusText : response.errorText;
    const bool logging = showLog && PcbLog::isDebugEnabled();

    if (!response.arrived() || (road == Road::Binary && status >= HttpStatusCodes::BAD_REQUEST.statusCode)) {
        if (logging)
            PcbLog::d(LOGTAG, "Error networking :: {0}", errorText);
        RequestInterceptor::Instance().onNetworkError();
        callbacks.fail(status, errorText);
        return;
    }

    RequestInterceptor::Instance().onResponseBeforeProcessing();
    if (logging)
        PcbLog::d(LOGTAG, "SUCCESS [{0}] {1}", status, road == Road::Text ? loggableText(response.body) : QString());
    if (status == HttpStatusCodes::OK.statusCode || status == HttpStatusCodes::CREATED.statusCode)
        callbacks.succeed(response.body);
    else
        callbacks.fail(status, errorText);
}

void send(HttpRequest request, Road road, Callbacks<QByteArray> callbacks, bool showLog) {
    if (showLog) {
        PcbLog::d(LOGTAG, "executeFor{0}Response invoked with request: {1}", road == Road::Text ? "String" : "Binary",
                  request.urlWithoutQuery());
    }
    // The interceptor is the context, so that a reply is counted also when its caller has gone.
    auto& interceptor = RequestInterceptor::Instance();
    interceptor.onBeforeSend(request);
    HttpClient::Instance().send(request, &interceptor,
                                [road, callbacks = std::move(callbacks), showLog](const HttpResponse& response) {
                                    handleResponse(response, road, callbacks, showLog);
                                });
}

} // namespace

void executeForStringResponse(HttpRequest request, Callbacks<QByteArray> callbacks, bool showLog) {
    if (LoginDataHolder::Instance().isSpecialUserLogin())
        callbacks.fail(ClientErrors::EDITOR_MODE);
    else
        send(std::move(request), Road::Text, std::move(callbacks), showLog);
}

void executeForBinaryResponse(HttpRequest request, Callbacks<QByteArray> callbacks, bool showLog) {
    send(std::move(request), Road::Binary, std::move(callbacks), showLog);
}

QString loggableText(const QByteArray& body) {
    if (body.contains("\"sessionId\""))
        return {};
    static const QRegularExpression query(R"(\?[^\s"]+)");
    return QString::fromUtf8(body.left(MAX_LOGGED_BYTES)).remove(query);
}

} // namespace lumetra::RequestProcessor
