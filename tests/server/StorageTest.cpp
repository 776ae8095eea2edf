/*
 * Checks the storage through its public calls, running the same cases against SQLite and
 * PostgreSQL. Rows are written with fixed ids and times and then read back, in one case after the
 * storage has been closed and reopened. Two further checks look at the health answer of a live
 * server and at a PostgreSQL storage whose database restarts beneath it.
 */
#include <gtest/gtest.h>

#include "server/LiveServer.h"
#include "server/PostgresCluster.h"
#include "storage/PostgresStorage.h"
#include "storage/Migrations.h"
#include "storage/Seeder.h"

namespace brimvale::server::tests {
namespace {

using nlohmann::json;

using StorageTest = StorageUnderTest;
using HealthTest = LiveServer;

TEST_P(StorageTest, ARestartedServerFindsEverythingAndMigratesNothingTwice) {
    bool created = false;
    ASSERT_TRUE(storage_->LogIn(Title, "device-1", true, "PLAYER1", created));
    ASSERT_TRUE(created);
    ASSERT_EQ(storage_->SetDisplayName("PLAYER1", "Ann|US"), NameChange::Done);
    storage_->SetStatistic("PLAYER1", "WORLD", 41, 1000);
    storage_->SaveSession("hash-1", "PLAYER1", 5000, 1000);
    // The first storage is gone before the second opens, so what follows can only come from what
    // was stored.
    storage_.reset();

    const auto reopened = Reopen();
    EXPECT_EQ(reopened->Health().SchemaVersion, LatestSchemaVersion());
    // With creation turned off, this login succeeds only if the account is already stored; the id
    // "UNUSED" must not replace "PLAYER1".
    const auto player = reopened->LogIn(Title, "device-1", false, "UNUSED", created);
    ASSERT_TRUE(player);
    EXPECT_FALSE(created);
    EXPECT_EQ(player->Id, "PLAYER1");
    EXPECT_EQ(player->DisplayName, "Ann|US");
    EXPECT_EQ(reopened->FindSession("hash-1", 4999), "PLAYER1");
    EXPECT_EQ(reopened->FindSession("hash-1", 5000), std::nullopt) << "a session ends at its expiry";
    const auto entries = reopened->Leaderboard(Title, "WORLD", 0, 100);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Value, 41);
}

// Both titles use the same device id, display name and statistic name, so only the title keeps
// them apart. The score of 3 belongs to "OTHER" and must not show on the board of Title.
TEST_P(StorageTest, AccountsOfOneTitleDoNotMeetAnothers) {
    bool created = false;
    const auto here = storage_->LogIn(Title, "device-1", true, "HERE", created);
    const auto there = storage_->LogIn("OTHER", "device-1", true, "THERE", created);
    ASSERT_TRUE(here && there);
    EXPECT_NE(here->Id, there->Id);
    EXPECT_EQ(storage_->SetDisplayName("HERE", "Ann|US"), NameChange::Done);
    EXPECT_EQ(storage_->SetDisplayName("THERE", "Ann|US"), NameChange::Done);
    storage_->SetStatistic("THERE", "WORLD", 3, 1);
    EXPECT_TRUE(storage_->Leaderboard(Title, "WORLD", 0, 100).empty());
}

TEST_P(StorageTest, SeededPlayersFillTheTables) {
    SeedPlayers(*storage_, Title, 1500);
    // Positions count from 0: skipping 1400 of 1500 players and taking 100 gives positions 1400 to
    // 1499.
    const auto last = storage_->Leaderboard(Title, "WORLD", 1400, 100);
    ASSERT_EQ(last.size(), 100u);
    EXPECT_EQ(last.back().Position, 1499);
    EXPECT_TRUE(storage_->Leaderboard(Title, "WORLD", 1500, 100).empty());
    for (std::size_t i = 1; i < last.size(); ++i) {
        EXPECT_GE(last[i - 1].Value, last[i].Value);
    }
    // A second run adds to the first without a clash of names.
    SeedPlayers(*storage_, Title, 10);
    // There are now 1510 players, so 10 are left after the first 1500 although 100 are asked for.
    EXPECT_EQ(storage_->Leaderboard(Title, "WORLD", 1500, 100).size(), 10u);
}

TEST_P(HealthTest, HealthNamesTheStorageAndItsSchema) {
    const Answer health = Get("/health");
    EXPECT_EQ(health.Status, 200);
    // The whole body is compared, so an extra field fails the test as well.
    EXPECT_EQ(health.Body,
              (json{{"status", "ok"},
                    {"storage", {{"kind", GetParam()}, {"state", "ok"}, {"schemaVersion", LatestSchemaVersion()}}}}));
}

// Concerns PostgreSQL alone, and is skipped, not failed, where no cluster can run.
TEST(PostgresStorageTest, ACallAfterTheDatabaseRestartedConnectsAgain) {
    PostgresCluster* cluster = PostgresCluster::Shared();
    if (cluster == nullptr) {
        GTEST_SKIP() << "PostgreSQL cannot run here: " << PostgresCluster::Problem();
    }
    PostgresStorage storage(cluster->NewDatabase());
    bool created = false;
    ASSERT_TRUE(storage.LogIn(Title, "device-1", true, "PLAYER1", created));
    ASSERT_TRUE(cluster->Restart());
    // The idle connection died with the old server; the call runs again on a new one.
    storage.SetStatistic("PLAYER1", "WORLD", 8, 1);
    const auto entries = storage.Leaderboard(Title, "WORLD", 0, 100);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Value, 8);
    EXPECT_TRUE(storage.Health().Ok);
}

// The parameter picks the storage, so each test of the suite runs once for each name.
INSTANTIATE_TEST_SUITE_P(Storages, StorageTest, ::testing::Values("sqlite", "postgresql"), StorageName);
INSTANTIATE_TEST_SUITE_P(Storages, HealthTest, ::testing::Values("sqlite", "postgresql"), StorageName);

} // namespace
} // namespace brimvale::server::tests
