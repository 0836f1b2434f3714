#pragma once

#include "support/TestServer.h"

#include <chrono>

namespace lumetra::bench {

/// Many clients on one server, each as the application behaves with a project open: a heartbeat every second, a push
/// every ten seconds, and a download of the new snippets whenever the heartbeat tells of some.
struct ServerLoad {
    int clients = 1000;
    /// 1 for projects of their own.
    int clientsPerProject = 10;
    std::chrono::seconds duration{20};
    /// Not measured: the clients open their projects and find each other.
    std::chrono::seconds warmUp{10};
};

/// In milliseconds, p99 unless said otherwise; counts after the warm-up.
struct ServerLoadFigures {
    double heartbeatAndPushP99 = 0;
    double heartbeatP99 = 0;
    double pushP99 = 0;
    /// Page information and pages.
    double downloadP99 = 0;
    double medianOfAll = 0;
    /// Heartbeats that told of somebody coming or going, although nobody did.
    int needlessCollabSyncs = 0;
    /// Requests that failed or were refused, at any time.
    int failures = 0;
    int requests = 0;
};

/// A server's settings for thousands of clients, who all register and sign in from one address at once.
inline test::TestServer::Settings loadServerSettings() {
    return {{"server.idle_seconds", "600"},
            {"accounts.registrations_per_hour", "1000000"},
            {"accounts.parallel_registrations", "64"}};
}

/// Starts a SQLite server of its own on loopback. Each client keeps one connection.
ServerLoadFigures measureServerLoad(const ServerLoad& load);

} // namespace lumetra::bench
