/*
 * Checks that opening a store on an unusable file moves the old data aside unchanged and starts a
 * fresh store in its place. The parameterised test takes each kind of damage through the same
 * path: make the file, take a snapshot, open, compare the moved copy, then write a value and
 * reopen. Two further tests cover the companion files of a SQLite database, which must move under
 * matching names, and the numbering used when a name is taken. Each test works in temporary
 * folders of its own.
 */
#include "platform/store/MoveAside.h"
#include "platform/store/SqliteStore.h"

#include "platform/LogCapture.h"
#include "platform/TempFolder.h"

#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <ostream>
#include <iterator>
#include <map>
#include <random>
#include <string>

namespace brimvale::platform {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::MatchesRegex;
using tests::LogCapture;
using tests::TempFolder;

// Read in binary mode so that no byte is translated. A file that cannot be opened gives an empty
// string, the same as an empty file.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary that closes at the end of the statement, so the bytes are written out
// before the next line runs. An existing file is replaced.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// The seed is fixed and the generator's sequence is set by the C++ standard, so a failing run can
// be repeated with the same bytes.
std::string RandomBytes(std::size_t count) {
    std::mt19937 generator(7);
    std::string bytes(count, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(generator() & 0xff);
    }
    return bytes;
}

// Every file at or under `path` with its bytes, so a moved folder compares as a whole.
std::map<std::string, std::string> Snapshot(const fs::path& path) {
    // A plain file becomes a single entry with an empty key. Its own name is left out, because the
    // move changes it.
    if (!fs::is_directory(path)) {
        return {{"", ReadBytes(path)}};
    }
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(path)) {
        if (entry.is_regular_file()) {
            // Keyed by the path relative to the folder, so the snapshots before and after the
            // rename can be equal.
            files[fs::relative(entry.path(), path).string()] = ReadBytes(entry.path());
        }
    }
    return files;
}

// The bytes of a real store with many keys, written and closed the ordinary way.
std::string RealStoreBytes(const fs::path& scratch) {
    const fs::path file = scratch / "real.db";
    {
        // The inner block closes the store before its file is read; reading earlier could miss
        // data not yet in the main file.
        auto store = SqliteStore::Open(file);
        // Enough keys to spread the database over several pages, which the DamagedPage case needs.
        for (int index = 0; index < 2000; ++index) {
            store->SetInt("QUEST_" + std::to_string(index), index);
        }
    }
    return ReadBytes(file);
}

void MakeDatabase(const fs::path& file, const char* sql) {
    SQLite::Database database(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    database.exec(sql);
}

struct CorruptCase {
    const char* name;
    // Writes the unusable file at the given path; the second path is a scratch folder.
    std::function<void(const fs::path& file, const fs::path& scratch)> make;
    // What the diagnosis has to mention.
    const char* problem;
};

// GoogleTest finds this through the argument's namespace and prints the case by name; otherwise it
// would dump the raw bytes of the struct.
void PrintTo(const CorruptCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

// Two folders, so that files made while preparing a case never lie next to the store under test.
class CorruptStore : public ::testing::TestWithParam<CorruptCase> {
protected:
    TempFolder folder_;
    TempFolder scratch_;
};

TEST_P(CorruptStore, IsMovedAsideWholeAndAFreshStoreStarts) {
    const fs::path file = folder_ / "player.db";
    GetParam().make(file, scratch_.Path());
    // Taken before the store is opened, since opening moves the file away.
    const auto before = Snapshot(file);

    LogCapture log;
    std::optional<fs::path> movedTo;
    {
        // The block closes the first store, so that the second open below reads what was really
        // saved.
        auto store = SqliteStore::Open(file);
        // An ASSERT, because the lines after it read the optional path.
        ASSERT_TRUE(store->MovedAside());
        movedTo = store->MovedAside();
        EXPECT_EQ(movedTo->parent_path(), file.parent_path());
        EXPECT_THAT(movedTo->filename().string(), MatchesRegex(R"(player\.db\.corrupt-[0-9]{8}-[0-9]{6})"));
        EXPECT_THAT(store->MoveAsideReason(), HasSubstr(GetParam().problem));
        EXPECT_EQ(Snapshot(*movedTo), before);
        const std::string warning = log.At(spdlog::level::warn);
        EXPECT_THAT(warning, HasSubstr(GetParam().problem));
        // The log has to tell where the old data went as well as what was wrong with it.
        EXPECT_THAT(warning, HasSubstr(movedTo->string()));
        store->SetInt("COIN_TOTAL", 5);
    }

    auto reopened = SqliteStore::Open(file);
    EXPECT_FALSE(reopened->MovedAside());
    EXPECT_EQ(reopened->GetInt("COIN_TOTAL", 0), 5);
    // Neither writing to the fresh store nor opening it again may touch the moved copy.
    EXPECT_EQ(Snapshot(*movedTo), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CorruptStore,
    ::testing::Values(
        CorruptCase{"GarbageBytes",
                    [](const fs::path& file, const fs::path&) { WriteBytes(file, RandomBytes(4096)); },
                    "file is not a database"},
        CorruptCase{"TruncatedHeader",
                    [](const fs::path& file, const fs::path&) { WriteBytes(file, std::string("SQLite format 3\0", 16)); },
                    "file is not a database"},
        CorruptCase{"HeaderWithoutPages",
                    [](const fs::path& file, const fs::path& scratch) {
                        // A SQLite header is 100 bytes long, so this keeps a complete, valid
                        // header and cuts off all that follows it.
                        WriteBytes(file, RealStoreBytes(scratch).substr(0, 100));
                    },
                    "malformed"},
        CorruptCase{"DamagedPage",
                    [](const fs::path& file, const fs::path& scratch) {
                        std::string bytes = RealStoreBytes(scratch);
                        // Overwrites 400 bytes from offset 8392, which with 4096-byte pages is
                        // inside the third page. The length, the header and the first two pages
                        // stay intact, so the file still opens and the damage shows up only in the
                        // integrity check.
                        bytes.replace(2 * 4096 + 200, 400, 400, '\xab');
                        WriteBytes(file, bytes);
                    },
                    "integrity check"},
        CorruptCase{"ForeignTableShape",
                    [](const fs::path& file, const fs::path&) {
                        // The table name passes, but its columns are not the store's, so the
                        // diagnosis lists the columns.
                        MakeDatabase(file, "CREATE TABLE entries (id INTEGER PRIMARY KEY, payload BLOB);"
                                           "INSERT INTO entries (payload) VALUES (x'0102');");
                    },
                    "columns (id INTEGER PRIMARY KEY, payload BLOB)"},
        CorruptCase{"AnotherProgramsDatabase",
                    [](const fs::path& file, const fs::path&) {
                        // A healthy database without the store's table; the diagnosis lists the
                        // tables it found instead.
                        MakeDatabase(file, "CREATE TABLE scores (player TEXT, points INTEGER);"
                                           "INSERT INTO scores VALUES ('ann', 3);");
                    },
                    "tables (scores)"},
        CorruptCase{"Folder",
                    [](const fs::path& file, const fs::path&) {
                        // The path is taken by a folder with a file in it, which shows that the
                        // move keeps the contents too.
                        fs::create_directory(file);
                        WriteBytes(file / "notes.txt", "kept");
                    },
                    "not a regular file"}),
    [](const ::testing::TestParamInfo<CorruptCase>& testCase) { return std::string(testCase.param.name); });

TEST(CorruptStoreCompanions, TravelWithTheFileAndStillOpenWithIt) {
    TempFolder folder;
    const fs::path file = folder / "player.db";
    {
        // A database of another program whose last commit is still only in its -wal file, as
        // when that program was killed.
        SQLite::Database other(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        other.exec("PRAGMA journal_mode = WAL");
        // Closing the last connection normally copies the -wal file into the database and deletes
        // it. Switching that off leaves the commit in the -wal file, as a killed program would.
        sqlite3_db_config(other.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        other.exec("CREATE TABLE scores (player TEXT, points INTEGER); INSERT INTO scores VALUES ('ann', 3);");
    }
    fs::path wal = file;
    // Adds to the file name itself; the / operator would make a path inside it.
    wal += "-wal";
    ASSERT_TRUE(fs::exists(wal));
    const std::string fileBytes = ReadBytes(file);
    // Both files are read before the store opens, so the comparison is with their state before the
    // move.
    const std::string walBytes = ReadBytes(wal);

    // The store is a temporary and closes at the end of this statement. If nothing was moved,
    // value() throws and the test fails here.
    const fs::path movedTo = SqliteStore::Open(file)->MovedAside().value();

    fs::path movedWal = movedTo;
    movedWal += "-wal";
    EXPECT_EQ(ReadBytes(movedTo), fileBytes);
    EXPECT_EQ(ReadBytes(movedWal), walBytes);
    SQLite::Database moved(movedTo, SQLite::OPEN_READONLY);
    // SQLite looks for the log under the database's own name plus "-wal". The row was left only in
    // that log, so finding 3 points proves that the pair was renamed together.
    EXPECT_EQ(moved.execAndGet("SELECT points FROM scores WHERE player = 'ann'").getInt(), 3);
}

// The first move takes the plain stamped name. For the second, that name is in use and "-1" is
// ruled out by a lone -shm file, so the whole set goes to "-2". Checking only the main name would
// have picked "-1" and paired the database with a stranger's companion.
TEST(MoveAside, CountsOnWhileAnyNameOfTheSetIsTaken) {
    TempFolder folder;
    const fs::path file = folder / "player.db";
    const std::string stamp = "20240102-030405";
    WriteBytes(file, "first");
    EXPECT_EQ(MoveAside(file, stamp), folder / "player.db.corrupt-20240102-030405");

    // Only a companion's name is taken at "-1".
    WriteBytes(folder / "player.db.corrupt-20240102-030405-1-shm", "someone else's");
    WriteBytes(file, "second");
    WriteBytes(folder / "player.db-wal", "second log");
    const fs::path second = MoveAside(file, stamp);

    EXPECT_EQ(second, folder / "player.db.corrupt-20240102-030405-2");
    EXPECT_EQ(ReadBytes(second), "second");
    // The log follows its database to the same number, not to the first number free for itself.
    EXPECT_EQ(ReadBytes(folder / "player.db.corrupt-20240102-030405-2-wal"), "second log");
    EXPECT_EQ(ReadBytes(folder / "player.db.corrupt-20240102-030405"), "first");
    EXPECT_EQ(ReadBytes(folder / "player.db.corrupt-20240102-030405-1-shm"), "someone else's");
    EXPECT_FALSE(fs::exists(file));
}

} // namespace
} // namespace brimvale::platform
