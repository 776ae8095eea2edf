#include "platform/store/SqliteStore.h"

#include "platform/store/MoveAside.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

namespace brimvale::platform {
namespace {

namespace fs = std::filesystem;

// Another program holding the file's write lock (a backup, a developer's sqlite3 shell) makes a
// write wait this long before it fails and is kept for a retry. Longer would stall the frame.
constexpr int kBusyTimeoutMs = 250;

// No declared type on value: the column then keeps integers as integers and text as text, so
// a row's own type says which kind its key holds. WITHOUT ROWID clusters the rows by key.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS entries (name TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
constexpr const char* kTableShape = "name TEXT PRIMARY KEY, value";

struct Checked {
    std::unique_ptr<SQLite::Database> database;
    MemoryStore values;
    // Why the file must be moved aside; empty when it is a usable store.
    std::string problem;
    // Why the file cannot be opened for writing, when that says nothing about its contents.
    std::string error;
};

// Only these two codes say that the bytes of the file are wrong. Every other error (locked,
// unreadable, out of memory, I/O) says nothing about the contents, and moving a good file aside
// over it would make the player start again for nothing.
bool SaysFileIsBad(const SQLite::Exception& error) {
    const int primary = error.getErrorCode() & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string Join(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts) {
        joined += (joined.empty() ? "" : ", ") + part;
    }
    return joined;
}

std::string DescribeEntriesTable(SQLite::Database& database) {
    std::vector<std::string> columns;
    SQLite::Statement info(database, "PRAGMA table_info(entries)");
    while (info.executeStep()) {
        std::string column = info.getColumn(1).getString();
        const std::string type = info.getColumn(2).getString();
        if (!type.empty()) {
            column += " " + type;
        }
        if (info.getColumn(5).getInt() != 0) {
            column += " PRIMARY KEY";
        }
        columns.push_back(std::move(column));
    }
    return Join(columns);
}

// Reads only: nothing may be written to a file that may turn out to be someone else's.
std::optional<std::string> FindProblem(SQLite::Database& database) {
    // The first read of the schema is where SQLite checks the header.
    bool hasEntries = false;
    std::vector<std::string> otherTables;
    SQLite::Statement tables(database, "SELECT name FROM sqlite_master WHERE type IN ('table', 'view')");
    while (tables.executeStep()) {
        std::string name = tables.getColumn(0).getString();
        if (name == "entries") {
            hasEntries = true;
        } else if (!name.starts_with("sqlite_")) {
            otherTables.push_back(std::move(name));
        }
    }

    std::string check = database.execAndGet("PRAGMA quick_check(1)").getString();
    if (check != "ok") {
        // The report comes in lines; the diagnosis has to fit on one log line.
        std::replace(check.begin(), check.end(), '\n', ' ');
        return "it fails SQLite's integrity check: " + check;
    }
    if (!hasEntries) {
        if (otherTables.empty()) {
            return std::nullopt; // a new, empty file
        }
        return "it is a database of something else, with tables (" + Join(otherTables) +
               ") and no entries table";
    }
    const std::string shape = DescribeEntriesTable(database);
    if (shape != kTableShape) {
        return "its entries table has columns (" + shape + ") instead of (" + kTableShape + ")";
    }
    return std::nullopt;
}

void PrepareForWrites(SQLite::Database& database, const fs::path& file) {
    const std::string mode = database.execAndGet("PRAGMA journal_mode = WAL").getString();
    if (mode != "wal") {
        spdlog::warn("Player store {}: SQLite kept journal mode '{}' instead of WAL", file.string(), mode);
    }
    // NORMAL, not FULL. In WAL mode a commit is complete once its frames are written to the -wal
    // file, and the operating system keeps those even when the process is killed the next
    // instant, so every Set survives the game being killed (the usual way a phone game ends).
    // NORMAL gives up only the last commits before a power loss or an operating-system crash,
    // and never the consistency of the file. FULL would close that gap with an fsync per write;
    // on phone flash that is milliseconds on the main thread for each write of the bursts the
    // game makes (a coin flight stores the total once per arriving coin): a stutter every day
    // to guard against a rare event.
    database.exec("PRAGMA synchronous = NORMAL");
    database.exec(kCreateTable);
}

MemoryStore LoadValues(SQLite::Database& database, const fs::path& file) {
    MemoryStore values;
    SQLite::Statement rows(database, "SELECT name, value FROM entries");
    while (rows.executeStep()) {
        const std::string name = rows.getColumn(0).getString();
        const SQLite::Column value = rows.getColumn(1);
        if (value.isText()) {
            values.Put(name, value.getString());
            continue;
        }
        if (value.isInteger()) {
            const std::int64_t number = value.getInt64();
            if (number >= std::numeric_limits<std::int32_t>::min() &&
                number <= std::numeric_limits<std::int32_t>::max()) {
                values.Put(name, static_cast<std::int32_t>(number));
                continue;
            }
        }
        spdlog::warn("Player store {}: ignoring key '{}', which holds neither a 32-bit integer nor a string",
                     file.string(), name);
    }
    return values;
}

Checked OpenAndCheck(const fs::path& file) {
    Checked result;
    std::error_code statusError;
    const fs::file_status status = fs::status(file, statusError);
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        result.problem = "it is not a regular file";
        return result;
    }
    try {
        auto database = std::make_unique<SQLite::Database>(file, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                           kBusyTimeoutMs);
        // Until the file is known to be a store, closing it must not fold a -wal file into it: the
        // file may be about to be moved aside, and it should go exactly as it was found.
        sqlite3_db_config(database->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        if (auto problem = FindProblem(*database)) {
            result.problem = std::move(*problem);
            return result;
        }
        // SQLite opens a file it may not write read-only without a word; every write would fail.
        if (sqlite3_db_readonly(database->getHandle(), "main") == 1) {
            result.error = "the file is read-only";
            return result;
        }
        sqlite3_db_config(database->getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        PrepareForWrites(*database, file);
        result.values = LoadValues(*database, file);
        result.database = std::move(database);
    } catch (const SQLite::Exception& error) {
        if (!SaysFileIsBad(error)) {
            result.error = error.what();
            return result;
        }
        result.problem = error.what();
    }
    return result;
}

// The path as an SQLite URI, with the characters a URI gives meaning to escaped.
std::string FileUri(const fs::path& file) {
    std::error_code error;
    const fs::path absolute = fs::absolute(file, error);
    std::string uri = "file:";
    for (const unsigned char c : (error ? file : absolute).generic_string()) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
            constexpr const char* kHex = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xf];
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri;
}

bool HasLoggedCommits(const fs::path& file) {
    fs::path wal = file;
    wal += "-wal";
    std::error_code error;
    const auto size = fs::file_size(wal, error);
    return !error && size > 0;
}

struct ReadOnly {
    bool read = false;
    MemoryStore values;
    std::string error;
};

ReadOnly ReadOnlyValues(SQLite::Database& database, const fs::path& file) {
    ReadOnly result;
    if (auto problem = FindProblem(database)) {
        result.error = "it is not a usable store: " + *problem;
        return result;
    }
    result.values = LoadValues(database, file);
    result.read = true;
    return result;
}

// What can be read of a file that cannot be opened for writing, without writing anything to it
// or next to it.
ReadOnly ReadWithoutWriting(const fs::path& file) {
    std::error_code error;
    const bool exists = fs::exists(fs::symlink_status(file, error));
    if (error) {
        return {false, {}, error.message()};
    }
    if (!exists) {
        return {true, {}, {}}; // nothing was stored yet
    }
    std::string readError;
    try {
        SQLite::Database database(file, SQLite::OPEN_READONLY, kBusyTimeoutMs);
        return ReadOnlyValues(database, file);
    } catch (const SQLite::Exception& failure) {
        readError = failure.what();
    }
    // A WAL file can be read only with its -shm index, which a read-only folder or a full disk
    // cannot hold. Read as unchanging, SQLite needs no index, but it also ignores the -wal file:
    // that is safe only while the -wal file holds nothing.
    if (HasLoggedCommits(file)) {
        return {false, {}, readError};
    }
    try {
        SQLite::Database database(FileUri(file) + "?immutable=1", SQLite::OPEN_READONLY | SQLite::OPEN_URI);
        return ReadOnlyValues(database, file);
    } catch (const SQLite::Exception& failure) {
        return {false, {}, readError + "; read as unchanging: " + failure.what()};
    }
}

// Empty when the folder exists or was made, else why not.
std::string CreateParentFolders(const fs::path& file) {
    const fs::path folder = file.parent_path();
    if (folder.empty()) {
        return {};
    }
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        return "Cannot create the folder " + folder.string() + " for the player store " + file.string() + ": " +
               error.message();
    }
    return {};
}

std::string DescribeKeys(const std::set<std::string>& keys) {
    constexpr std::size_t kShown = 5;
    std::vector<std::string> shown;
    for (const std::string& key : keys) {
        if (shown.size() == kShown) {
            break;
        }
        shown.push_back("'" + key + "'");
    }
    std::string description = Join(shown);
    if (keys.size() > kShown) {
        description += " and " + std::to_string(keys.size() - kShown) + " more";
    }
    return description;
}

} // namespace

struct SqliteStore::Parts {
    fs::path file;
    std::unique_ptr<SQLite::Database> database;
    MemoryStore values;
    bool mayWriteFile = true;
    std::string problem;
    std::optional<fs::path> movedAside;
    std::string moveAsideReason;
};

std::unique_ptr<SqliteStore> SqliteStore::Open(const fs::path& file) {
    Parts parts{file, nullptr, {}, true, {}, std::nullopt, {}};
    auto make = [&parts] { return std::unique_ptr<SqliteStore>(new SqliteStore(std::move(parts))); };
    parts.problem = CreateParentFolders(file);
    if (!parts.problem.empty()) {
        spdlog::error("{}; starting without saving", parts.problem);
        return make(); // no file can exist there, so the defaults are all the player has
    }
    Checked checked = OpenAndCheck(file);
    if (!checked.problem.empty()) {
        fs::path movedTo;
        try {
            movedTo = MoveAside(file, FileStamp(std::chrono::system_clock::now()));
        } catch (const std::runtime_error& error) {
            parts.mayWriteFile = false;
            parts.problem = "Player store " + file.string() + " could not be used (" + checked.problem +
                            ") nor moved aside (" + error.what() + ")";
            spdlog::error("{}; starting on defaults, keeping progress in memory", parts.problem);
            return make();
        }
        spdlog::warn("Player store {} could not be used ({}); moved it to {} and started a fresh store",
                     file.string(), checked.problem, movedTo.string());
        parts.movedAside = movedTo;
        parts.moveAsideReason = std::move(checked.problem);
        checked = OpenAndCheck(file);
        if (!checked.problem.empty()) {
            parts.mayWriteFile = false;
            parts.problem = "Cannot create a fresh player store at " + file.string() + ": " + checked.problem;
            spdlog::error("{}; keeping progress in memory", parts.problem);
            return make();
        }
    }
    if (!checked.error.empty()) {
        parts.problem = "Cannot open the player store " + file.string() + " for writing: " + checked.error;
        ReadOnly read = ReadWithoutWriting(file);
        if (read.read) {
            parts.values = std::move(read.values);
            spdlog::error("{}; started on its {} values without saving", parts.problem, parts.values.Size());
        } else {
            // Whatever this session writes starts from defaults; written into the file it would
            // replace the progress that could not be read.
            parts.mayWriteFile = false;
            parts.problem += "; nor read it: " + read.error;
            spdlog::error("{}; started on defaults, keeping progress in memory and leaving the file alone",
                          parts.problem);
        }
        return make();
    }
    parts.database = std::move(checked.database);
    parts.values = std::move(checked.values);
    return make();
}

SqliteStore::SqliteStore(Parts parts)
    : file_(std::move(parts.file)),
      database_(std::move(parts.database)),
      values_(std::move(parts.values)),
      mayWriteFile_(parts.mayWriteFile),
      problem_(std::move(parts.problem)),
      movedAside_(std::move(parts.movedAside)),
      moveAsideReason_(std::move(parts.moveAsideReason)) {
    if (database_) {
        upsert_ = std::make_unique<SQLite::Statement>(*database_,
                                                      "INSERT OR REPLACE INTO entries (name, value) VALUES (?1, ?2)");
    }
    savingWorks_ = mayWriteFile_ && database_ != nullptr;
}

SqliteStore::~SqliteStore() {
    if (!unsaved_.empty() && !RetryUnsavedWrites()) {
        spdlog::error("Player store {} closed without saving {} ({})", file_.string(), DescribeKeys(unsaved_),
                      problem_);
    }
}

std::int32_t SqliteStore::GetInt(const std::string& key, std::int32_t defaultValue) const {
    return values_.GetInt(key, defaultValue);
}

void SqliteStore::SetInt(const std::string& key, std::int32_t value) {
    Write(key, value);
}

std::string SqliteStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return values_.GetString(key, defaultValue);
}

void SqliteStore::SetString(const std::string& key, const std::string& value) {
    Write(key, value);
}

bool SqliteStore::HasKey(const std::string& key) const {
    return values_.HasKey(key);
}

void SqliteStore::SetSavingListener(std::function<void(bool savingWorks)> listener) {
    listener_ = std::move(listener);
}

void SqliteStore::Write(const std::string& key, StoredValue value) {
    // Storing the value a key already holds costs no disk write.
    if (values_.Put(key, std::move(value))) {
        unsaved_.insert(key);
    }
    if (together_ > 0) {
        return; // written with the others at the last EndTogether
    }
    const std::string problemBefore = problem_;
    SaveUnsaved(&key);
    LogUnsaved(problemBefore);
}

void SqliteStore::LogUnsaved(const std::string& problemBefore) {
    if (!unsaved_.empty()) {
        // A full disk stays full for the session: one error per new cause, not one per write.
        const auto level = problem_ != problemBefore ? spdlog::level::err : spdlog::level::debug;
        spdlog::log(level, "Player store {}: could not save {} ({}); kept in memory, trying again with the next write",
                    file_.string(), DescribeKeys(unsaved_), problem_);
    }
}

void SqliteStore::EndTogether() {
    if (together_ == 0 || --together_ > 0) {
        return;
    }
    const std::string problemBefore = problem_;
    SaveUnsavedTogether();
    LogUnsaved(problemBefore);
}

void SqliteStore::SaveUnsavedTogether() {
    if (!unsaved_.empty() && Reconnect()) {
        std::string error;
        bool busy = false;
        try {
            database_->exec("BEGIN IMMEDIATE");
        } catch (const SQLite::Exception& refused) {
            error = refused.what();
        }
        for (auto key = unsaved_.begin(); error.empty() && key != unsaved_.end(); ++key) {
            // A refused row rolls the whole transaction back (WriteRow does), rows before it too.
            error = WriteRow(*key, busy);
        }
        if (error.empty()) {
            try {
                database_->exec("COMMIT");
                unsaved_.clear();
            } catch (const SQLite::Exception& refused) {
                error = refused.what();
                database_->tryExec("ROLLBACK");
            }
        }
        if (!error.empty()) {
            // Kept for the next write, which saves them one by one as after any refusal.
            problem_ = "cannot write " + file_.string() + ": " + error;
        }
    }
    UpdateSavingWorks();
}

bool SqliteStore::RetryUnsavedWrites() {
    SaveUnsaved(nullptr);
    return unsaved_.empty();
}

void SqliteStore::SaveUnsaved(const std::string* first) {
    if (!unsaved_.empty() && Reconnect()) {
        // The key just set goes first: the player's latest action matters most.
        std::vector<std::string> keys;
        if (first != nullptr && unsaved_.contains(*first)) {
            keys.push_back(*first);
        }
        for (const std::string& key : unsaved_) {
            if (first == nullptr || key != *first) {
                keys.push_back(key);
            }
        }
        for (const std::string& key : keys) {
            bool busy = false;
            const std::string error = WriteRow(key, busy);
            if (error.empty()) {
                unsaved_.erase(key);
                continue;
            }
            problem_ = "cannot write " + file_.string() + ": " + error;
            if (busy) {
                break; // another program holds the file: each further try would wait as long again
            }
        }
    }
    UpdateSavingWorks();
}

bool SqliteStore::Reconnect() {
    if (!mayWriteFile_) {
        return false;
    }
    if (database_) {
        return true;
    }
    if (std::string error = CreateParentFolders(file_); !error.empty()) {
        problem_ = std::move(error);
        return false;
    }
    Checked checked = OpenAndCheck(file_);
    if (!checked.problem.empty()) {
        // Only at start is a bad file moved aside; mid-session it is somebody else's doing.
        problem_ = "Player store " + file_.string() + " has become unusable (" + checked.problem + ")";
        return false;
    }
    if (!checked.error.empty()) {
        problem_ = "Cannot open the player store " + file_.string() + " for writing: " + checked.error;
        return false;
    }
    database_ = std::move(checked.database);
    upsert_ = std::make_unique<SQLite::Statement>(*database_,
                                                  "INSERT OR REPLACE INTO entries (name, value) VALUES (?1, ?2)");
    spdlog::info("Player store {} can be written again", file_.string());
    return true;
}

std::string SqliteStore::WriteRow(const std::string& key, bool& busy) {
    const StoredValue& value = *values_.Find(key); // unsaved keys are always in values_
    try {
        upsert_->bind(1, key);
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            upsert_->bind(2, *number);
        } else {
            upsert_->bind(2, std::get<std::string>(value));
        }
        upsert_->exec();
        // Reset at once: SQLite does not promise that a finished statement has ended its implicit
        // transaction before it is reset, and the value must be committed when Set returns.
        upsert_->reset();
    } catch (const SQLite::Exception& error) {
        upsert_->tryReset();
        if (sqlite3_get_autocommit(database_->getHandle()) == 0) {
            database_->tryExec("ROLLBACK");
        }
        const int primary = error.getErrorCode() & 0xff;
        busy = primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
        return error.what();
    }
    return {};
}

void SqliteStore::UpdateSavingWorks() {
    const bool works = mayWriteFile_ && database_ != nullptr && unsaved_.empty();
    if (works) {
        problem_.clear();
    }
    if (works == savingWorks_) {
        return;
    }
    savingWorks_ = works;
    if (works) {
        spdlog::info("Player store {}: every value is saved again", file_.string());
    }
    if (listener_) {
        listener_(works);
    }
}

} // namespace brimvale::platform
