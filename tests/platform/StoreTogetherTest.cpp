/*
 * Checks that writes grouped with BeginTogether and EndTogether, or with a WritesTogether scope,
 * reach the file as one unit. The parameterised test forks a child that starts a purchase and is
 * killed, then the parent looks in the file for the price and the thing bought. The other tests
 * stay in one process and follow a group through its open state, its end and a refused commit.
 * OnDisk gives the view of a separate connection, which is what tells a committed value from one
 * the store merely remembers.
 */
#include "platform/store/SqliteStore.h"

#include "platform/TempFolder.h"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <optional>
#include <ostream>

#include <sys/wait.h>
#include <unistd.h>

namespace brimvale::platform {
namespace {

namespace fs = std::filesystem;
using tests::TempFolder;

// What the file holds under `key`, read by another connection: only committed rows show.
std::optional<std::int64_t> OnDisk(const fs::path& file, const std::string& key) {
    SQLite::Database other(file, SQLite::OPEN_READONLY);
    SQLite::Statement read(other, "SELECT value FROM entries WHERE name = ?");
    read.bind(1, key);
    // A missing row is reported apart from a stored 0, which is a real result for the coins here.
    if (!read.executeStep()) {
        return std::nullopt;
    }
    return read.getColumn(0).getInt64();
}

// A purchase in a process that is SIGKILLed at a given moment, as the game is when a phone ends it.
struct KillDuringPurchase {
    const char* name;
    std::function<void(SqliteStore&)> play; // returns to the kill
    std::int64_t coins;                     // on disk after the kill
    std::optional<std::int64_t> bought;
};

void PrintTo(const KillDuringPurchase& c, std::ostream* out) {
    *out << c.name;
}

class StoreTogether : public ::testing::TestWithParam<KillDuringPurchase> {};

TEST_P(StoreTogether, AKillLeavesThePriceAndTheThingBoughtBothOrNeither) {
    TempFolder folder;
    const fs::path file = folder / "player.db";
    // The temporary store is destroyed at the end of this statement, before the fork; SQLite
    // connections must not be carried into a child process.
    SqliteStore::Open(file)->SetInt("COIN_TOTAL", 1000);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto store = SqliteStore::Open(file);
        GetParam().play(*store);
        // SIGKILL cannot be caught and runs no destructors, so closing the store cannot save what
        // was still waiting.
        std::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;

    EXPECT_EQ(OnDisk(file, "COIN_TOTAL"), GetParam().coins);
    EXPECT_EQ(OnDisk(file, "HERO_SKIN_KNIGHT"), GetParam().bought);
    auto reopened = SqliteStore::Open(file);
    EXPECT_EQ(reopened->GetInt("COIN_TOTAL", -1), GetParam().coins);
}

INSTANTIATE_TEST_SUITE_P(
    Kills, StoreTogether,
    ::testing::Values(KillDuringPurchase{"BetweenThePriceAndTheThing",
                                         [](SqliteStore& store) {
                                             store.BeginTogether();
                                             store.SetInt("COIN_TOTAL", 0);
                                         },
                                         1000, std::nullopt},
                      KillDuringPurchase{"InsideANestedPair",
                                         [](SqliteStore& store) {
                                             store.BeginTogether();
                                             store.SetInt("COIN_TOTAL", 0);
                                             // Two begins and one end leave the outer group open
                                             // at the kill, so neither write may reach the file:
                                             // coins stay 1000.
                                             store.BeginTogether();
                                             store.SetInt("HERO_SKIN_KNIGHT", 1);
                                             store.EndTogether();
                                         },
                                         1000, std::nullopt},
                      KillDuringPurchase{"AfterThePairEnded",
                                         [](SqliteStore& store) {
                                             // Ends the group when the function returns, which is
                                             // before the kill; both values are then expected on
                                             // disk.
                                             WritesTogether together(store);
                                             store.SetInt("COIN_TOTAL", 0);
                                             store.SetInt("HERO_SKIN_KNIGHT", 1);
                                         },
                                         0, 1}),
    [](const ::testing::TestParamInfo<KillDuringPurchase>& c) { return std::string(c.param.name); });

TEST(StoreTogether, ValuesReadAtOnceAndAreSavedAfterTheLastEnd) {
    TempFolder folder;
    const fs::path file = folder / "player.db";
    auto store = SqliteStore::Open(file);
    store->BeginTogether();
    store->SetInt("COIN_TOTAL", 5);
    EXPECT_EQ(store->GetInt("COIN_TOTAL", 0), 5);
    EXPECT_FALSE(store->IsSaved("COIN_TOTAL"));
    EXPECT_EQ(OnDisk(file, "COIN_TOTAL"), std::nullopt);
    store->EndTogether();
    EXPECT_TRUE(store->IsSaved("COIN_TOTAL"));
    EXPECT_TRUE(store->SavingWorks());
    EXPECT_EQ(OnDisk(file, "COIN_TOTAL"), 5);
    store->EndTogether(); // an unmatched end changes nothing
    // A plain write after the stray end must commit at once, so 6 shows on disk with no further
    // call.
    store->SetInt("COIN_TOTAL", 6);
    EXPECT_EQ(OnDisk(file, "COIN_TOTAL"), 6);
}

TEST(StoreTogether, RefusedTogetherNoneIsWrittenAndAllAreSavedLater) {
    TempFolder folder;
    const fs::path file = folder / "player.db";
    auto store = SqliteStore::Open(file);
    store->SetInt("COIN_TOTAL", 1000);
    {
        SQLite::Database other(file, SQLite::OPEN_READWRITE);
        other.exec("BEGIN IMMEDIATE"); // another program holds the write lock
        // Declared after the other connection and so destroyed before it: the group ends while the
        // lock is still held, and the commit is refused. Swapping the two would free the lock
        // first and let the writes through.
        WritesTogether together(*store);
        store->SetInt("COIN_TOTAL", 0);
        store->SetInt("HERO_SKIN_KNIGHT", 1);
    }
    EXPECT_FALSE(store->SavingWorks());
    EXPECT_FALSE(store->IsSaved("COIN_TOTAL"));
    EXPECT_FALSE(store->IsSaved("HERO_SKIN_KNIGHT"));
    EXPECT_EQ(OnDisk(file, "COIN_TOTAL"), 1000);
    EXPECT_EQ(OnDisk(file, "HERO_SKIN_KNIGHT"), std::nullopt);

    store->SetInt("LEVEL", 3); // the lock is gone: the next write saves what waited
    EXPECT_TRUE(store->SavingWorks());
    EXPECT_EQ(OnDisk(file, "COIN_TOTAL"), 0);
    EXPECT_EQ(OnDisk(file, "HERO_SKIN_KNIGHT"), 1);
}

} // namespace
} // namespace brimvale::platform
