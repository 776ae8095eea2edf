#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <pqxx/connection>

#include "storage/Storage.h"


namespace brimvale::server {

// The scale-out form: any number of server processes share one PostgreSQL database, and keep
// no state of their own between requests. Each process holds a few connections, one per request
// thread at most, opened when first needed and dropped when broken; a call that finds its idle connection closed
// by the database (a restart) runs once more on a new one.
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
    StorageHealth Health() override;

    class Lease;

private:
    // Runs one call on a borrowed connection; see the .cpp for the one retry.
    template <class Work>
    auto Attempt(Work&& work);
    // An idle connection, or a new one; `reused` tells which.
    std::unique_ptr<pqxx::connection> Take(bool& reused);
    void Give(std::unique_ptr<pqxx::connection> connection);

    std::string address_;
    std::mutex idleTurn_;
    std::vector<std::unique_ptr<pqxx::connection>> idle_;
};

} // namespace brimvale::server
