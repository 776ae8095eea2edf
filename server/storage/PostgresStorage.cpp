/*
 * Implements the storage on PostgreSQL with a pool of connections shared by the request threads.
 * The methods hand their work to Attempt, which leases a connection, runs the work in a
 * transaction of its own, retries once if a pooled connection proved dead, and turns database
 * errors into StorageUnavailable. The constructor brings the schema up to date before any other
 * call can run. Two mutexes guard the shared state: idleTurn_ the idle connections and daysTurn_
 * the set of days whose event partitions this process has made.
 */
#include "storage/PostgresStorage.h"

#include <chrono>
#include <cstdio>

#include <pqxx/pqxx>

#include "storage/Migrations.h"
#include "storage/StatementText.h"

namespace brimvale::server {

namespace {

// Any number for the lock that lets one starting process migrate while the others wait.
constexpr long long MigrationLock = 0x6272696d76616c65LL;
// Day partitions are made under a lock of their own per day, so two processes receiving the
// first event of a day do not both create its table.
constexpr long long PartitionLockBase = 0x6576656e74000000LL;
constexpr std::int64_t DayMs = 86'400'000;

// "events_20261225": the table name comes from a number the server computed, never from text
// a client sent.
std::string DayTable(std::int64_t day) {
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{day}}};
    char name[32];
    std::snprintf(name, sizeof name, "events_%04d%02u%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return name;
}

// Reads cells by position, so the statements behind RemoteConfigHistory and RemoteConfigAt must
// select their columns in exactly this order.
RemoteConfigVersion ReadRemoteConfig(const pqxx::row& row) {
    return RemoteConfigVersion{row[0].as<int>(), row[1].as<std::string>(), row[2].as<int>(), row[3].as<std::int64_t>(),
                               row[4].as<int>()};
}

// Wall-clock time in ms, used here for schema steps and new accounts; the other writes take `now`
// from their caller.
std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The connection URI may hold a password: messages name the server's kind, never the address.
[[noreturn]] void Unavailable(const std::exception& error) {
    throw StorageUnavailable(std::string("postgresql: ") + error.what());
}

// COALESCE turns the NULL of an empty table into 0, so a new database gets every step.
int SchemaVersion(pqxx::transaction_base& work) {
    return work.exec("SELECT COALESCE(MAX(version), 0) FROM schema_migrations")[0][0].as<int>();
}

// Runs all outstanding steps and their version rows in one transaction. PostgreSQL rolls back
// schema changes too, so a step that fails leaves the database at the version it had, and the next
// start begins from there.
void Migrate(pqxx::connection_base& connection) {
    pqxx::work work(connection);
    // Taken before the version is read: otherwise two processes starting together could both read
    // 0 and both create the tables. The lock belongs to the transaction and is released when that
    // commits or rolls back.
    work.exec_params("SELECT pg_advisory_xact_lock($1)", MigrationLock);
    work.exec(std::string(CreateMigrationsTable));
    const int current = SchemaVersion(work);
    // An older server stops here rather than write to tables whose shape it does not know.
    if (current > LatestSchemaVersion()) {
        throw StorageUnavailable("postgresql: schema version " + std::to_string(current) +
                                 " is newer than this server knows (" + std::to_string(LatestSchemaVersion()) + ")");
    }
    for (const Migration& step : Migrations()) {
        // A database at version 2 gets steps 3 and 4, in the order of the list.
        if (step.Version > current) {
            work.exec(std::string(step.ForPostgres()));
            work.exec_params("INSERT INTO schema_migrations (version, applied_at) VALUES ($1, $2)", step.Version,
                             static_cast<long long>(NowMs()));
        }
    }
    work.commit();
}

// A player without a display name has NULL in that column, which becomes an empty string here.
Player ReadPlayer(const pqxx::row& row) {
    return Player{row[0].as<std::string>(), row[1].is_null() ? "" : row[1].as<std::string>()};
}

} // namespace

// A connection borrowed for one call; back to the idle list afterwards unless it broke.
class PostgresStorage::Lease {
public:
    // Opening a connection can throw from here; the Lease then never exists and its destructor
    // does not run.
    Lease(PostgresStorage& owner, bool fresh) : owner_(owner), connection_(owner.Take(fresh, reused_)) {}
    ~Lease() {
        // Runs on every way out of a call, exceptions included. After Drop() the pointer is null,
        // so a connection given up on is not handed back.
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
    // Must stay declared before connection_. Members are initialised in declaration order and
    // Take() writes reused_ while connection_ is being initialised; the other way round, this
    // initialiser would overwrite its answer with false.
    bool reused_ = false;
    std::unique_ptr<pqxx::connection> connection_;
};

// A broken connection fails the call before its commit (pqxx reports a commit whose outcome is
// unknown as in_doubt_error, which is not retried), so running a call again cannot apply it twice.
// An idle connection found broken most likely means the database restarted, and then every idle
// connection is as dead: they are all dropped, and the one retry runs on a new connection, never
// on another from before the break.
template <class Work> auto PostgresStorage::Attempt(Work&& work) {
    // The loop runs at most twice. The first pass may take an idle connection, while the second
    // asks for a fresh one. The work may therefore run twice and has to set its outputs anew each
    // time.
    for (int attempt = 0;; ++attempt) {
        // Stands outside the try because Take() already reports a failed connection as
        // StorageUnavailable. The lease ends with each pass, so the first connection is gone
        // before the second is opened.
        Lease lease(*this, attempt > 0);
        try {
            return work(*lease);
        } catch (const pqxx::broken_connection& error) {
            lease.Drop();
            // A connection opened for this very call that breaks is no leftover of a restart, so
            // the call fails at once instead of trying again.
            if (!lease.Reused() || attempt > 0) {
                Unavailable(error);
            }
            DropIdle();
        } catch (const pqxx::sql_error& error) {
            // Class 57, operator intervention: the database ended this session (a shutdown or a
            // crash of another backend); the connection must not go back to the idle list.
            if (error.sqlstate().rfind("57", 0) == 0) {
                lease.Drop();
            }
            Unavailable(error);
        } catch (const pqxx::failure& error) {
            Unavailable(error);
        }
    }
}

// Connecting and migrating here means that an unreachable database or a failed step throws from
// the constructor. On success the connection used stays in the pool for the first request.
PostgresStorage::PostgresStorage(std::string address) : address_(std::move(address)) {
    Attempt([](pqxx::connection_base& connection) {
        Migrate(connection);
        return 0;
    });
}

PostgresStorage::~PostgresStorage() = default;

// Hands out the idle connection returned last, or opens a new one when there is none or `fresh`
// asks for it. `reused` tells Attempt which of the two happened and so whether a break is worth a
// retry.
std::unique_ptr<pqxx::connection> PostgresStorage::Take(bool fresh, bool& reused) {
    reused = false;
    if (!fresh) {
        std::lock_guard lock(idleTurn_);
        if (!idle_.empty()) {
            auto connection = std::move(idle_.back());
            idle_.pop_back();
            reused = true;
            return connection;
        }
    }
    try {
        // Connecting happens after the lock is released, so a slow database does not hold up
        // threads that only want to return or take an idle connection.
        return std::make_unique<pqxx::connection>(address_);
    } catch (const std::exception& error) {
        Unavailable(error);
    }
}

// The list has no limit of its own: its length follows from how many calls run at the same time.
void PostgresStorage::Give(std::unique_ptr<pqxx::connection> connection) {
    std::lock_guard lock(idleTurn_);
    idle_.push_back(std::move(connection));
}

// Reaches only the idle connections. Those leased by other threads at this moment stay with their
// calls, and come back only if they are still open.
void PostgresStorage::DropIdle() {
    std::vector<std::unique_ptr<pqxx::connection>> dropped;
    {
        std::lock_guard lock(idleTurn_);
        dropped.swap(idle_);
    }
    // Closed outside the lock: closing a dead connection may wait on its socket.
}

// Finds the account for a custom id and, when `create` is set, makes it under newId if there is
// none. Finding and inserting share one transaction.
std::optional<Player> PostgresStorage::LogIn(const std::string& title, const std::string& customId, bool create,
                                             const std::string& newId, bool& created) {
    return Attempt([&](pqxx::connection_base& connection) -> std::optional<Player> {
        created = false;
        pqxx::work work(connection);
        const std::string find(sql::FindPlayerByCustomId);
        pqxx::result found = work.exec_params(find, title, customId);
        if (found.empty()) {
            if (!create) {
                // Leaving without a commit rolls the transaction back, which loses nothing because
                // it has only read.
                return std::nullopt;
            }
            work.exec_params(std::string(sql::InsertPlayer), newId, title, customId, static_cast<long long>(NowMs()));
            // The account is read back instead of being assumed, so the caller gets the row the
            // database really holds for this custom id.
            found = work.exec_params(find, title, customId);
        }
        if (found.empty()) {
            throw StorageUnavailable("postgresql: the new account cannot be read back");
        }
        Player player = ReadPlayer(found[0]);
        work.commit();
        // True only when the row carries the id offered by this call; an account that was there
        // before has another one. It is set after the commit, so a failed commit never reports a
        // new account.
        created = player.Id == newId;
        return player;
    });
}

// Clearing the player's expired sessions and adding the new one share a transaction, so a failed
// insert undoes the clearing too.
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

// Expiry is judged by the caller's `now`, the same clock that SaveSession's caller supplies, and
// not by the database's.
std::optional<std::string> PostgresStorage::FindSession(const std::string& ticketHash, std::int64_t now) {
    return Attempt([&](pqxx::connection_base& connection) -> std::optional<std::string> {
        pqxx::work work(connection);
        const pqxx::result found =
            work.exec_params(std::string(sql::FindSession), ticketHash, static_cast<long long>(now));
        // A pqxx::result holds its rows in memory, so they can still be read after the commit,
        // here and in the other reading methods.
        work.commit();
        if (found.empty()) {
            return std::nullopt;
        }
        return found[0][0].as<std::string>();
    });
}

// A name already used in the title breaks the table's unique constraint, and that is an ordinary
// answer here. It has to be caught inside the work: Attempt would treat it as an SQL error and
// report the storage as unavailable. The transaction is rolled back as the exception leaves the
// inner block, so the connection can return to the pool.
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

// Positions are counted here, not in SQL: each row gets start plus the number of entries before
// it, so with start 100 the third row is at 102. Players with equal values still get different
// positions.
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

// The whole list goes into one transaction: if one player or statistic fails, none of this call's
// players are stored.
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

// Makes sure that each of these days has a partition, asking the database only about days this
// process has not yet made. The set is read under the lock but the tables are created outside it,
// so two threads may both find a day missing; the lock in the database and IF NOT EXISTS make the
// second attempt do nothing.
void PostgresStorage::EnsureDays(const std::set<std::int64_t>& days) {
    std::set<std::int64_t> missing;
    {
        std::lock_guard lock(daysTurn_);
        for (const std::int64_t day : days) {
            if (!daysMade_.contains(day)) {
                missing.insert(day);
            }
        }
    }
    for (const std::int64_t day : missing) {
        // Its own short transaction: an empty partition is no stored event, and the lock is not
        // held through the batch's inserts.
        Attempt([&](pqxx::connection_base& connection) {
            pqxx::work work(connection);
            work.exec_params("SELECT pg_advisory_xact_lock($1)", static_cast<long long>(PartitionLockBase + day));
            // The lower bound belongs to the partition and the upper one does not, so neighbouring
            // days neither overlap nor leave a gap: day 20812 takes 1798156800000 up to
            // 1798243199999. The statement is put together as text because PostgreSQL takes no
            // parameters in CREATE TABLE.
            work.exec("CREATE TABLE IF NOT EXISTS " + DayTable(day) + " PARTITION OF events FOR VALUES FROM (" +
                      std::to_string(day * DayMs) + ") TO (" + std::to_string((day + 1) * DayMs) + ")");
            work.commit();
            return 0;
        });
        std::lock_guard lock(daysTurn_);
        // Remembered only after the commit, so a day whose creation failed is tried again with the
        // next batch.
        daysMade_.insert(day);
    }
}

// Stores a batch with all its events or not at all; true means stored now, false that this kind
// and id were stored before. The partitions are made first, and if one turns out to be gone the
// batch is tried once more after making them again.
bool PostgresStorage::AddEventBatch(const EventBatch& batch, std::int64_t now) {
    std::set<std::int64_t> days;
    for (const ReportedEvent& event : batch.Events) {
        // Gives the UTC day number: 1577836800000 becomes 18262, which is 2020-01-01. The division
        // rounds towards zero, so it expects times from 1970 on.
        days.insert(event.At / DayMs);
    }
    enum class Outcome { Stored, Repeat, NoPartition };
    for (int attempt = 0;; ++attempt) {
        EnsureDays(days);
        const Outcome outcome = Attempt([&](pqxx::connection_base& connection) {
            try {
                pqxx::work work(connection);
                // The batch's own row goes in before its events, and no affected row means that
                // its kind and id are already taken. Since the events share the transaction, a
                // failure among them takes this claim back too, and the device can send the batch
                // again.
                const pqxx::result claimed =
                    work.exec_params(std::string(sql::InsertEventBatch), batch.Kind, batch.Id, batch.DeviceId,
                                     static_cast<long long>(batch.Events.size()), static_cast<long long>(now));
                if (claimed.affected_rows() == 0) {
                    return Outcome::Repeat; // stored before
                }
                const std::string insert(sql::InsertEvent);
                for (std::size_t seq = 0; seq < batch.Events.size(); ++seq) {
                    const ReportedEvent& event = batch.Events[seq];
                    work.exec_params(insert, batch.Kind, batch.DeviceId, static_cast<long long>(event.At), batch.Id,
                                     static_cast<long long>(seq), event.Name, event.Parameters,
                                     static_cast<long long>(now));
                }
                work.commit();
                return Outcome::Stored;
            } catch (const pqxx::check_violation&) {
                // "no partition of relation events found for row": an operator dropped a day
                // this process remembered making.
                return Outcome::NoPartition;
            }
        });
        if (outcome != Outcome::NoPartition) {
            return outcome == Outcome::Stored;
        }
        // The partitions were made anew just before the second try, so another failure is reported
        // instead of looping on.
        if (attempt > 0) {
            throw StorageUnavailable("postgresql: no partition of events takes this batch's days");
        }
        // The violation does not say which day is gone, so all days of the batch are forgotten;
        // making one that still exists does nothing. The lock ends with this pass of the loop,
        // before EnsureDays takes the same mutex again.
        std::lock_guard lock(daysTurn_);
        for (const std::int64_t day : days) {
            daysMade_.erase(day);
        }
    }
}

std::vector<ReportedEvent> PostgresStorage::DeviceEvents(const std::string& kind, const std::string& deviceId) {
    return Attempt([&](pqxx::connection_base& connection) {
        pqxx::work work(connection);
        const pqxx::result rows = work.exec_params(std::string(sql::DeviceEvents), kind, deviceId);
        work.commit();
        std::vector<ReportedEvent> events;
        for (const pqxx::row& row : rows) {
            events.push_back({row[0].as<std::int64_t>(), row[1].as<std::string>(), row[2].as<std::string>()});
        }
        return events;
    });
}

// Saves a new version and returns its number.
int PostgresStorage::AddRemoteConfig(const std::string& values, int cacheSeconds, int restoredFrom,
                                     std::int64_t now) {
    // Two operators saving at once from two processes both read the same newest version; the
    // loser's insert clashes on the key and is made again on top of the winner's.
    for (int attempt = 0; attempt < 5; ++attempt) {
        // 0 stands for a clash, and a number above it is the version saved. Each try is a
        // transaction of its own, because PostgreSQL accepts no further statements in one where a
        // statement has failed.
        const int version = Attempt([&](pqxx::connection_base& connection) {
            try {
                pqxx::work work(connection);
                const pqxx::result row = work.exec_params(std::string(sql::InsertRemoteConfig), values, cacheSeconds,
                                                          static_cast<long long>(now), restoredFrom);
                work.commit();
                return row[0][0].as<int>();
            } catch (const pqxx::unique_violation&) {
                return 0;
            }
        });
        if (version > 0) {
            return version;
        }
    }
    throw StorageUnavailable("postgresql: the remote configuration kept changing; try again");
}

std::vector<RemoteConfigVersion> PostgresStorage::RemoteConfigHistory(int count) {
    return Attempt([&](pqxx::connection_base& connection) {
        pqxx::work work(connection);
        const pqxx::result rows = work.exec_params(std::string(sql::RemoteConfigHistory), count);
        work.commit();
        std::vector<RemoteConfigVersion> versions;
        for (const pqxx::row& row : rows) {
            versions.push_back(ReadRemoteConfig(row));
        }
        return versions;
    });
}

std::optional<RemoteConfigVersion> PostgresStorage::RemoteConfigAt(int version) {
    return Attempt([&](pqxx::connection_base& connection) -> std::optional<RemoteConfigVersion> {
        pqxx::work work(connection);
        const pqxx::result rows = work.exec_params(std::string(sql::RemoteConfigAt), version);
        work.commit();
        if (rows.empty()) {
            return std::nullopt;
        }
        return ReadRemoteConfig(rows[0]);
    });
}

// Returns every cell as text, whatever its column's type, with NULL as an empty string, so one
// method serves tallies of different shapes. The caller has to know the column order of the tally
// it asked for.
TallyRows PostgresStorage::Count(Tally tally, std::int64_t from, std::int64_t to) {
    return Attempt([&](pqxx::connection_base& connection) {
        pqxx::work work(connection);
        const pqxx::result rows = work.exec_params(std::string(sql::TallyStatement(tally, true)),
                                                   static_cast<long long>(from), static_cast<long long>(to));
        work.commit();
        TallyRows tallied;
        tallied.reserve(rows.size());
        for (const pqxx::row& row : rows) {
            std::vector<std::string>& cells = tallied.emplace_back();
            for (const pqxx::field& cell : row) {
                cells.push_back(cell.is_null() ? "" : cell.as<std::string>());
            }
        }
        return tallied;
    });
}

// Counts positions as Leaderboard does, from `start` on, and adds whether each player is hidden.
// The column is an INTEGER holding 0 or 1, hence the comparison here and the conversion in
// SetHidden.
std::vector<ModeratedEntry> PostgresStorage::ModeratedBoard(const std::string& title, const std::string& statistic,
                                                            std::int64_t start, int count) {
    return Attempt([&](pqxx::connection_base& connection) {
        pqxx::work work(connection);
        const pqxx::result page = work.exec_params(std::string(sql::ModeratedBoardPage), title, statistic, count,
                                                   static_cast<long long>(start));
        work.commit();
        std::vector<ModeratedEntry> entries;
        for (const pqxx::row& row : page) {
            entries.push_back({row[0].is_null() ? "" : row[0].as<std::string>(),
                               start + static_cast<std::int64_t>(entries.size()), row[1].as<std::int32_t>(),
                               row[2].as<std::string>(), row[3].as<int>() != 0});
        }
        return entries;
    });
}

bool PostgresStorage::SetHidden(const std::string& playerId, bool hidden) {
    return Attempt([&](pqxx::connection_base& connection) {
        pqxx::work work(connection);
        const pqxx::result done = work.exec_params(std::string(sql::SetHidden), hidden ? 1 : 0, playerId);
        work.commit();
        // False when the statement touched no row, as with an unknown player id.
        return done.affected_rows() > 0;
    });
}

// Reports an unreachable database as a result with version 0 instead of throwing
// StorageUnavailable, so a caller can show the state either way. It goes through Attempt like any
// other call, so a stale pooled connection alone does not make the storage look down.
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
