#pragma once

#include <QHash>
#include <QString>

#include <chrono>
#include <mutex>

namespace lumetra::server {

/// How much each sender may do: a bucket of `allowance` that refills evenly over `period`. It is kept in memory, so
/// each process counts for itself, and a restart forgets.
class PeerRate {
public:
    using Clock = std::chrono::steady_clock;

    /// False, and nothing is taken, when `amount` is more than what the sender has left.
    bool take(const QString& sender, double amount, double allowance, Clock::duration period);

private:
    struct Bucket {
        double left = 0;
        Clock::time_point filled;
    };

    /// Drops the buckets that are full again, which are as good as none.
    void forgetFull(Clock::time_point now, double allowance, Clock::duration period);

    std::mutex m_mutex;
    QHash<QString, Bucket> m_buckets;
    qsizetype m_forgetAbove = 1024;
};

} // namespace lumetra::server
