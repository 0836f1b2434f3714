#include "sync/PushableContainer.h"

#include "base/PcbLog.h"
#include "sync/net/ClientErrors.h"
#include "sync/net/endpoints/SnippetEndpoints.h"

namespace lumetra {

namespace {

constexpr auto LOGTAG = "PushableContainer";
constexpr int HTTP_PAYLOAD_TOO_LARGE = 413;

/// A failure inside the server, such as a database that is down, passes like one of the network.
bool isFinal(qint64 code) {
    return code == HTTP_PAYLOAD_TOO_LARGE ||
           (ClientErrors::isRefusal(code) && code != PcbErrorConstants::GENERAL_FAILURE.code);
}

/// The reply was lost, but a download has shown that the server has it.
bool hasComeBack(const PushableSnippet& entry) {
    return entry.snippet->origin == SnippetOrigin::SERVER;
}

} // namespace

void PushableContainer::add(SnippetPtr snippet, const QString& projectUuid) {
    if (!snippet)
        return;
    m_pool.push_back({std::move(snippet), projectUuid});
    pushNext();
    Q_EMIT changed();
}

void PushableContainer::resume() {
    if (!std::exchange(m_held, false))
        return;
    PcbLog::d(LOGTAG,
              "found {0} errored snippets from past, now it seems we are online again thus sending them to server...",
              size());
    pushNext();
    Q_EMIT changed();
}

void PushableContainer::discardAll() {
    m_push.reset();
    m_held = false;
    for (const PushableSnippet& entry : std::exchange(m_pool, {})) {
        if (!hasComeBack(entry))
            Q_EMIT dropped(entry.snippet);
    }
    Q_EMIT changed();
}

void PushableContainer::pushNext() {
    if (m_push || m_held || m_pool.empty())
        return;
    m_push = std::make_unique<QObject>();
    const PushableSnippet first = m_pool.front();
    const auto onSuccess = [this, projectUuid = first.projectUuid](const SyncInfoV2& info) {
        m_refusalReported = false;
        Q_EMIT pushed(projectUuid, info);
        finishFirst();
    };
    const auto onError = [this](qint64 code, const QString&) { handleFailure(code); };
    SnippetPushNetworkDataSource::push(first.projectUuid, first.snippet, {m_push.get(), onSuccess, onError});
}

void PushableContainer::handleFailure(qint64 code) {
    PushableSnippet& first = m_pool.front();
    if (hasComeBack(first)) {
        first.snippet->pushState = PushState::PUSHED;
        finishFirst();
    } else if (code == PcbErrorConstants::V3_SNIPPET_PERSIST_ERROR.code && !std::exchange(first.uuidRenewed, true)) {
        Q_EMIT uuidTaken(first.snippet);
        m_push.reset();
        pushNext();
    } else if (isFinal(code)) {
        Q_EMIT dropped(first.snippet);
        if (!std::exchange(m_refusalReported, true))
            Q_EMIT refused();
        finishFirst();
    } else {
        m_push.reset();
        m_held = true;
        Q_EMIT changed();
    }
}

void PushableContainer::finishFirst() {
    m_push.reset();
    m_pool.pop_front();
    if (m_pool.empty())
        m_refusalReported = false;
    pushNext();
    Q_EMIT changed();
}

} // namespace lumetra
