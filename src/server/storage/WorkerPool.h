#pragma once

#include "server/storage/Connection.h"

#include <chrono>
#include <condition_variable>
#include <functional>

class QThread;

namespace lumetra::server {

/// Threads for work that may block, each with its own connection to the database.
class WorkerPool {
public:
    /// What a job throws is logged.
    using Job = std::function<void(Connection&)>;

    WorkerPool(Database& database, int threads);
    /// Waits for the running jobs and drops those that have not started.
    ~WorkerPool();

    /// False, and the job is dropped, when the workers are hopelessly behind.
    bool post(Job job);
    /// Runs `job` now and then again `interval` after each run.
    void repeat(std::chrono::milliseconds interval, const Job& job);

private:
    using Clock = std::chrono::steady_clock;

    void schedule(Clock::time_point due, Job job);
    void repeatAt(Clock::time_point due, std::chrono::milliseconds interval, const Job& job);
    /// Empty when the pool is being destroyed.
    Job awaitJob();
    void work(Database& database);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::multimap<Clock::time_point, Job> m_jobs;
    bool m_stopping = false;
    std::vector<std::unique_ptr<QThread>> m_threads;
};

} // namespace lumetra::server
