#pragma once

#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include <pqxx/connection>

#include "storage/Storage.h"


namespace brimvale::server {

// The scale-out form: any number of server processes share one PostgreSQL database, and keep
// no state of their own between requests. Each process holds a few connections, one per request
// thread at most, opened when first needed and dropped when broken; a call that finds its idle connection closed
// by the database (a restart) drops every idle connection and runs once more on a new one.
class PostgresStorage final : public Storage {
public:
    // `address` is a libpq connection URI (postgresql://user@host/db?...). Connects once and
    // brings the schema up to date; throws StorageUnavailable when it cannot.
    explicit PostgresStorage(std::string address);
    ~PostgresStorage() override;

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

    class Lease;

private:
    // Runs one call on a borrowed connection; see the .cpp for the one retry.
    template <class Work>
    auto Attempt(Work&& work);
    // An idle connection, or a new one (always when `fresh`); `reused` tells which.
    std::unique_ptr<pqxx::connection> Take(bool fresh, bool& reused);
    void Give(std::unique_ptr<pqxx::connection> connection);
    void DropIdle();

    // Creates the day partitions of `days` (UTC days since the epoch) that this process has not
    // seen yet.
    void EnsureDays(const std::set<std::int64_t>& days);

    std::string address_;
    std::mutex daysTurn_;
    std::set<std::int64_t> daysMade_;
    std::mutex idleTurn_;
    std::vector<std::unique_ptr<pqxx::connection>> idle_;
};

} // namespace brimvale::server
