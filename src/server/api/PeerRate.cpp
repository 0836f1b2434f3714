/*
 * Limits senders by buckets that need no timer: `take` works out the refill from the time since
 * the sender's last call. One mutex guards the buckets and the threshold at which `forgetFull`
 * sweeps them.
 */
#include "server/api/PeerRate.h"

namespace lumetra::server {

namespace {

// With an allowance of 60 over a minute, 10 seconds give back 60 * 10 / 60 = 10.
double refill(double allowance, PeerRate::Clock::duration elapsed, PeerRate::Clock::duration period) {
    return allowance * std::chrono::duration<double>(elapsed) / std::chrono::duration<double>(period);
}

} // namespace

bool PeerRate::take(const QString& sender, double amount, double allowance, Clock::duration period) {
    const Clock::time_point now = Clock::now();
    const std::scoped_lock lock(m_mutex);
    if (m_buckets.size() > m_forgetAbove)
        forgetFull(now, allowance, period);

    auto found = m_buckets.find(sender);
    if (found == m_buckets.end())
        found = m_buckets.insert(sender, {allowance, now});
    Bucket& bucket = *found;
    bucket.left = std::min(allowance, bucket.left + refill(allowance, now - bucket.filled, period));
    // Set even when the request is then refused, since the refill is already in `left` and would
    // otherwise be added twice.
    bucket.filled = now;
    if (amount > bucket.left)
        return false;
    bucket.left -= amount;
    return true;
}

void PeerRate::forgetFull(Clock::time_point now, double allowance, Clock::duration period) {
    m_buckets.removeIf([&](const auto& entry) {
        return entry.value().left + refill(allowance, now - entry.value().filled, period) >= allowance;
    });
    // Many senders at once are forgotten only once they have been as many again.
    m_forgetAbove = std::max(qsizetype(1024), 2 * m_buckets.size());
}

} // namespace lumetra::server
