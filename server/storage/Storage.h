#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace brimvale::server {

// The storage could not do its work (the database is unreachable, a disk is full): the caller
// answers "try again later" and nothing was half written.
class StorageUnavailable : public std::runtime_error {
public:
    explicit StorageUnavailable(const std::string& message) : std::runtime_error(message) {}
};

struct Player {
    std::string Id;
    std::string DisplayName; // empty until the player chooses one
};

struct LeaderboardEntry {
    std::string DisplayName;
    std::int64_t Position = 0; // 0-based rank
    std::int32_t Value = 0;
    std::string PlayerId;
};

// One made-up player for load tests: an account, its name and its statistics.
struct GeneratedPlayer {
    std::string Id;
    std::string CustomId;
    std::string DisplayName;
    std::vector<std::pair<std::string, std::int32_t>> Statistics;
};

enum class NameChange { Done, Taken };

// One event a device reported: when it happened on the device (ms since the epoch), its name
// (an analytics event's name, an attribution token, or "adRevenue") and its parameters as a
// JSON text, kept as the device sent them.
struct ReportedEvent {
    std::int64_t At = 0;
    std::string Name;
    std::string Parameters;
};

// One post of the game's report poster. `Id` is chosen by the device and sent again with the
// same events when an answer was lost, so a batch is stored once.
struct EventBatch {
    std::string Kind; // "analytics" or "attribution"
    std::string Id;
    std::string DeviceId;
    std::vector<ReportedEvent> Events;
};

// One set of remote configuration values, as JSON text of an object of keys to values. A change
// is a new version; an older set is restored by saving it again as the newest.
struct RemoteConfigVersion {
    int Version = 0;
    std::string Values;
    int CacheSeconds = 0;
    std::int64_t CreatedAt = 0;
    int RestoredFrom = 0; // 0: a change of its own
};

// A leaderboard row as an operator sees it: hidden players too, marked.
struct ModeratedEntry {
    std::string DisplayName;
    std::int64_t Row = 0; // 0-based, hidden players counted
    std::int32_t Value = 0;
    std::string PlayerId;
    bool Hidden = false;
};

// The dashboard's counts over reported events (docs/backend.md, "The dashboard"), each a fixed
// statement over events that happened from `from` to before `to` (ms). Rows come back as texts,
// NULL as "", in the statement's column order.
enum class Tally {
    LevelEvents,  // name, parameters, events, devices: the three level events
    LevelSkips,   // parameters of the level started last before the skip, skips
    LevelStops,   // parameters of each device's last level started, devices
    Retention,    // install day (days since the epoch), devices, back on day 1, back on day 7
    NamesByDay,   // day, event name, events: every analytics event
    RevenueByDay, // day, currency, micros, paid impressions
};
using TallyRows = std::vector<std::vector<std::string>>;

struct StorageHealth {
    bool Ok = false;
    std::string Kind;   // "sqlite" or "postgresql"
    std::string State;  // "ok" or what went wrong
    int SchemaVersion = 0;
};

// Everything the server keeps. Each call is one transaction: it happens completely or not at
// all. Implementations are safe to call from several request threads at once; the PostgreSQL one
// is also safe with several server processes on one database. Times are milliseconds since the
// Unix epoch, passed in so that the server's clock is the only clock.
class Storage {
public:
    virtual ~Storage() = default;

    // The account of `customId` under `title`, created with `newId` when absent and `create` is
    // set. `created` tells whether this call made it.
    virtual std::optional<Player> LogIn(const std::string& title, const std::string& customId, bool create,
                                        const std::string& newId, bool& created) = 0;

    // Also forgets the player's sessions that expired before `now`.
    virtual void SaveSession(const std::string& ticketHash, const std::string& playerId, std::int64_t expiresAt,
                             std::int64_t now) = 0;
    // The player of a session that has not expired at `now`.
    virtual std::optional<std::string> FindSession(const std::string& ticketHash, std::int64_t now) = 0;

    // Refused (Taken) when another account of the same title holds the name.
    virtual NameChange SetDisplayName(const std::string& playerId, const std::string& name) = 0;
    virtual void SetStatistic(const std::string& playerId, const std::string& statistic, std::int32_t value,
                              std::int64_t now) = 0;
    virtual std::optional<Player> Profile(const std::string& playerId) = 0;
    // Entries of `title`'s `statistic` from `start`, at most `count`, best first.
    virtual std::vector<LeaderboardEntry> Leaderboard(const std::string& title, const std::string& statistic,
                                                      std::int64_t start, int count) = 0;

    // For load tests: adds all of them under `title` in one transaction.
    virtual void AddGeneratedPlayers(const std::string& title, const std::vector<GeneratedPlayer>& players,
                                     std::int64_t now) = 0;

    // Stores every event of the batch, or, when a batch of the same kind and id is already
    // stored, nothing: false tells it was a repeat.
    virtual bool AddEventBatch(const EventBatch& batch, std::int64_t now) = 0;
    // A device's events of one kind in the order they happened (then as sent).
    virtual std::vector<ReportedEvent> DeviceEvents(const std::string& kind, const std::string& deviceId) = 0;

    // Saves a new newest version and returns its number.
    virtual int AddRemoteConfig(const std::string& values, int cacheSeconds, int restoredFrom, std::int64_t now) = 0;
    // Newest first, at most `count`.
    virtual std::vector<RemoteConfigVersion> RemoteConfigHistory(int count) = 0;
    virtual std::optional<RemoteConfigVersion> RemoteConfigAt(int version) = 0;

    virtual TallyRows Count(Tally tally, std::int64_t from, std::int64_t to) = 0;
    // `title`'s `statistic` from `start` with hidden players, for moderation.
    virtual std::vector<ModeratedEntry> ModeratedBoard(const std::string& title, const std::string& statistic,
                                                       std::int64_t start, int count) = 0;
    // A hidden player is left out of every leaderboard page. False: no such player.
    virtual bool SetHidden(const std::string& playerId, bool hidden) = 0;

    virtual StorageHealth Health() = 0;
};

} // namespace brimvale::server
