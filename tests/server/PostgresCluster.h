#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace brimvale::server::tests {

// A PostgreSQL server of its own for one test program: a fresh cluster in a temporary folder,
// reached on a Unix socket in that folder only. Started on first use, stopped when the program
// ends (PostgresEnvironment). As root it runs as the unprivileged user "nobody", which owns the
// folder; PostgreSQL refuses to run as root.
class PostgresCluster {
public:
    // The running cluster, started on the first call; nullptr when it cannot run here, with
    // Problem() saying why.
    static PostgresCluster* Shared();
    static const std::string& Problem();
    static void StopShared();

    ~PostgresCluster();

    // A new, empty database on the cluster, as a connection URI.
    std::string NewDatabase();
    // Stops the server and starts it again on the same data: every open connection is closed.
    // `mode` is pg_ctl's: "fast" (sessions ended, a clean stop) or "immediate" (a crash, and
    // recovery from the write-ahead log at the start).
    bool Restart(const std::string& mode = "fast");

private:
    PostgresCluster() = default;
    bool Start(std::string& problem);

    std::filesystem::path folder_;
    std::string socketFolder_;
    bool started_ = false;
    int databases_ = 0;
};

} // namespace brimvale::server::tests
