#include "server/api/FairShare.h"

#include <QVarLengthArray>

#include <algorithm>

namespace lumetra::server {

namespace {

/// Beyond the few of each key, so that many keys cannot take all memory either.
constexpr size_t MAX_WAITING_PIECES = 100'000;
/// A key that is forgotten counts as served just before the latest start when it comes again, as a new one does, and
/// gains nothing by it. They take a few megabytes.
constexpr size_t MAX_IDLE_KEYS = 10'000;

/// When the keys of a piece were served, the latest first.
using Rank = QVarLengthArray<quint64, 8>;

} // namespace

FairShare::FairShare(int places, int waitingPerKey) : m_waitingPerKey(waitingPerKey), m_freePlaces(places) {}

void FairShare::allow(const QString& prefix, Limits limits) {
    const std::scoped_lock lock(m_mutex);
    m_allowed.emplace_back(prefix, limits);
}

FairShare::Key& FairShare::keyOf(const QString& name) {
    const auto [found, isNew] = m_keys.try_emplace(name);
    Key& key = found->second;
    if (isNew) {
        // Just before the latest served, so that of the two it goes first.
        key.served = std::max<quint64>(m_starts, 1) - 1;
        key.limits = {.atWork = 1, .pieces = m_waitingPerKey + 1};
        for (const auto& [prefix, limits] : m_allowed) {
            if (name.startsWith(prefix))
                key.limits = limits;
        }
    } else if (key.pieces == 0) {
        m_idle.erase({key.served, name});
    }
    return key;
}

bool FairShare::enqueue(const QStringList& keys, Start start) {
    std::vector<Start> startable;
    {
        const std::scoped_lock lock(m_mutex);
        if (m_waiting.size() >= MAX_WAITING_PIECES)
            return false;
        for (const QString& key : keys) {
            const auto found = m_keys.find(key);
            if (found != m_keys.end() && found->second.pieces >= found->second.limits.pieces)
                return false;
        }
        Waiting piece{{}, std::move(start)};
        for (const QString& name : keys) {
            Key& key = keyOf(name);
            ++key.pieces;
            piece.keys.push_back(&key);
        }
        m_waiting.push_back(std::move(piece));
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
        for (const QString& name : keys) {
            Key& key = m_keys.find(name)->second;
            --key.atWork;
            if (--key.pieces == 0)
                m_idle.emplace(key.served, name);
        }
        while (m_idle.size() > MAX_IDLE_KEYS) {
            m_keys.erase(m_idle.begin()->second);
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
    const auto isFull = [](const Key* key) { return key->atWork >= key->limits.atWork; };
    while (m_freePlaces > 0) {
        auto next = m_waiting.end();
        Rank nextRank;
        Rank rank;
        for (auto each = m_waiting.begin(); each != m_waiting.end(); ++each) {
            if (std::ranges::any_of(each->keys, isFull))
                continue;
            rank.clear();
            for (const Key* key : each->keys)
                rank.append(key->served);
            std::ranges::sort(rank, std::greater());
            if (next == m_waiting.end() || std::ranges::lexicographical_compare(rank, nextRank)) {
                next = each;
                std::swap(rank, nextRank);
            }
        }
        if (next == m_waiting.end())
            break;
        m_starts += 2;
        for (Key* key : next->keys) {
            ++key->atWork;
            key->served = m_starts;
        }
        --m_freePlaces;
        startable.push_back(std::move(next->start));
        m_waiting.erase(next);
    }
    return startable;
}

} // namespace lumetra::server
