#include "sync/net/RequestDelayManager.h"

#include "protocol/ApiPaths.h"

#include <QRandomGenerator>

namespace lumetra {

RequestDelayManager::RequestDelayManager()
    : delayItems{{ApiPaths::GET_PROJECT_LIST, 0}, {ApiPaths::GET_META, 0},    {ApiPaths::GET_COLLABORATORS, 0},
                 {ApiPaths::GET_ACTIONS, 2},      {ApiPaths::PUSH_ACTION, 2}, {ApiPaths::HEARTBEAT, 1},
                 {ApiPaths::MOVE_HEAD, 2}} {}

void RequestDelayManager::delayRequest(HttpRequest& request) const {
    if (!enabled)
        return;
    const QString url = request.urlWithoutQuery();
    const auto item = std::ranges::find_if(delayItems, [&url](const DelayItem& candidate) {
        const QString& pattern = candidate.interceptUrlPattern;
        return !pattern.isEmpty() && url.contains(pattern, Qt::CaseInsensitive);
    });
    if (item == delayItems.end())
        return;
    const int seconds = item->randomDelay ? QRandomGenerator::global()->bounded(RND_MIN, RND_MAX + 1) : item->delaySecs;
    request.headers.emplace_back(HEADER_NAME, QByteArray::number(seconds));
}

} // namespace lumetra
