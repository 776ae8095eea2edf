#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <vector>

#include "storage/Storage.h"

namespace SQLite {
class Database;
}

namespace brimvale::server {

// The embedded default: one SQLite file in WAL mode, for one server process. Writes take turns
// on one connection (SQLite writes one transaction at a time anyway); reads (sessions, profiles,
// pages) run side by side on read-only connections, which WAL lets go on during a write.
class SqliteStorage final : public Storage {
public:
    // Creates the file when absent and brings its schema up to date; throws StorageUnavailable
    // naming the file when it cannot.
    explicit SqliteStorage(const std::filesystem::path& file);
    ~SqliteStorage() override;

    std::optional<Player> LogIn(const std::string& title, const std::string& customId, bool create,
                                const std::string& newId, bool& created) override;
    void SaveSession(const std::string& ticketHash, const std::string& playerId, std::int64_t expiresAt,
                     std::int64_t now) override;
    std::optional<std::string> FindSession(const std::string& ticketHash, std::int64_t now) override;
    NameChange SetDisplayName(const std::string& playerId, const std::string& name) override;
    void SetStatistic(const std::string& playerId, const std::string& statistic, std::int32_t value,
                      std::int64_t now) override;
    std::optional<Player> Profile(const std::string& playerId) override;
    std::vector<LeaderboardEntry> Leaderboard(const std::string& title, const std::string& statistic,
                                              std::int64_t start, int count) override;
    void AddGeneratedPlayers(const std::string& title, const std::vector<GeneratedPlayer>& players,
                             std::int64_t now) override;
    bool AddEventBatch(const EventBatch& batch, std::int64_t now) override;
    std::vector<ReportedEvent> DeviceEvents(const std::string& kind, const std::string& deviceId) override;
    int AddRemoteConfig(const std::string& values, int cacheSeconds, int restoredFrom, std::int64_t now) override;
    std::vector<RemoteConfigVersion> RemoteConfigHistory(int count) override;
    std::optional<RemoteConfigVersion> RemoteConfigAt(int version) override;
    TallyRows Count(Tally tally, std::int64_t from, std::int64_t to) override;
    std::vector<ModeratedEntry> ModeratedBoard(const std::string& title, const std::string& statistic,
                                               std::int64_t start, int count) override;
    bool SetHidden(const std::string& playerId, bool hidden) override;
    StorageHealth Health() override;

    class Reader;

private:
    std::unique_ptr<SQLite::Database> TakeReader();
    void GiveReader(std::unique_ptr<SQLite::Database> reader);

    std::filesystem::path file_;
    std::mutex turn_;
    std::unique_ptr<SQLite::Database> database_;
    std::mutex readersTurn_;
    std::vector<std::unique_ptr<SQLite::Database>> readers_;
};

} // namespace brimvale::server
