#include "server/api/FairShare.h"

#include <algorithm>

namespace lumetra::server {

namespace {

/// Beyond the few of each key, so that many keys cannot take all memory either.
constexpr size_t MAX_WAITING_PIECES = 100'000;
/// A key that is forgotten counts as never served when it comes again, and so goes before those served since. That
/// takes this many other keys served after it: only one who sends under more keys than that gains by it (more accounts
/// and more networks, for uploads), as much as by as many new keys. They take a few megabytes.
constexpr size_t MAX_IDLE_KEYS = 10'000;

} // namespace

FairShare::FairShare(int places, int waitingPerKey) : m_waitingPerKey(waitingPerKey), m_freePlaces(places) {}

bool FairShare::enqueue(const QStringList& keys, Start start) {
    std::vector<Start> startable;
    {
        const std::scoped_lock lock(m_mutex);
        if (m_waiting.size() >= MAX_WAITING_PIECES)
            return false;
        for (const QString& key : keys) {
            const auto found = m_keys.constFind(key);
            if (found != m_keys.cend() && found->pieces > m_waitingPerKey)
                return false;
        }
        for (const QString& key : keys) {
            Key& state = m_keys[key];
            if (state.pieces++ == 0)
                m_idle.erase({state.served, key});
        }
        m_waiting.push_back({keys, std::move(start)});
        startable = takeStartable();
    }
    for (const Start& each : startable)
        each();
    return true;
}

void FairShare::finished(const QStringList& keys) {
    std::vector<Start> startable;
    {
        const std::scoped_lock lock(m_mutex);
        for (const QString& key : keys) {
            const auto found = m_keys.find(key);
            found->isAtWork = false;
            if (--found->pieces == 0)
                m_idle.emplace(found->served, key);
        }
        while (m_idle.size() > MAX_IDLE_KEYS) {
            m_keys.remove(m_idle.begin()->second);
            m_idle.erase(m_idle.begin());
        }
        ++m_freePlaces;
        startable = takeStartable();
    }
    for (const Start& each : startable)
        each();
}

std::vector<FairShare::Start> FairShare::takeStartable() {
    std::vector<Start> startable;
    while (m_freePlaces > 0) {
        // A piece was served as lately as the latest of its keys; of equals, the first to come goes first.
        auto next = m_waiting.end();
        quint64 nextServed = 0;
        for (auto each = m_waiting.begin(); each != m_waiting.end(); ++each) {
            const auto isAtWork = [this](const QString& key) { return m_keys.value(key).isAtWork; };
            if (std::ranges::any_of(each->keys, isAtWork))
                continue;
            quint64 served = 0;
            for (const QString& key : each->keys)
                served = std::max(served, m_keys.value(key).served);
            if (next == m_waiting.end() || served < nextServed) {
                next = each;
                nextServed = served;
            }
            if (served == 0)
                break;
        }
        if (next == m_waiting.end())
            break;
        ++m_starts;
        for (const QString& key : next->keys) {
            Key& state = m_keys[key];
            state.isAtWork = true;
            state.served = m_starts;
        }
        --m_freePlaces;
        startable.push_back(std::move(next->start));
        m_waiting.erase(next);
    }
    return startable;
}

} // namespace lumetra::server
