#include "server/storage/WorkerPool.h"

#include "base/PcbLog.h"

#include <QScopeGuard>
#include <QThread>

namespace lumetra::server {

namespace {

constexpr auto LOGTAG = "WorkerPool";
/// A connection has one request under way at most, so the requests that wait are as many as the clients at worst;
/// this only keeps a runaway from taking all memory.
constexpr size_t MAX_WAITING_JOBS = 100'000;

} // namespace

WorkerPool::WorkerPool(Database& database, int threads) {
    for (int index = 0; index < threads; ++index)
        m_threads.emplace_back(QThread::create([this, &database] { work(database); }))->start();
}

WorkerPool::~WorkerPool() {
    {
        const std::scoped_lock lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    for (const auto& thread : m_threads)
        thread->wait();
}

bool WorkerPool::post(Job job) {
    if (const std::scoped_lock lock(m_mutex); m_jobs.size() >= MAX_WAITING_JOBS)
        return false;
    schedule(Clock::now(), std::move(job));
    return true;
}

void WorkerPool::repeat(std::chrono::milliseconds interval, const Job& job) {
    repeatAt(Clock::now(), interval, job);
}

void WorkerPool::repeatAt(Clock::time_point due, std::chrono::milliseconds interval, const Job& job) {
    schedule(due, [this, interval, job](Connection& db) {
        const auto again = qScopeGuard([&] { repeatAt(Clock::now() + interval, interval, job); });
        job(db);
    });
}

void WorkerPool::schedule(Clock::time_point due, Job job) {
    {
        const std::scoped_lock lock(m_mutex);
        m_jobs.emplace(due, std::move(job));
    }
    m_changed.notify_one();
}

WorkerPool::Job WorkerPool::awaitJob() {
    std::unique_lock lock(m_mutex);
    while (!m_stopping) {
        if (m_jobs.empty())
            m_changed.wait(lock);
        else if (const Clock::time_point due = m_jobs.begin()->first; due > Clock::now())
            m_changed.wait_until(lock, due);
        else
            return std::move(m_jobs.extract(m_jobs.begin()).mapped());
    }
    return {};
}

void WorkerPool::work(Database& database) {
    Connection db(database);
    while (const Job job = awaitJob()) {
        try {
            job(db);
        } catch (const std::exception& failure) {
            PcbLog::e(LOGTAG, "a background job failed", failure);
        }
    }
}

} // namespace lumetra::server
