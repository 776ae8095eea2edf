#pragma once

#include "platform/store/KeyValueStore.h"
#include "platform/store/MemoryStore.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

namespace brimvale::platform {

// The player's store on disk: one SQLite file in write-ahead-log mode, one row per key.
//
// Every Set is committed before it returns. All values are also kept in memory, loaded once when
// the file is opened, so reads never touch SQLite: the game reads some keys every frame. The
// store is used from the main thread only.
//
// A write that SQLite refuses (disk full, file turned read-only, locked by another program) does
// not throw: the game could not do anything useful with the exception, and crashing would lose
// more than the one write. Instead the value stays in memory, so the rest of the session sees
// what the game wrote, the failure is logged as an error naming the key, and every unsaved value
// is written again with the next Set, by RetryUnsavedWrites, and when the store is closed.
class SqliteStore final : public KeyValueStore {
public:
    // Opens the store at `file`, creating its parent folders and the file as needed.
    //
    // A file that is not a usable store (not a database, damaged, or holding tables of another
    // shape) is moved aside with MoveAside, a warning names the problem and the new name, and a
    // fresh store is started at `file`; MovedAside() then tells where the old file went.
    //
    // Throws std::runtime_error naming the path and the cause when no store can be opened at
    // `file` at all, including errors that say nothing about the file's contents (a locked or
    // unreadable file, a folder that cannot be written): those files are left where they are.
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& file);

    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) const override;
    void SetInt(const std::string& key, std::int32_t value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;

    const std::filesystem::path& File() const { return file_; }

    // Where an unusable file found at File() was moved when this store was opened, if one was.
    const std::optional<std::filesystem::path>& MovedAside() const { return movedAside_; }
    // Why it was moved aside; empty when nothing was.
    const std::string& MoveAsideReason() const { return moveAsideReason_; }

    // True while some value set in this session has not reached the file.
    bool HasUnsavedWrites() const { return !unsaved_.empty(); }
    // Writes the unsaved values again, in one transaction. Returns true when nothing is left
    // unsaved. The game may call it when going to the background.
    bool RetryUnsavedWrites();

private:
    struct Parts;
    explicit SqliteStore(Parts parts);

    void Write(const std::string& key, StoredValue value);
    void WriteRow(const std::string& key);

    std::filesystem::path file_;
    std::unique_ptr<SQLite::Database> database_;
    std::unique_ptr<SQLite::Statement> upsert_;
    MemoryStore values_;
    // Keys whose value in values_ is newer than the file's; ordered so retries are repeatable.
    std::set<std::string> unsaved_;
    std::string lastWriteError_;
    std::optional<std::filesystem::path> movedAside_;
    std::string moveAsideReason_;
};

} // namespace brimvale::platform
