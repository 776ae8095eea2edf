#pragma once

#include <memory>
#include <string>

#include "postgres/ScratchPostgres.h"

namespace brimvale::server::tests {

// The PostgreSQL server of one test program (a ScratchPostgres without fsync): started on first
// use, stopped when the program ends (PostgresEnvironment).
class PostgresCluster {
public:
    // The running cluster, started on the first call; nullptr when it cannot run here, with
    // Problem() saying why.
    static PostgresCluster* Shared();
    static const std::string& Problem();
    static void StopShared();

    // A new, empty database on the cluster, as a connection URI.
    std::string NewDatabase();
    // Stops the server and starts it again on the same data: every open connection is closed.
    // `mode` is pg_ctl's, "fast" or "immediate" (see ScratchPostgres::Restart); on failure the
    // logs' end goes to standard error.
    bool Restart(const std::string& mode = "fast");

private:
    explicit PostgresCluster(std::unique_ptr<scratch::ScratchPostgres> cluster) : cluster_(std::move(cluster)) {}

    std::unique_ptr<scratch::ScratchPostgres> cluster_;
    int databases_ = 0;
};

} // namespace brimvale::server::tests
