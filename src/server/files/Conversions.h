#pragma once

#include "server/api/Router.h"

#include <atomic>

namespace lumetra::server {

/// Turns drawings into files in the background. The queue is a table, so it outlasts a restart and any process of the
/// same database may take a job.
class Conversions {
public:
    Conversions(const ServerSettings& settings, Database& database);
    /// Breaks off the running jobs and leaves them in the queue.
    ~Conversions();

    void addRoutes(Router& router);

private:
    HttpResponse accept(Call& call);
    void workOffQueue(Connection& db);
    std::optional<Row> claimNext(Connection& db) const;
    /// Nothing when it fails, takes too long or is broken off.
    std::optional<QByteArray> render(const Row& job) const;

    const ServerSettings& m_settings;
    std::atomic_bool m_stopping = false;
    WorkerPool m_workers;
};

} // namespace lumetra::server
