#include <chrono>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <pqxx/pqxx>

#include "server/PostgresCluster.h"
#include "storage/PostgresStorage.h"

namespace brimvale::server::tests {
namespace {

constexpr const char* Title = "BRIM";
constexpr int Idle = 3;

// Leaves `Idle` connections in the storage's idle list: that many calls wait together on a lock
// another session holds, each on a connection of its own, and all finish when it is let go.
bool LeaveIdleConnections(PostgresStorage& storage, const std::string& database) {
    pqxx::connection holder(database);
    pqxx::work lock(holder);
    lock.exec("LOCK TABLE statistics IN ACCESS EXCLUSIVE MODE");
    std::vector<std::thread> calls;
    for (int i = 0; i < Idle; ++i) {
        calls.emplace_back([&storage] { storage.Leaderboard(Title, "WORLD", 0, 100); });
    }
    pqxx::connection watcher(database);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    bool together = false;
    while (!together && std::chrono::steady_clock::now() < deadline) {
        pqxx::nontransaction look(watcher);
        together = look.exec("SELECT COUNT(*) FROM pg_stat_activity WHERE wait_event_type = 'Lock'")[0][0].as<int>() ==
                   Idle;
    }
    lock.commit();
    for (std::thread& call : calls) {
        call.join();
    }
    return together;
}

// A restart of the database leaves every idle connection dead. The first call after it must
// not fail because the one retry took another dead one.
TEST(PostgresReconnectTest, EveryCallAfterARestartSucceeds) {
    PostgresCluster* cluster = PostgresCluster::Shared();
    if (cluster == nullptr) {
        GTEST_SKIP() << "PostgreSQL cannot run here: " << PostgresCluster::Problem();
    }
    for (const char* mode : {"fast", "immediate"}) {
        SCOPED_TRACE(mode);
        const std::string database = cluster->NewDatabase();
        PostgresStorage storage(database);
        bool created = false;
        ASSERT_TRUE(storage.LogIn(Title, "device-1", true, "PLAYER1", created));
        storage.SetStatistic("PLAYER1", "WORLD", 3, 1);
        ASSERT_TRUE(LeaveIdleConnections(storage, database)) << "the calls never waited together";
        ASSERT_TRUE(cluster->Restart(mode));

        for (int call = 0; call < Idle + 1; ++call) {
            SCOPED_TRACE(call);
            ASSERT_NO_THROW(storage.SetStatistic("PLAYER1", "WORLD", 4 + call, 2 + call));
        }
        const auto entries = storage.Leaderboard(Title, "WORLD", 0, 100);
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].Value, 4 + Idle) << "the value acknowledged last before and after the restart";
        EXPECT_TRUE(storage.Health().Ok);
    }
}

} // namespace
} // namespace brimvale::server::tests
