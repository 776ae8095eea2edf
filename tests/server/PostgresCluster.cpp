#include "server/PostgresCluster.h"

#include <iostream>
#include <stdexcept>

#include <gtest/gtest.h>

namespace brimvale::server::tests {

namespace {

std::unique_ptr<PostgresCluster>& SharedCluster() {
    static std::unique_ptr<PostgresCluster> cluster;
    return cluster;
}

std::string& SharedProblem() {
    static std::string problem;
    return problem;
}

} // namespace

PostgresCluster* PostgresCluster::Shared() {
    static bool tried = false;
    if (!tried) {
        tried = true;
        try {
            // No fsync: no test here crashes the machine, and the suite migrates many databases.
            SharedCluster().reset(new PostgresCluster(std::make_unique<scratch::ScratchPostgres>(
                "brimvale-pg", scratch::ScratchPostgres::Durability::NoFsync)));
        } catch (const std::runtime_error& error) {
            SharedProblem() = error.what();
        }
    }
    return SharedCluster().get();
}

const std::string& PostgresCluster::Problem() {
    return SharedProblem();
}

void PostgresCluster::StopShared() {
    SharedCluster().reset();
}

bool PostgresCluster::Restart(const std::string& mode) {
    std::string problem;
    if (cluster_->Restart(mode, problem)) {
        return true;
    }
    std::cerr << "pg_ctl restart -m " << mode << " failed: " << problem << "\n";
    return false;
}

std::string PostgresCluster::NewDatabase() {
    return cluster_->CreateDatabase("test" + std::to_string(++databases_));
}

namespace {

// Stops the cluster once, after the last test of the program.
class PostgresEnvironment : public ::testing::Environment {
public:
    void TearDown() override { PostgresCluster::StopShared(); }
};

[[maybe_unused]] auto* const environment = ::testing::AddGlobalTestEnvironment(new PostgresEnvironment);

} // namespace

} // namespace brimvale::server::tests
