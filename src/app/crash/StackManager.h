#pragma once

#include "app/crash/StackItem.h"
#include "base/Guid.h"

#include <QObject>

#include <deque>

namespace lumetra {

/// Keeps the latest items, and sends them as a crash report as soon as an error joins them. A report that cannot be
/// sent is lost.
class StackManager : public QObject {
public:
    static constexpr auto LOGTAG = "StackManager";

    explicit StackManager(size_t maxQueueItemsCount) : m_maxQueueItemsCount(maxQueueItemsCount) {}

    void Add(StackItem stackItem);
    void Flush(bool clearAfterFlush);
    void Reset() { m_items.clear(); }
    bool isSending() const { return m_reportsUnderWay > 0; }

    json::object generateJsonOutput() const;

private:
    size_t m_maxQueueItemsCount;
    /// Oldest first.
    std::deque<StackItem> m_items;
    /// Tells which reports came from one queue; it is not the application's session id.
    QString m_sessionId = newGuid();
    int m_reportsUnderWay = 0;
};

} // namespace lumetra
