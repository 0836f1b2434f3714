/*
 * Turns queued items into a JSON crash report and sends it. Add() calls Flush() when an error
 * arrives; Flush() renders the queue with generateJsonOutput(), may empty it, and sends the text,
 * which no longer depends on the queue.
 */
#include "app/crash/StackManager.h"

#include "app/device/DeviceInfo.h"
#include "app/device/SoftwareInfo.h"
#include "base/JsonText.h"
#include "base/PcbDateTimeConverter.h"
#include "base/PcbLog.h"
#include "sync/net/endpoints/TelemetryEndpoints.h"
#include "sync/session/LoginDataHolder.h"

namespace lumetra {

namespace {

// Null without a user, so the report keeps its userInfo key.
json::value getUserInfoJson() {
    const auto& user = LoginDataHolder::Instance().pcbUser();
    if (!user)
        return nullptr;
    return json::object{{"uuid", toJsonString(user->uuid)},
                        {"name", toJsonString(user->name)},
                        {"email", toJsonString(user->email)},
                        {"lastLoggedIn", toJsonString(user->lastLoggedIn)},
                        {"imageUuid", toJsonString(user->imageUuid)}};
}

} // namespace

// The item is stored before its type is tested, so an error is part of its own report. With a
// limit of 5, a sixth plain line drops the oldest, while an error after five lines makes a report
// of six.
void StackManager::Add(StackItem stackItem) {
    m_items.push_back(std::move(stackItem));
    if (m_items.back().IsErrorType())
        Flush(true);
    else if (m_items.size() > m_maxQueueItemsCount)
        m_items.pop_front();
}

void StackManager::Flush(bool clearAfterFlush) {
    // Rendered first, because Reset() drops the items that it reads.
    const QString report = JsonText::toString(generateJsonOutput());
    if (clearAfterFlush)
        Reset();
    // LOGTAG in this line is how GlobalErrorHandler knows to keep it out of the queue.
    PcbLog::d(LOGTAG, ">>>>>{0}", report);

    const auto onSuccess = [this] {
        --m_reportsUnderWay;
        PcbLog::d(LOGTAG, "crash report sent successfuilly.");
    };
    const auto onError = [this](qint64 code, const QString& text) {
        --m_reportsUnderWay;
        PcbLog::d(LOGTAG, "error sending crash report [{0}] [{1}]", code, text);
    };
    ++m_reportsUnderWay;
    CrashReportingNetworkDataSource::report(report, {this, onSuccess, onError});
}

json::object StackManager::generateJsonOutput() const {
    json::array stack;
    // Newest first, which puts the error that set off the report at the top.
    for (auto item = m_items.rbegin(); item != m_items.rend(); ++item)
        stack.push_back(item->ToJson());
    return {{"reportId", toJsonString(newGuid())},
            {"sessionId", toJsonString(m_sessionId)},
            {"created", toJsonString(PcbDateTimeConverter::toString(QDateTime::currentDateTime()))},
            {"deviceInfo", DeviceInfo::Instance().getDeviceInfo()},
            {"userInfo", getUserInfoJson()},
            {"softwareInfo", SoftwareInfo::Instance().getSoftwareInfo()},
            {"stack", std::move(stack)}};
}

} // namespace lumetra
