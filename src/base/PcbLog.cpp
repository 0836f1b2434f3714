#include "base/PcbLog.h"

#include "base/PcbDateTimeConverter.h"

#include <QCoreApplication>
#include <QHash>
#include <QScopedValueRollback>
#include <QThread>

#include <cstdio>
#include <mutex>

namespace lumetra {

namespace {

/// Carries the lines to the listeners, across threads where needed.
class LogChannel : public QObject {
    Q_OBJECT

public:
    static LogChannel& get() {
        static LogChannel channel;
        return channel;
    }

Q_SIGNALS:
    void written(int level, const QString& line);
};

thread_local bool t_insideListener = false;

QString threadMarker() {
    static std::atomic_int threadCount = 0;
    thread_local const int id = ++threadCount;
    const QThread* thread = QThread::currentThread();
    const bool foreground = !qApp || thread == qApp->thread();
    const bool pooled = thread->inherits("QThreadPoolThread");
    return formatText("{0}/{1}/{2}", id, foreground ? "FG" : "BG", pooled ? "Pool" : "noPool");
}

} // namespace

void PcbLog::e(const char* tag, const QString& msg, const QString& cause) {
    write(Level::Error, tag, msg + HANDLED_TAG + cause);
}

void PcbLog::e(const char* tag, const QString& msg, const std::exception& cause) {
    e(tag, msg, QString::fromUtf8(cause.what()));
}

QString PcbLog::buildOutput(const char* tag, const QString& msg) {
    const QString time = PcbDateTimeConverter::toString(QDateTime::currentDateTime(), C::DT_PATTERN_LOG);
    return formatText("{0} [{1}] : [{2}] : {3}", time, threadMarker(), tag, msg);
}

void PcbLog::listen(QObject* owner, Listener listener) {
    QObject::connect(&LogChannel::get(), &LogChannel::written, owner,
                     [listener = std::move(listener)](int level, const QString& line) {
                         const QScopedValueRollback inside(t_insideListener, true);
                         listener(Level(level), line);
                     });
}

void PcbLog::write(Level level, const char* tag, const QString& msg) {
    const QString line = buildOutput(tag, msg);
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    if (!t_insideListener)
        Q_EMIT LogChannel::get().written(int(level), line);
}

void PcbLog::writeCounted(const char* tag, const QString& msg, int logAfterEachCount) {
    static std::mutex mutex;
    static QHash<QByteArray, int> counterMap;

    std::unique_lock lock(mutex);
    const int count = ++counterMap[tag];
    if (count < logAfterEachCount)
        return;
    counterMap.remove(tag);
    lock.unlock();
    write(Level::Debug, tag, formatText("{0} [after {1} missed]", msg, count));
}

} // namespace lumetra

#include "PcbLog.moc"
