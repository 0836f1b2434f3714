#include "sync/net/ServerCall.h"

#include "base/PcbLog.h"
#include "sync/net/HttpStatusCodes.h"
#include "sync/net/RequestProcessor.h"
#include "sync/session/AutoLogin.h"
#include "sync/session/LoginDataHolder.h"

namespace lumetra {

namespace {

void sendOnce(const ServerCall& call, const Callbacks<QByteArray>& callbacks, bool showLog) {
    RequestBuilder builder = call.request;
    if (call.finishRequest)
        call.finishRequest(builder);
    HttpRequest request = builder.build();
    request.atMostOnce = call.repeat != Repeat::Always && request.method == RequestMethod::POST;
    if (request.timeout.count() == 0)
        request.timeout = ServerCall::DEFAULT_TIMEOUT;

    const char* tag = call.logTag;
    const QString name = builder.logName();
    const auto onSuccess = [=](const QByteArray& body) {
        if (showLog && PcbLog::isDebugEnabled())
            PcbLog::d(tag, "{0} SUCCESS with folowing data : {1}", name, RequestProcessor::loggableText(body));
        callbacks.succeed(body);
    };
    const auto onError = [=](qint64 code, const QString& text) {
        PcbLog::d(tag, "{0} ERROR with folowing data [{1}] [{2}]", name, code, text);
        callbacks.fail(code, text);
    };
    RequestProcessor::executeForStringResponse(std::move(request), {callbacks.context, onSuccess, onError}, showLog);
}

bool mayRepeat(Repeat repeat, qint64 code) {
    if (LoginDataHolder::Instance().isSpecialUserLogin())
        return false;
    return repeat == Repeat::Always ||
           (repeat == Repeat::OnlyIfUnauthorized && code == HttpStatusCodes::UNAUTHORIZED.statusCode);
}

} // namespace

void ServerCall::sendForText(const Callbacks<QByteArray>& callbacks) const {
    const bool showLog = !startLine.isEmpty();
    if (showLog)
        PcbLog::d(logTag, startLine);

    const int signOuts = LoginDataHolder::Instance().signOutCount();
    const auto onFirstFailure = [call = *this, callbacks, signOuts](qint64 code, const QString& text) {
        // What one user asked for is never repeated in the name of the next.
        if (!mayRepeat(call.repeat, code) || signOuts != LoginDataHolder::Instance().signOutCount()) {
            callbacks.fail(code, text);
            return;
        }
        const auto reportFirstFailure = [callbacks, code, text](qint64, const QString&) { callbacks.fail(code, text); };
        const auto sendAgain = [call, callbacks, reportFirstFailure] {
            sendOnce(call, {callbacks.context, callbacks.onSuccess, reportFirstFailure}, true);
        };
        AutoLogin::Instance().doAutoLogin({callbacks.context, sendAgain, reportFirstFailure});
    };
    sendOnce(*this, {callbacks.context, callbacks.onSuccess, onFirstFailure}, showLog);
}

} // namespace lumetra
