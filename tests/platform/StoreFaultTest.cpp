/*
 * Puts SqliteStore on top of real faults and checks that it keeps serving values from memory,
 * reports what is not saved, and writes it once the fault is gone. Each Fault owns the folder of
 * the store; a test opens player.db there, calls Begin, works under the fault, calls Lift and
 * reopens the file to see what reached the disk. One parameterized suite starts the fault under an
 * open store, the other before the store is opened. A last test covers a file that cannot be read
 * at all.
 */
#include "platform/store/SqliteStore.h"

#include "platform/DiskFaults.h"
#include "platform/LogCapture.h"
#include "platform/TempFolder.h"

#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace brimvale::platform {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using tests::FileSizeLimit;
using tests::ImmutableFile;
using tests::LogCapture;
using tests::SmallDisk;
using tests::TempFolder;

// A value far bigger than the room the faults below leave.
const std::string kJournal(2 * 1024 * 1024, 'j');

// One real fault under a store: the folder the store lives in, how the fault begins (an empty
// answer, or why this machine cannot make it) and how it is lifted.
class Fault {
public:
    virtual ~Fault() = default;
    virtual fs::path Folder() const = 0;
    // Called once player.db exists: some faults open or mark that file and cannot begin without
    // it.
    virtual std::string Begin() = 0;
    virtual void Lift() = 0;
};

// Another program's connection holding the write lock, as a backup tool or an sqlite3 shell does.
class LockedByAnotherProgram final : public Fault {
public:
    explicit LockedByAnotherProgram(bool exclusive) : exclusive_(exclusive) {}
    fs::path Folder() const override { return folder_.Path(); }
    std::string Begin() override {
        other_.emplace(folder_ / "player.db", SQLite::OPEN_READWRITE);
        // IMMEDIATE takes the write lock and leaves readers alone. The exclusive locking mode is
        // needed to keep readers out as well, since in WAL mode BEGIN EXCLUSIVE by itself does
        // not.
        other_->exec(exclusive_ ? "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE;" : "BEGIN IMMEDIATE");
        return {};
    }
    void Lift() override {
        other_->exec("ROLLBACK");
        // In exclusive locking mode the rollback does not release the file; closing the connection
        // does.
        other_.reset();
    }

private:
    // Declared before the connection, so the connection is closed before the folder is removed.
    TempFolder folder_;
    bool exclusive_;
    std::optional<SQLite::Database> other_;
};

// The store on a disk of 1 MB: room for small values, not for kJournal.
class SmallDiskFault final : public Fault {
public:
    // Without the filler only a value larger than the disk fails; with it there is no room even
    // for a small one.
    explicit SmallDiskFault(bool fillAtBegin) : fill_(fillAtBegin) {}
    fs::path Folder() const override { return disk_.Path(); }
    std::string Begin() override {
        // When the mount failed the path is still an ordinary folder, so the store opened there
        // and the test gets this far before it skips.
        if (!disk_.Mounted()) {
            return disk_.Why();
        }
        if (fill_) {
            disk_.Fill();
        }
        return {};
    }
    void Lift() override {
        disk_.Free();
        // The journal alone is 2 MB and may lie in the -wal file and the database at once, so
        // freeing the 1 MB disk would not be enough.
        EXPECT_EQ(disk_.Resize(16 * 1024 * 1024), "");
    }

private:
    SmallDisk disk_{1024 * 1024};
    bool fill_;
};

class FileSizeLimitFault final : public Fault {
public:
    fs::path Folder() const override { return folder_.Path(); }
    std::string Begin() override {
        // 256 KB is an eighth of the journal but leaves room for the small values. The limit holds
        // for the whole process until Lift.
        limit_.emplace(256 * 1024);
        return limit_->Active() ? "" : "cannot set a file size limit";
    }
    void Lift() override { limit_.reset(); }

private:
    TempFolder folder_;
    std::optional<FileSizeLimit> limit_;
};

class ReadOnlyStoreFile final : public Fault {
public:
    fs::path Folder() const override { return folder_.Path(); }
    std::string Begin() override {
        // Only the file is frozen; its folder still accepts new files.
        immutable_.emplace(folder_ / "player.db");
        return immutable_->Set() ? "" : immutable_->Why();
    }
    void Lift() override { immutable_->Clear(); }

private:
    // Outlives immutable_, whose destructor clears the flag; a file still marked could not be
    // deleted with the folder.
    TempFolder folder_;
    std::optional<ImmutableFile> immutable_;
};

class ReadOnlyDataFolder final : public Fault {
public:
    fs::path Folder() const override { return disk_.Path(); }
    // Linux refuses to turn a mount read-only while a file on it is open for writing, so the store
    // must be closed before this.
    std::string Begin() override { return disk_.Mounted() ? disk_.SetReadOnly(true) : disk_.Why(); }
    void Lift() override { EXPECT_EQ(disk_.SetReadOnly(false), ""); }

private:
    SmallDisk disk_{4 * 1024 * 1024};
};

struct FaultCase {
    const char* name;
    // A factory, so a fault such as a mount is made when its test runs, not when the tests are
    // registered.
    std::function<std::unique_ptr<Fault>()> make;
    // Whether a small value is saved while the fault lasts, after a big one failed.
    bool smallValuesGetThrough = false;
};

// GoogleTest finds this by its argument type and prints the name instead of the bytes of the
// struct.
void PrintTo(const FaultCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

// Becomes part of the test's name, so the case names must be unique and made of letters, digits or
// underscores.
std::string CaseName(const ::testing::TestParamInfo<FaultCase>& testCase) {
    return testCase.param.name;
}

class SqliteStoreFaultWhileRunning : public ::testing::TestWithParam<FaultCase> {};

TEST_P(SqliteStoreFaultWhileRunning, FailsEachWriteOnItsOwnAndRecovers) {
    // Declared before the store, so the store is closed before its folder disappears.
    std::unique_ptr<Fault> fault = GetParam().make();
    const fs::path file = fault->Folder() / "player.db";
    auto store = SqliteStore::Open(file);
    store->SetInt("COIN_TOTAL", 10);
    store->SetString("SKIN_HERO_CURRENT", "knight");
    std::vector<bool> changes;
    store->SetSavingListener([&changes](bool works) { changes.push_back(works); });
    ASSERT_TRUE(store->SavingWorks());

    if (const std::string why = fault->Begin(); !why.empty()) {
        GTEST_SKIP() << why;
    }
    LogCapture log;
    store->SetString("JOURNAL", kJournal);
    EXPECT_FALSE(store->IsSaved("JOURNAL"));
    EXPECT_FALSE(store->SavingWorks());
    EXPECT_THAT(store->SavingProblem(), HasSubstr(file.string()));
    EXPECT_THAT(log.At(spdlog::level::err), HasSubstr("'JOURNAL'"));
    // The failed value is still served from memory.
    EXPECT_EQ(store->GetString("JOURNAL", ""), kJournal);

    store->SetInt("COIN_TOTAL", 11);
    // A lock stops writes of any size, but where only size matters the small value is saved
    // although the journal before it failed.
    EXPECT_EQ(store->IsSaved("COIN_TOTAL"), GetParam().smallValuesGetThrough);
    EXPECT_EQ(store->GetInt("COIN_TOTAL", 0), 11);
    EXPECT_FALSE(store->SavingWorks()); // the journal is still waiting
    // Two writes have been tried, yet the listener heard one false: it is told of changes, not of
    // each failure.
    EXPECT_THAT(changes, ElementsAre(false));

    fault->Lift();
    // A write of another key is enough to bring the waiting journal and coins through as well.
    store->SetInt("LEVEL", 3);
    EXPECT_TRUE(store->SavingWorks());
    EXPECT_EQ(store->SavingProblem(), "");
    EXPECT_FALSE(store->HasUnsavedWrites());
    EXPECT_THAT(changes, ElementsAre(false, true));

    // Closed first, so what the reopened store returns must come from the disk.
    store.reset();
    auto reopened = SqliteStore::Open(file);
    EXPECT_EQ(reopened->GetInt("COIN_TOTAL", 0), 11);
    EXPECT_EQ(reopened->GetString("SKIN_HERO_CURRENT", ""), "knight");
    EXPECT_EQ(reopened->GetString("JOURNAL", ""), kJournal);
    EXPECT_EQ(reopened->GetInt("LEVEL", 0), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SqliteStoreFaultWhileRunning,
    ::testing::Values(FaultCase{"LockedByAnotherProgram", [] { return std::make_unique<LockedByAnotherProgram>(false); }},
                      FaultCase{"DiskFull", [] { return std::make_unique<SmallDiskFault>(false); }, true},
                      FaultCase{"FileSizeLimit", [] { return std::make_unique<FileSizeLimitFault>(); }, true}),
    CaseName);

class SqliteStoreFaultAtOpen : public ::testing::TestWithParam<FaultCase> {};

TEST_P(SqliteStoreFaultAtOpen, StartsOnTheStoredValuesAndSavesOnceItCan) {
    std::unique_ptr<Fault> fault = GetParam().make();
    const fs::path file = fault->Folder() / "player.db";
    {
        // Closed at the end of the block: the values are on disk and nothing holds the file when
        // the fault begins.
        auto store = SqliteStore::Open(file);
        store->SetInt("COIN_TOTAL", 7);
        store->SetString("SKIN_HERO_CURRENT", "knight");
    }
    if (const std::string why = fault->Begin(); !why.empty()) {
        GTEST_SKIP() << why;
    }

    LogCapture log;
    // Opening under the fault must still give a store, with the stored values readable even when
    // another connection holds the file exclusively.
    auto store = SqliteStore::Open(file);
    std::vector<bool> changes;
    store->SetSavingListener([&changes](bool works) { changes.push_back(works); });
    EXPECT_FALSE(store->SavingWorks());
    EXPECT_THAT(store->SavingProblem(), HasSubstr(file.string()));
    EXPECT_THAT(log.At(spdlog::level::err), HasSubstr(file.string()));
    EXPECT_EQ(store->GetInt("COIN_TOTAL", 0), 7);
    EXPECT_EQ(store->GetString("SKIN_HERO_CURRENT", ""), "knight");
    store->SetInt("COIN_TOTAL", 8);
    EXPECT_FALSE(store->IsSaved("COIN_TOTAL"));
    EXPECT_EQ(store->GetInt("COIN_TOTAL", 0), 8);

    fault->Lift();
    store->SetInt("LEVEL", 2);
    EXPECT_TRUE(store->SavingWorks());
    // The listener was set after the failure at opening, so the recovery is the first change it
    // hears.
    EXPECT_THAT(changes, ElementsAre(true));

    store.reset();
    auto reopened = SqliteStore::Open(file);
    // A file that could not be written for a while must not be taken for a damaged one and
    // replaced.
    EXPECT_FALSE(reopened->MovedAside());
    EXPECT_EQ(reopened->GetInt("COIN_TOTAL", 0), 8);
    EXPECT_EQ(reopened->GetString("SKIN_HERO_CURRENT", ""), "knight");
    EXPECT_EQ(reopened->GetInt("LEVEL", 0), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SqliteStoreFaultAtOpen,
    ::testing::Values(FaultCase{"ReadOnlyStoreFile", [] { return std::make_unique<ReadOnlyStoreFile>(); }},
                      FaultCase{"ReadOnlyDataFolder", [] { return std::make_unique<ReadOnlyDataFolder>(); }},
                      FaultCase{"DiskFull", [] { return std::make_unique<SmallDiskFault>(true); }},
                      FaultCase{"LockedByAnotherProgram", [] { return std::make_unique<LockedByAnotherProgram>(true); }}),
    CaseName);

TEST(SqliteStoreFaultAtOpen, UnreadableFileIsNeverOverwrittenByTheDefaults) {
    TempFolder folder;
    const fs::path file = folder / "player.db";
    // The temporary store closes at the end of the statement, leaving 7 on disk and the file free
    // for the other connection.
    SqliteStore::Open(file)->SetInt("COIN_TOTAL", 7);
    std::optional<SQLite::Database> other(std::in_place, file, SQLite::OPEN_READWRITE);
    // Holding the file whole, with a commit of its own still in the -wal file: nothing of it
    // can be read from outside.
    other->exec("PRAGMA locking_mode = EXCLUSIVE; UPDATE entries SET value = 70 WHERE name = 'COIN_TOTAL';");

    auto store = SqliteStore::Open(file);
    EXPECT_FALSE(store->SavingWorks());
    EXPECT_THAT(store->SavingProblem(), HasSubstr("database is locked"));
    // Neither the 7 nor the uncollected 70 could be read, so the store starts empty and does not
    // pretend to know the key.
    EXPECT_FALSE(store->HasKey("COIN_TOTAL"));
    store->SetInt("COIN_TOTAL", 1);
    EXPECT_EQ(store->GetInt("COIN_TOTAL", 0), 1);
    other.reset();
    store->SetInt("LEVEL", 1); // the lock is gone, but what this session holds started from nothing
    // Unlike the faults above, this one does not heal within the session: saving now would put 1
    // over a balance the store has not seen.
    EXPECT_FALSE(store->SavingWorks());
    store.reset();

    auto reopened = SqliteStore::Open(file);
    // The other program's 70 survives; the 1 and the LEVEL of the blocked session were held in
    // memory only.
    EXPECT_EQ(reopened->GetInt("COIN_TOTAL", 0), 70);
    EXPECT_FALSE(reopened->HasKey("LEVEL"));
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        EXPECT_THAT(entry.path().filename().string(), ::testing::Not(HasSubstr("corrupt")));
    }
}

} // namespace
} // namespace brimvale::platform
