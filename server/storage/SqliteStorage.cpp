/*
 * Keeps the server's data in one SQLite file. Changes go through a single connection, database_,
 * one call at a time under turn_, while lookups borrow a read-only connection from the readers_
 * pool and so don't wait for turn_. The constructor prepares the file and its schema before a
 * reader can be opened. A call binds its values to prepared SQL by position, so the bind and
 * column numbers here must match the statement texts. Steps that must succeed together share a
 * transaction, which rolls back unless commit is reached.
 */
#include "storage/SqliteStorage.h"

#include <chrono>
#include <string_view>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include "storage/Migrations.h"
#include "storage/StatementText.h"

namespace brimvale::server {

namespace {

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int SchemaVersion(SQLite::Database& database) {
    // MAX over an empty table gives NULL, which COALESCE turns into 0, so a new file counts as
    // version 0 and all steps apply. An aggregate yields one row even then, so the result of
    // executeStep needs no check.
    SQLite::Statement query(database, "SELECT COALESCE(MAX(version), 0) FROM schema_migrations");
    query.executeStep();
    return query.getColumn(0).getInt();
}

// Brings the file up to the latest schema in one transaction: if any step throws, the file keeps
// the version it had. The migrations table has to be created first, because SchemaVersion reads it
// even on a new file.
void Migrate(SQLite::Database& database, const std::filesystem::path& file) {
    SQLite::Transaction transaction(database);
    database.exec(std::string(CreateMigrationsTable));
    const int current = SchemaVersion(database);
    // A file written by a newer server is refused before any step runs, since this code doesn't
    // know what its tables look like.
    if (current > LatestSchemaVersion()) {
        throw StorageUnavailable(file.string() + ": schema version " + std::to_string(current) +
                                 " is newer than this server knows (" + std::to_string(LatestSchemaVersion()) + ")");
    }
    for (const Migration& step : Migrations()) {
        // With steps 1 to 4 and a file at version 2, steps 1 and 2 are skipped and 3 and 4 run.
        // Each step that runs is recorded below, so the next start skips it.
        if (step.Version <= current) {
            continue;
        }
        database.exec(std::string(step.Sql));
        SQLite::Statement record(database, "INSERT INTO schema_migrations (version, applied_at) VALUES (?, ?)");
        record.bind(1, step.Version);
        record.bind(2, static_cast<std::int64_t>(NowMs()));
        record.exec();
    }
    transaction.commit();
}

// Every SQLite failure of a call becomes StorageUnavailable, so the API answers 503 rather than
// dying; the rolled-back transaction leaves nothing half written.
template <class Work> auto Guarded(const std::filesystem::path& file, Work&& work) {
    try {
        return work();
    } catch (const SQLite::Exception& error) {
        throw StorageUnavailable(file.string() + ": " + error.what());
    }
}

// Reads columns by position for both RemoteConfigHistory and RemoteConfigAt, so their two queries
// must select the same five columns in the same order.
RemoteConfigVersion ReadRemoteConfig(SQLite::Statement& row) {
    return RemoteConfigVersion{row.getColumn(0).getInt(), row.getColumn(1).getString(), row.getColumn(2).getInt(),
                               row.getColumn(3).getInt64(), row.getColumn(4).getInt()};
}

// Shared by LogIn and Profile, whose queries must both give the id first and the display name
// second. A NULL name comes out as an empty string.
Player ReadPlayer(SQLite::Statement& row) {
    return Player{row.getColumn(0).getString(), row.getColumn(1).isNull() ? "" : row.getColumn(1).getString()};
}

} // namespace

SqliteStorage::SqliteStorage(const std::filesystem::path& file) : file_(file) {
    Guarded(file_, [&] {
        // The last argument is the busy timeout: a statement that meets another connection's lock
        // waits up to 5000 ms before it fails.
        database_ =
            std::make_unique<SQLite::Database>(file_.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, 5000);
        // In WAL mode readers see the last committed state while a write is under way, which lets
        // the reader pool work beside database_. The mode is stored in the file, so the readers
        // needn't set it.
        database_->exec("PRAGMA journal_mode = WAL");
        // NORMAL keeps every committed transaction through a crash of the process; only a power
        // cut may take the last ones, which is the price of one fsync per checkpoint.
        database_->exec("PRAGMA synchronous = NORMAL");
        // SQLite leaves foreign keys unchecked by default and the setting belongs to the
        // connection, not the file. It has no effect inside a transaction, so it must come before
        // Migrate opens one.
        database_->exec("PRAGMA foreign_keys = ON");
        Migrate(*database_, file_);
        return 0;
    });
}

// Defined here, where SQLite::Database is a complete type, as unique_ptr needs in order to delete
// it.
SqliteStorage::~SqliteStorage() = default;

// A read-only connection borrowed for one call.
class SqliteStorage::Reader {
public:
    explicit Reader(SqliteStorage& owner) : owner_(owner), database_(owner.TakeReader()) {}
    // Gives the connection back even when the call throws. Callers create the Reader outside the
    // guarded lambda and their statements inside it, so the statements are finalized by now and no
    // open read goes back to the pool.
    ~Reader() { owner_.GiveReader(std::move(database_)); }
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    SQLite::Database& operator*() { return *database_; }

private:
    // The Reader refers back to its storage, so it must not outlive it.
    SqliteStorage& owner_;
    std::unique_ptr<SQLite::Database> database_;
};

// Hands out the most recently returned connection, or opens one when none is idle. The pool
// therefore grows to the largest number of reads that ran at once, and has no upper limit of its
// own.
std::unique_ptr<SQLite::Database> SqliteStorage::TakeReader() {
    {
        std::lock_guard lock(readersTurn_);
        if (!readers_.empty()) {
            auto reader = std::move(readers_.back());
            readers_.pop_back();
            return reader;
        }
    }
    // Opened after readersTurn_ is released, so a slow open doesn't hold up threads that could
    // take or return an idle connection.
    return Guarded(file_, [&] {
        return std::make_unique<SQLite::Database>(file_.string(), SQLite::OPEN_READONLY, 5000);
    });
}

void SqliteStorage::GiveReader(std::unique_ptr<SQLite::Database> reader) {
    std::lock_guard lock(readersTurn_);
    readers_.push_back(std::move(reader));
}

std::optional<Player> SqliteStorage::LogIn(const std::string& title, const std::string& customId, bool create,
                                           const std::string& newId, bool& created) {
    std::lock_guard lock(turn_);
    return Guarded(file_, [&]() -> std::optional<Player> {
        // Set before any lookup, so that each early return, and a failure further down, leaves it
        // false.
        created = false;
        SQLite::Transaction transaction(*database_);
        SQLite::Statement find(*database_, std::string(sql::FindPlayerByCustomId));
        find.bind(1, title);
        find.bind(2, customId);
        // Leaving here or at the next check ends the transaction without a commit, which loses
        // nothing because only a select has run.
        if (find.executeStep()) {
            return ReadPlayer(find);
        }
        if (!create) {
            return std::nullopt;
        }
        SQLite::Statement insert(*database_, std::string(sql::InsertPlayer));
        insert.bind(1, newId);
        insert.bind(2, title);
        insert.bind(3, customId);
        insert.bind(4, static_cast<std::int64_t>(NowMs()));
        insert.exec();
        // A statement that has run to its end must be reset before it can step again. The reset
        // keeps the bound title and custom id, so the same lookup now finds the new row.
        find.reset();
        if (!find.executeStep()) {
            throw StorageUnavailable(file_.string() + ": the new account cannot be read back");
        }
        Player player = ReadPlayer(find);
        // An unfinished select would hold its read lock past the commit. The reset drops the
        // current row, so it has to follow ReadPlayer.
        find.reset();
        transaction.commit();
        // Compares ids rather than assuming the insert made the row: if the custom id turns out to
        // belong to a player with another id, the login counts as one to an existing account. Set
        // after the commit, so a failed commit doesn't report a new account.
        created = player.Id == newId;
        return player;
    });
}

void SqliteStorage::SaveSession(const std::string& ticketHash, const std::string& playerId, std::int64_t expiresAt,
                                std::int64_t now) {
    std::lock_guard lock(turn_);
    Guarded(file_, [&] {
        // The cleanup and the insert stand or fall together: if the new session can't be stored,
        // the removed ones are back as well.
        SQLite::Transaction transaction(*database_);
        SQLite::Statement forget(*database_, std::string(sql::ForgetExpiredSessions));
        forget.bind(1, playerId);
        forget.bind(2, static_cast<std::int64_t>(now));
        forget.exec();
        SQLite::Statement insert(*database_, std::string(sql::InsertSession));
        insert.bind(1, ticketHash);
        insert.bind(2, playerId);
        insert.bind(3, static_cast<std::int64_t>(expiresAt));
        insert.exec();
        transaction.commit();
        return 0;
    });
}

// The query gets the time as well as the hash, and having no matching row is the one case that
// gives nullopt, so the caller can't tell why a ticket didn't match.
std::optional<std::string> SqliteStorage::FindSession(const std::string& ticketHash, std::int64_t now) {
    Reader reader(*this);
    return Guarded(file_, [&]() -> std::optional<std::string> {
        SQLite::Statement find(*reader, std::string(sql::FindSession));
        find.bind(1, ticketHash);
        find.bind(2, static_cast<std::int64_t>(now));
        if (!find.executeStep()) {
            return std::nullopt;
        }
        return find.getColumn(0).getString();
    });
}

// Handles its exceptions itself instead of using Guarded, because a name that is already in use is
// an ordinary answer here and not a storage failure.
NameChange SqliteStorage::SetDisplayName(const std::string& playerId, const std::string& name) {
    std::lock_guard lock(turn_);
    try {
        SQLite::Statement update(*database_, std::string(sql::SetDisplayName));
        update.bind(1, name);
        update.bind(2, playerId);
        update.exec();
        return NameChange::Done;
    } catch (const SQLite::Exception& error) {
        // The plain error code is the same for every kind of constraint; only the extended one
        // tells a duplicate value from, say, a broken foreign key, which must still be reported as
        // a failure.
        if (error.getExtendedErrorCode() == SQLITE_CONSTRAINT_UNIQUE) {
            return NameChange::Taken;
        }
        throw StorageUnavailable(file_.string() + ": " + error.what());
    }
}

void SqliteStorage::SetStatistic(const std::string& playerId, const std::string& statistic, std::int32_t value,
                                 std::int64_t now) {
    std::lock_guard lock(turn_);
    // A single statement is its own transaction in SQLite, so no explicit one is needed.
    Guarded(file_, [&] {
        SQLite::Statement upsert(*database_, std::string(sql::SetStatistic));
        upsert.bind(1, playerId);
        upsert.bind(2, statistic);
        upsert.bind(3, value);
        upsert.bind(4, static_cast<std::int64_t>(now));
        upsert.exec();
        return 0;
    });
}

std::optional<Player> SqliteStorage::Profile(const std::string& playerId) {
    Reader reader(*this);
    return Guarded(file_, [&]() -> std::optional<Player> {
        SQLite::Statement find(*reader, std::string(sql::FindPlayer));
        find.bind(1, playerId);
        if (!find.executeStep()) {
            return std::nullopt;
        }
        return ReadPlayer(find);
    });
}

std::vector<LeaderboardEntry> SqliteStorage::Leaderboard(const std::string& title, const std::string& statistic,
                                                         std::int64_t start, int count) {
    Reader reader(*this);
    return Guarded(file_, [&] {
        SQLite::Statement page(*reader, std::string(sql::LeaderboardPage));
        page.bind(1, title);
        page.bind(2, statistic);
        // The statement takes the count before the start, the reverse of this method's parameters.
        page.bind(3, count);
        page.bind(4, static_cast<std::int64_t>(start));
        std::vector<LeaderboardEntry> entries;
        while (page.executeStep()) {
            // The position isn't read from the database but counted from the rows so far: with
            // start 20 the first row gets 20 and the third 22. This holds only while each row of
            // the page is added, so don't skip rows here.
            entries.push_back({page.getColumn(0).isNull() ? "" : page.getColumn(0).getString(),
                               start + static_cast<std::int64_t>(entries.size()), page.getColumn(1).getInt(),
                               page.getColumn(2).getString()});
        }
        return entries;
    });
}

void SqliteStorage::AddGeneratedPlayers(const std::string& title, const std::vector<GeneratedPlayer>& players,
                                        std::int64_t now) {
    std::lock_guard lock(turn_);
    Guarded(file_, [&] {
        // One transaction covers the whole list, so a failure at any player leaves none of them
        // stored, and the file is committed once rather than once per row.
        SQLite::Transaction transaction(*database_);
        SQLite::Statement insert(*database_, std::string(sql::InsertNamedPlayer));
        SQLite::Statement statistic(*database_, std::string(sql::SetStatistic));
        for (const GeneratedPlayer& player : players) {
            insert.bind(1, player.Id);
            insert.bind(2, title);
            insert.bind(3, player.CustomId);
            insert.bind(4, player.DisplayName);
            insert.bind(5, static_cast<std::int64_t>(now));
            insert.exec();
            // Both statements are prepared once and reused; without the reset the next round could
            // neither bind new values nor run.
            insert.reset();
            for (const auto& [name, value] : player.Statistics) {
                statistic.bind(1, player.Id);
                statistic.bind(2, name);
                statistic.bind(3, value);
                statistic.bind(4, static_cast<std::int64_t>(now));
                statistic.exec();
                statistic.reset();
            }
        }
        transaction.commit();
        return 0;
    });
}

bool SqliteStorage::AddEventBatch(const EventBatch& batch, std::int64_t now) {
    std::lock_guard lock(turn_);
    return Guarded(file_, [&] {
        SQLite::Transaction transaction(*database_);
        SQLite::Statement claim(*database_, std::string(sql::InsertEventBatch));
        claim.bind(1, batch.Kind);
        claim.bind(2, batch.Id);
        claim.bind(3, batch.DeviceId);
        claim.bind(4, static_cast<std::int64_t>(batch.Events.size()));
        claim.bind(5, static_cast<std::int64_t>(now));
        // The batch row is inserted before its events and exec returns the number of rows changed.
        // Zero means the batch is already there, so sending it again adds no second copy of its
        // events.
        if (claim.exec() == 0) {
            return false; // stored before; the transaction rolls back having written nothing
        }
        SQLite::Statement insert(*database_, std::string(sql::InsertEvent));
        for (std::size_t seq = 0; seq < batch.Events.size(); ++seq) {
            const ReportedEvent& event = batch.Events[seq];
            insert.bind(1, batch.Kind);
            insert.bind(2, batch.DeviceId);
            insert.bind(3, static_cast<std::int64_t>(event.At));
            insert.bind(4, batch.Id);
            // The index within the batch is stored with each event, so two events with the same
            // name and time still differ: three events get 0, 1 and 2.
            insert.bind(5, static_cast<std::int64_t>(seq));
            insert.bind(6, event.Name);
            insert.bind(7, event.Parameters);
            insert.bind(8, static_cast<std::int64_t>(now));
            insert.exec();
            insert.reset();
        }
        transaction.commit();
        return true;
    });
}

std::vector<ReportedEvent> SqliteStorage::DeviceEvents(const std::string& kind, const std::string& deviceId) {
    Reader reader(*this);
    return Guarded(file_, [&] {
        SQLite::Statement query(*reader, std::string(sql::DeviceEvents));
        query.bind(1, kind);
        query.bind(2, deviceId);
        std::vector<ReportedEvent> events;
        while (query.executeStep()) {
            events.push_back(
                {query.getColumn(0).getInt64(), query.getColumn(1).getString(), query.getColumn(2).getString()});
        }
        return events;
    });
}

int SqliteStorage::AddRemoteConfig(const std::string& values, int cacheSeconds, int restoredFrom, std::int64_t now) {
    std::lock_guard lock(turn_);
    return Guarded(file_, [&] {
        SQLite::Statement insert(*database_, std::string(sql::InsertRemoteConfig));
        insert.bind(1, values);
        insert.bind(2, cacheSeconds);
        insert.bind(3, static_cast<std::int64_t>(now));
        insert.bind(4, restoredFrom);
        // The insert hands back a row with the version the database chose, so it is stepped like a
        // query and not run with exec.
        if (!insert.executeStep()) {
            throw StorageUnavailable(file_.string() + ": the new remote configuration has no version");
        }
        const int version = insert.getColumn(0).getInt();
        // Steps the insert to its end, which is when SQLite commits it. A commit that fails then
        // throws here, before the version is returned as stored.
        while (insert.executeStep()) {
        }
        return version;
    });
}

std::vector<RemoteConfigVersion> SqliteStorage::RemoteConfigHistory(int count) {
    Reader reader(*this);
    return Guarded(file_, [&] {
        SQLite::Statement query(*reader, std::string(sql::RemoteConfigHistory));
        query.bind(1, count);
        std::vector<RemoteConfigVersion> versions;
        while (query.executeStep()) {
            versions.push_back(ReadRemoteConfig(query));
        }
        return versions;
    });
}

std::optional<RemoteConfigVersion> SqliteStorage::RemoteConfigAt(int version) {
    Reader reader(*this);
    return Guarded(file_, [&]() -> std::optional<RemoteConfigVersion> {
        SQLite::Statement query(*reader, std::string(sql::RemoteConfigAt));
        query.bind(1, version);
        if (!query.executeStep()) {
            return std::nullopt;
        }
        return ReadRemoteConfig(query);
    });
}

TallyRows SqliteStorage::Count(Tally tally, std::int64_t from, std::int64_t to) {
    Reader reader(*this);
    return Guarded(file_, [&] {
        // Each tally has its own SQL and may have its own number of columns, so the rows below are
        // read generically, with the width taken from the statement.
        SQLite::Statement query(*reader, std::string(sql::TallyStatement(tally, false)));
        query.bind(1, static_cast<std::int64_t>(from));
        query.bind(2, static_cast<std::int64_t>(to));
        TallyRows rows;
        while (query.executeStep()) {
            std::vector<std::string>& row = rows.emplace_back();
            for (int column = 0; column < query.getColumnCount(); ++column) {
                const SQLite::Column cell = query.getColumn(column);
                // Every cell becomes text, so a count of 42 arrives as "42". A NULL still adds an
                // empty string, which keeps the later cells in their columns.
                row.push_back(cell.isNull() ? "" : cell.getString());
            }
        }
        return rows;
    });
}

std::vector<ModeratedEntry> SqliteStorage::ModeratedBoard(const std::string& title, const std::string& statistic,
                                                          std::int64_t start, int count) {
    Reader reader(*this);
    return Guarded(file_, [&] {
        SQLite::Statement page(*reader, std::string(sql::ModeratedBoardPage));
        page.bind(1, title);
        page.bind(2, statistic);
        page.bind(3, count);
        page.bind(4, static_cast<std::int64_t>(start));
        std::vector<ModeratedEntry> entries;
        while (page.executeStep()) {
            // Positions are counted from start as in Leaderboard. The fourth column is the hidden
            // flag, kept as an integer, where anything but 0 means hidden.
            entries.push_back({page.getColumn(0).isNull() ? "" : page.getColumn(0).getString(),
                               start + static_cast<std::int64_t>(entries.size()), page.getColumn(1).getInt(),
                               page.getColumn(2).getString(), page.getColumn(3).getInt() != 0});
        }
        return entries;
    });
}

bool SqliteStorage::SetHidden(const std::string& playerId, bool hidden) {
    std::lock_guard lock(turn_);
    return Guarded(file_, [&] {
        SQLite::Statement update(*database_, std::string(sql::SetHidden));
        update.bind(1, hidden ? 1 : 0);
        update.bind(2, playerId);
        // False tells the caller that the update touched no row, as with an unknown player id.
        return update.exec() > 0;
    });
}

// Runs a real query on the writing connection, so it waits for a write in progress to finish. A
// database error becomes an unhealthy answer with its message and version 0 instead of an
// exception.
StorageHealth SqliteStorage::Health() {
    std::lock_guard lock(turn_);
    try {
        return StorageHealth{true, "sqlite", "ok", SchemaVersion(*database_)};
    } catch (const SQLite::Exception& error) {
        return StorageHealth{false, "sqlite", error.what(), 0};
    }
}

} // namespace brimvale::server
