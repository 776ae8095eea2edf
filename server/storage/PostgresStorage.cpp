#include "storage/PostgresStorage.h"

#include <chrono>

#include <pqxx/pqxx>

#include "storage/Migrations.h"
#include "storage/StatementText.h"

namespace brimvale::server {

namespace {

// Any number for the lock that lets one starting process migrate while the others wait.
constexpr long long MigrationLock = 0x6272696d76616c65LL;

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The connection URI may hold a password: messages name the server's kind, never the address.
[[noreturn]] void Unavailable(const std::exception& error) {
    throw StorageUnavailable(std::string("postgresql: ") + error.what());
}

int SchemaVersion(pqxx::transaction_base& work) {
    return work.exec("SELECT COALESCE(MAX(version), 0) FROM schema_migrations")[0][0].as<int>();
}

void Migrate(pqxx::connection_base& connection) {
    pqxx::work work(connection);
    work.exec_params("SELECT pg_advisory_xact_lock($1)", MigrationLock);
    work.exec(std::string(CreateMigrationsTable));
    const int current = SchemaVersion(work);
    if (current > LatestSchemaVersion()) {
        throw StorageUnavailable("postgresql: schema version " + std::to_string(current) +
                                 " is newer than this server knows (" + std::to_string(LatestSchemaVersion()) + ")");
    }
    for (const Migration& step : Migrations()) {
        if (step.Version > current) {
            work.exec(std::string(step.Sql));
            work.exec_params("INSERT INTO schema_migrations (version, applied_at) VALUES ($1, $2)", step.Version,
                             static_cast<long long>(NowMs()));
        }
    }
    work.commit();
}

Player ReadPlayer(const pqxx::row& row) {
    return Player{row[0].as<std::string>(), row[1].is_null() ? "" : row[1].as<std::string>()};
}

} // namespace

// A connection borrowed for one call; back to the idle list afterwards unless it broke.
class PostgresStorage::Lease {
public:
    explicit Lease(PostgresStorage& owner) : owner_(owner), connection_(owner.Take(reused_)) {}
    ~Lease() {
        if (connection_ && connection_->is_open()) {
            owner_.Give(std::move(connection_));
        }
    }
    Lease(const Lease&) = delete;
    Lease& operator=(const Lease&) = delete;

    pqxx::connection& operator*() { return *connection_; }
    void Drop() { connection_.reset(); }
    bool Reused() const { return reused_; }

private:
    PostgresStorage& owner_;
    bool reused_ = false;
    std::unique_ptr<pqxx::connection> connection_;
};

// A broken connection fails the call before its commit (pqxx reports a commit whose outcome is
// unknown as in_doubt_error, which is not retried), so running a call again cannot apply it twice.
template <class Work> auto PostgresStorage::Attempt(Work&& work) {
    for (int attempt = 0;; ++attempt) {
        Lease lease(*this);
        try {
            return work(*lease);
        } catch (const pqxx::broken_connection& error) {
            lease.Drop();
            if (!lease.Reused() || attempt > 0) {
                Unavailable(error);
            }
        } catch (const pqxx::failure& error) {
            Unavailable(error);
        }
    }
}

PostgresStorage::PostgresStorage(std::string address) : address_(std::move(address)) {
    Attempt([](pqxx::connection_base& connection) {
        Migrate(connection);
        return 0;
    });
}

PostgresStorage::~PostgresStorage() = default;

std::unique_ptr<pqxx::connection> PostgresStorage::Take(bool& reused) {
    reused = false;
    {
        std::lock_guard lock(idleTurn_);
        if (!idle_.empty()) {
            auto connection = std::move(idle_.back());
            idle_.pop_back();
            reused = true;
            return connection;
        }
    }
    try {
        return std::make_unique<pqxx::connection>(address_);
    } catch (const std::exception& error) {
        Unavailable(error);
    }
}

void PostgresStorage::Give(std::unique_ptr<pqxx::connection> connection) {
    std::lock_guard lock(idleTurn_);
    idle_.push_back(std::move(connection));
}

std::optional<Player> PostgresStorage::LogIn(const std::string& title, const std::string& customId, bool create,
                                             const std::string& newId, bool& created) {
    return Attempt([&](pqxx::connection_base& connection) -> std::optional<Player> {
        created = false;
        pqxx::work work(connection);
        const std::string find(sql::FindPlayerByCustomId);
        pqxx::result found = work.exec_params(find, title, customId);
        if (found.empty()) {
            if (!create) {
                return std::nullopt;
            }
            work.exec_params(std::string(sql::InsertPlayer), newId, title, customId, static_cast<long long>(NowMs()));
            found = work.exec_params(find, title, customId);
        }
        if (found.empty()) {
            throw StorageUnavailable("postgresql: the new account cannot be read back");
        }
        Player player = ReadPlayer(found[0]);
        work.commit();
        created = player.Id == newId;
        return player;
    });
}

void PostgresStorage::SaveSession(const std::string& ticketHash, const std::string& playerId, std::int64_t expiresAt,
                                  std::int64_t now) {
    Attempt([&](pqxx::connection_base& connection) {
        pqxx::work work(connection);
        work.exec_params(std::string(sql::ForgetExpiredSessions), playerId, static_cast<long long>(now));
        work.exec_params(std::string(sql::InsertSession), ticketHash, playerId, static_cast<long long>(expiresAt));
        work.commit();
        return 0;
    });
}

std::optional<std::string> PostgresStorage::FindSession(const std::string& ticketHash, std::int64_t now) {
    return Attempt([&](pqxx::connection_base& connection) -> std::optional<std::string> {
        pqxx::work work(connection);
        const pqxx::result found =
            work.exec_params(std::string(sql::FindSession), ticketHash, static_cast<long long>(now));
        work.commit();
        if (found.empty()) {
            return std::nullopt;
        }
        return found[0][0].as<std::string>();
    });
}

NameChange PostgresStorage::SetDisplayName(const std::string& playerId, const std::string& name) {
    return Attempt([&](pqxx::connection_base& connection) {
        try {
            pqxx::work work(connection);
            work.exec_params(std::string(sql::SetDisplayName), name, playerId);
            work.commit();
            return NameChange::Done;
        } catch (const pqxx::unique_violation&) {
            return NameChange::Taken;
        }
    });
}

void PostgresStorage::SetStatistic(const std::string& playerId, const std::string& statistic, std::int32_t value,
                                   std::int64_t now) {
    Attempt([&](pqxx::connection_base& connection) {
        pqxx::work work(connection);
        work.exec_params(std::string(sql::SetStatistic), playerId, statistic, value, static_cast<long long>(now));
        work.commit();
        return 0;
    });
}

std::optional<Player> PostgresStorage::Profile(const std::string& playerId) {
    return Attempt([&](pqxx::connection_base& connection) -> std::optional<Player> {
        pqxx::work work(connection);
        const pqxx::result found = work.exec_params(std::string(sql::FindPlayer), playerId);
        work.commit();
        if (found.empty()) {
            return std::nullopt;
        }
        return ReadPlayer(found[0]);
    });
}

std::vector<LeaderboardEntry> PostgresStorage::Leaderboard(const std::string& title, const std::string& statistic,
                                                           std::int64_t start, int count) {
    return Attempt([&](pqxx::connection_base& connection) {
        pqxx::work work(connection);
        const pqxx::result page =
            work.exec_params(std::string(sql::LeaderboardPage), title, statistic, count, static_cast<long long>(start));
        work.commit();
        std::vector<LeaderboardEntry> entries;
        entries.reserve(page.size());
        for (const pqxx::row& row : page) {
            entries.push_back({row[0].is_null() ? "" : row[0].as<std::string>(),
                               start + static_cast<std::int64_t>(entries.size()), row[1].as<std::int32_t>(),
                               row[2].as<std::string>()});
        }
        return entries;
    });
}

void PostgresStorage::AddGeneratedPlayers(const std::string& title, const std::vector<GeneratedPlayer>& players,
                                          std::int64_t now) {
    Attempt([&](pqxx::connection_base& connection) {
        pqxx::work work(connection);
        for (const GeneratedPlayer& player : players) {
            work.exec_params(std::string(sql::InsertNamedPlayer), player.Id, title, player.CustomId, player.DisplayName,
                             static_cast<long long>(now));
            for (const auto& [name, value] : player.Statistics) {
                work.exec_params(std::string(sql::SetStatistic), player.Id, name, value, static_cast<long long>(now));
            }
        }
        work.commit();
        return 0;
    });
}

StorageHealth PostgresStorage::Health() {
    try {
        return Attempt([](pqxx::connection_base& connection) {
            pqxx::work work(connection);
            const int version = SchemaVersion(work);
            work.commit();
            return StorageHealth{true, "postgresql", "ok", version};
        });
    } catch (const StorageUnavailable& error) {
        return StorageHealth{false, "postgresql", error.what(), 0};
    }
}

} // namespace brimvale::server
