#pragma once

#include <QDeadlineTimer>
#include <QString>

namespace lumetra {

/// "Press back again to leave".
class DoubleBackPress {
public:
    explicit DoubleBackPress(std::chrono::milliseconds interval = std::chrono::seconds(2)) : m_interval(interval) {}

    /// True for a second press within the interval. A first press shows `hint` as a toast.
    bool press(const QString& hint);

private:
    std::chrono::milliseconds m_interval;
    QDeadlineTimer m_secondPressDue;
};

} // namespace lumetra
