#pragma once

#include "platform/store/KeyValueStore.h"
#include "platform/store/MemoryStore.h"

#include <cstdint>
#include <filesystem>
#include <functional>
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
// A write that SQLite refuses (disk full, file turned read-only, locked by another program, a
// file size limit) does not throw: the game could not do anything useful with the exception, and
// crashing would lose more than the one write. Instead the value stays in memory, so the rest of
// the session sees what the game wrote, the failure is logged as an error naming the key,
// SavingWorks() turns false (the listener hears it, and the game tells the player), and every
// unsaved value is written again with the next Set and when the store is closed. Each value is
// written in its own statement: a big value the disk refuses never holds back a small one.
class SqliteStore final : public KeyValueStore {
public:
    // Opens the store at `file`, creating its parent folders and the file as needed. Never
    // throws: the game starts on whatever can be read.
    //
    // A file that is not a usable store (not a database, damaged, or holding tables of another
    // shape) is moved aside with MoveAside, a warning names the problem and the new name, and a
    // fresh store is started at `file`; MovedAside() then tells where the old file went.
    //
    // A file that cannot be opened for writing (a read-only file or folder, a full disk, a lock
    // another program holds) is left where it is and read without writing, when that is
    // possible: the session starts on the player's values, saving does not work, and each Set
    // tries to open the file for writing again. When not even that can be read, the session
    // starts on defaults and keeps everything in memory; it never writes to that file, whose
    // contents it does not know and must not overwrite.
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& file);

    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) const override;
    void SetInt(const std::string& key, std::int32_t value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;

    bool SavingWorks() const override { return savingWorks_; }
    std::string SavingProblem() const override { return problem_; }
    bool IsSaved(const std::string& key) const override { return !unsaved_.contains(key); }
    void SetSavingListener(std::function<void(bool savingWorks)> listener) override;
    void BeginTogether() override { ++together_; }
    void EndTogether() override;

    const std::filesystem::path& File() const { return file_; }

    // Where an unusable file found at File() was moved when this store was opened, if one was.
    const std::optional<std::filesystem::path>& MovedAside() const { return movedAside_; }
    // Why it was moved aside; empty when nothing was.
    const std::string& MoveAsideReason() const { return moveAsideReason_; }

    // True while some value set in this session has not reached the file.
    bool HasUnsavedWrites() const { return !unsaved_.empty(); }
    // Writes the unsaved values again, each on its own. Returns true when nothing is left
    // unsaved. The game may call it when going to the background.
    bool RetryUnsavedWrites();

private:
    struct Parts;
    explicit SqliteStore(Parts parts);

    void Write(const std::string& key, StoredValue value);
    // Writes `first` (when unsaved), then the other unsaved keys.
    void SaveUnsaved(const std::string* first);
    // Writes every unsaved key in one transaction; on a refusal none is written.
    void SaveUnsavedTogether();
    void LogUnsaved(const std::string& problemBefore);
    bool Reconnect();
    // Empty when the row was written, else SQLite's message; `busy` tells a lock.
    std::string WriteRow(const std::string& key, bool& busy);
    void UpdateSavingWorks();

    std::filesystem::path file_;
    std::unique_ptr<SQLite::Database> database_; // null while the file cannot be written
    std::unique_ptr<SQLite::Statement> upsert_;
    MemoryStore values_;
    // False when the file could not be read at open: values_ then does not reflect it, and
    // writing values_ into it would overwrite the player's progress.
    bool mayWriteFile_ = true;
    // Keys whose value in values_ is newer than the file's; ordered so retries are repeatable.
    std::set<std::string> unsaved_;
    // Open BeginTogether calls: while above 0, writes wait in unsaved_ for the last EndTogether.
    int together_ = 0;
    std::string problem_;
    bool savingWorks_ = true;
    std::function<void(bool)> listener_;
    std::optional<std::filesystem::path> movedAside_;
    std::string moveAsideReason_;
};

} // namespace brimvale::platform
