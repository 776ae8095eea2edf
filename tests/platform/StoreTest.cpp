/*
 * Checks the key-value stores by what they answer. One scripted session of writes and reads runs
 * against both the in-memory and the SQLite store, so the two have to agree step by step. The
 * remaining tests are for SQLite alone: values are written, the store is closed and opened again,
 * or a second raw connection to the same file reads what was committed or holds the write lock to
 * make a write fail. The parameterised tests take their cases from small structs whose functions
 * open a store, build a path or trigger the retry.
 */
#include "platform/store/MemoryStore.h"
#include "platform/store/SqliteStore.h"

#include "platform/LogCapture.h"
#include "platform/TempFolder.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <ostream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace brimvale::platform {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using tests::LogCapture;
using tests::TempFolder;

constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
// Passed as the default to reads. It works as a mark for absence only as long as no test stores
// -77 as a real value.
constexpr std::int32_t kNoInt = -77;
const std::string kNoString = "<none>";

// Keys a careless store would splice into SQL or cut short at a NUL byte.
const std::string kQuoteKey = "it's";
// Spliced between quotes this would close the literal and the statement, then drop the table, and
// later reads of other keys would fail.
const std::string kInjectionKey = "x'); DROP TABLE entries; --";
// The explicit length of 7 keeps the NUL and the three letters after it; built from the bare
// literal the string would end at "nul".
const std::string kNulKey("nul\0key", 7);
const std::string kNulValue("nul\0value", 9);
const std::string kInvalidUtf8Key = "\xff\xfe\x01";

// One step of a session, with what a read has to answer (kNoInt / kNoString: the default).
struct Step {
    enum Op { SetInt, SetString, ReadsInt, ReadsString, Has, Lacks } op;
    std::string key;
    std::int32_t number = 0;
    std::string text = {};
};

// The steps share one store and depend on their order, so inserting or moving one can change what
// later reads must answer. For example COIN_TOTAL goes from absent to 120, to "many", then to 5,
// and the last step finds 5 again after the odd keys were written. Those odd keys are all written
// before the first is read back, so a mix-up between them would show.
const std::vector<Step> kSession = {
    {Step::ReadsInt, "COIN_TOTAL", kNoInt},
    {Step::ReadsString, "COIN_TOTAL", 0, kNoString},
    {Step::Lacks, "COIN_TOTAL"},
    {Step::SetInt, "COIN_TOTAL", 120},
    {Step::ReadsInt, "COIN_TOTAL", 120},
    {Step::ReadsString, "COIN_TOTAL", 0, kNoString},
    {Step::Has, "COIN_TOTAL"},
    // The other kind replaces the value; the first kind then reads as absent.
    {Step::SetString, "COIN_TOTAL", 0, "many"},
    {Step::ReadsString, "COIN_TOTAL", 0, "many"},
    {Step::ReadsInt, "COIN_TOTAL", kNoInt},
    {Step::SetInt, "COIN_TOTAL", 5},
    {Step::SetInt, "COIN_TOTAL", 5},
    {Step::ReadsInt, "COIN_TOTAL", 5},
    {Step::ReadsString, "COIN_TOTAL", 0, kNoString},
    {Step::SetInt, "LOW", kIntMin},
    {Step::SetInt, "HIGH", kIntMax},
    {Step::ReadsInt, "LOW", kIntMin},
    {Step::ReadsInt, "HIGH", kIntMax},
    // An empty string is a value, not an absence.
    {Step::SetString, "DATE_TIME_START", 0, ""},
    {Step::ReadsString, "DATE_TIME_START", 0, ""},
    {Step::Has, "DATE_TIME_START"},
    {Step::SetInt, "", 1},
    {Step::ReadsInt, "", 1},
    {Step::SetString, kQuoteKey, 0, "quote"},
    {Step::SetInt, kInjectionKey, 3},
    {Step::SetString, kNulKey, 0, kNulValue},
    {Step::SetString, kInvalidUtf8Key, 0, "\xc3\xa9t\xc3\xa9"},
    {Step::ReadsString, kQuoteKey, 0, "quote"},
    {Step::ReadsInt, kInjectionKey, 3},
    {Step::ReadsString, kNulKey, 0, kNulValue},
    {Step::Lacks, "nul"},
    {Step::ReadsString, kInvalidUtf8Key, 0, "\xc3\xa9t\xc3\xa9"},
    {Step::ReadsInt, "COIN_TOTAL", 5},
};

struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<KeyValueStore>(const fs::path& folder)> open;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in messages instead of
// the raw bytes of the struct.
void PrintTo(const StoreKind& testCase, std::ostream* out) {
    *out << testCase.name;
}

class EveryStore : public ::testing::TestWithParam<StoreKind> {
protected:
    // Outlives the store, which is local to the test body, so the store is gone before the folder
    // is removed.
    TempFolder folder_;
};

TEST_P(EveryStore, AnswersASessionAlike) {
    std::unique_ptr<KeyValueStore> store = GetParam().open(folder_.Path());
    for (std::size_t index = 0; index < kSession.size(); ++index) {
        const Step& step = kSession[index];
        SCOPED_TRACE("step " + std::to_string(index) + ", key '" + step.key + "'");
        switch (step.op) {
        case Step::SetInt: store->SetInt(step.key, step.number); break;
        case Step::SetString: store->SetString(step.key, step.text); break;
        case Step::ReadsInt: EXPECT_EQ(store->GetInt(step.key, kNoInt), step.number); break;
        case Step::ReadsString: EXPECT_EQ(store->GetString(step.key, kNoString), step.text); break;
        case Step::Has: EXPECT_TRUE(store->HasKey(step.key)); break;
        case Step::Lacks: EXPECT_FALSE(store->HasKey(step.key)); break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Stores, EveryStore,
    ::testing::Values(
        StoreKind{"Memory", [](const fs::path&) -> std::unique_ptr<KeyValueStore> {
                      return std::make_unique<MemoryStore>();
                  }},
        StoreKind{"Sqlite",
                  [](const fs::path& folder) -> std::unique_ptr<KeyValueStore> {
                      return SqliteStore::Open(folder / "player.db");
                  }}),
    [](const ::testing::TestParamInfo<StoreKind>& testCase) { return std::string(testCase.param.name); });

// Opens its own read-only connection, so the count covers committed rows only; the file and its
// table must exist already, or SQLiteCpp throws.
std::int64_t CountRows(const fs::path& file) {
    SQLite::Database database(file, SQLite::OPEN_READONLY);
    return database.execAndGet("SELECT count(*) FROM entries").getInt64();
}

TEST(SqliteStore, ValuesSurviveClosingAndReopening) {
    TempFolder folder;
    const fs::path file = folder / "saves" / "player.db"; // the folder does not exist yet
    // Ten different keys, so ten rows are expected at the end. A key listed twice would break that
    // count.
    const std::vector<std::pair<std::string, StoredValue>> saved = {
        {"COIN_TOTAL", 1250},
        {"LOW", kIntMin},
        {"HIGH", kIntMax},
        {"SKIN_HERO_CURRENT", std::string("knight")},
        {"DATE_TIME_START", std::string()},
        {"KIND_SWITCHED", 9},
        {kQuoteKey, std::string("quote")},
        {kInjectionKey, 3},
        {kNulKey, kNulValue},
        {kInvalidUtf8Key, std::string("\xc3\xa9t\xc3\xa9")},
    };
    {
        // The block destroys this store before the file is opened again, so the checks below read
        // from disk rather than from the first store's memory.
        auto store = SqliteStore::Open(file);
        // Leaves a string under a key that the loop then sets to 9; a second row per kind would
        // make the count 11.
        store->SetString("KIND_SWITCHED", "was a string first");
        for (const auto& [key, value] : saved) {
            if (const auto* number = std::get_if<std::int32_t>(&value)) {
                store->SetInt(key, *number);
            } else {
                store->SetString(key, std::get<std::string>(value));
            }
        }
    }

    auto reopened = SqliteStore::Open(file);
    EXPECT_FALSE(reopened->MovedAside());
    for (const auto& [key, value] : saved) {
        SCOPED_TRACE("key '" + key + "'");
        EXPECT_TRUE(reopened->HasKey(key));
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            EXPECT_EQ(reopened->GetInt(key, kNoInt), *number);
            EXPECT_EQ(reopened->GetString(key, kNoString), kNoString);
        } else {
            EXPECT_EQ(reopened->GetString(key, kNoString), std::get<std::string>(value));
            EXPECT_EQ(reopened->GetInt(key, kNoInt), kNoInt);
        }
    }
    EXPECT_FALSE(reopened->HasKey("nul"));
    // One row per key, and the table survived the key that looks like SQL.
    EXPECT_EQ(CountRows(file), static_cast<std::int64_t>(saved.size()));
}

TEST(SqliteStore, EachSetIsCommittedBeforeItReturns) {
    TempFolder folder;
    const fs::path file = folder / "player.db";
    auto store = SqliteStore::Open(file);
    store->SetInt("COIN_TOTAL", 42);
    store->SetString("PLAYER_ID", "A1B2");

    // Another connection sees only committed data.
    SQLite::Database other(file, SQLite::OPEN_READONLY);
    // The mode is recorded in the database file, so this connection sees what the store set.
    EXPECT_EQ(other.execAndGet("PRAGMA journal_mode").getString(), "wal");
    SQLite::Statement read(other, "SELECT value FROM entries WHERE name = ?");
    read.bind(1, "COIN_TOTAL");
    ASSERT_TRUE(read.executeStep());
    EXPECT_EQ(read.getColumn(0).getInt(), 42);
    // SQLite refuses a new binding on a statement that has been stepped and not reset.
    read.reset();
    read.bind(1, "PLAYER_ID");
    ASSERT_TRUE(read.executeStep());
    EXPECT_EQ(read.getColumn(0).getString(), "A1B2");
}

// How a value that could not be written gets its second chance.
struct Retry {
    const char* name;
    std::function<void(std::unique_ptr<SqliteStore>&)> after;
};

void PrintTo(const Retry& testCase, std::ostream* out) {
    *out << testCase.name;
}

class SqliteStoreFailedWrite : public ::testing::TestWithParam<Retry> {};

// The value 10 is saved first and 11 is refused, so reading 11 from the reopened store proves the
// later retry, while a lost write would read 10.
TEST_P(SqliteStoreFailedWrite, IsKeptLoggedAndSavedLater) {
    TempFolder folder;
    const fs::path file = folder / "player.db";
    auto store = SqliteStore::Open(file);
    store->SetInt("COIN_TOTAL", 10);

    LogCapture log;
    {
        // Another program holds the write lock for longer than the store waits.
        SQLite::Database other(file, SQLite::OPEN_READWRITE);
        // Takes the write lock at once without changing a row; a plain BEGIN would take no lock
        // yet.
        other.exec("BEGIN IMMEDIATE");
        EXPECT_NO_THROW(store->SetInt("COIN_TOTAL", 11));
        EXPECT_TRUE(store->HasUnsavedWrites());
        EXPECT_EQ(store->GetInt("COIN_TOTAL", kNoInt), 11);
        EXPECT_THAT(log.At(spdlog::level::err), HasSubstr("'COIN_TOTAL'"));
        other.exec("ROLLBACK");
    }

    GetParam().after(store);
    // For WhenClosed this is the retry itself: its function does nothing, and destroying the store
    // has to write the 11.
    store.reset();
    auto reopened = SqliteStore::Open(file);
    EXPECT_EQ(reopened->GetInt("COIN_TOTAL", kNoInt), 11);
}

INSTANTIATE_TEST_SUITE_P(
    Retries, SqliteStoreFailedWrite,
    ::testing::Values(Retry{"WithTheNextWrite",
                            [](std::unique_ptr<SqliteStore>& store) {
                                // Writes a different key, so COIN_TOTAL is saved here only if the
                                // store also carries along what was waiting.
                                store->SetInt("LEVEL", 3);
                                EXPECT_FALSE(store->HasUnsavedWrites());
                            }},
                      Retry{"WhenClosed", [](std::unique_ptr<SqliteStore>&) {}}),
    [](const ::testing::TestParamInfo<Retry>& testCase) { return std::string(testCase.param.name); });

// A place where no store can be created, and what the store has to say about it.
struct UnusablePlace {
    const char* name;
    std::function<fs::path(const fs::path& folder)> make;
    const char* cause;
};

void PrintTo(const UnusablePlace& testCase, std::ostream* out) {
    *out << testCase.name;
}

class SqliteStoreUnusablePlace : public ::testing::TestWithParam<UnusablePlace> {};

// Open still returns a usable store here: the value can be set and read back, but it does not
// count as saved.
TEST_P(SqliteStoreUnusablePlace, StartsInMemoryNamingThePathAndTheCause) {
    TempFolder folder;
    const fs::path file = GetParam().make(folder.Path());
    auto store = SqliteStore::Open(file);
    EXPECT_FALSE(store->SavingWorks());
    EXPECT_THAT(store->SavingProblem(), HasSubstr(file.string()));
    EXPECT_THAT(store->SavingProblem(), HasSubstr(GetParam().cause));
    store->SetInt("COIN_TOTAL", 3);
    EXPECT_EQ(store->GetInt("COIN_TOTAL", kNoInt), 3);
    EXPECT_FALSE(store->IsSaved("COIN_TOTAL"));
}

INSTANTIATE_TEST_SUITE_P(
    Places, SqliteStoreUnusablePlace,
    ::testing::Values(UnusablePlace{"FolderIsAFile",
                                    [](const fs::path& folder) {
                                        // The temporary stream closes at the end of the statement,
                                        // so a plain file stands where the store needs a folder
                                        // before the path is returned.
                                        std::ofstream(folder / "saves") << "not a folder";
                                        return folder / "saves" / "player.db";
                                    },
                                    "Cannot create the folder"},
                      // Longer than SQLite accepts, though the file system takes it.
                      UnusablePlace{"PathTooLongForSqlite",
                                    [](const fs::path& folder) {
                                        // Three parts of 200 characters make over 600 with the
                                        // separators, past the 512 of SQLite's Unix layer, while
                                        // each part stays below the usual limit of 255 for one
                                        // name.
                                        const std::string part(200, 'd');
                                        return folder / part / part / part / "player.db";
                                    },
                                    "unable to open database file"}),
    [](const ::testing::TestParamInfo<UnusablePlace>& testCase) { return std::string(testCase.param.name); });

} // namespace
} // namespace brimvale::platform
