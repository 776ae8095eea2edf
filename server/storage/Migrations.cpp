#include "storage/Migrations.h"

#include <array>

namespace brimvale::server {

namespace {

// Two equal display names may not live in one title; accounts without a name (NULL) do not
// collide. The rank index serves a leaderboard page straight from its order.
constexpr std::string_view Accounts = R"SQL(
CREATE TABLE players (
    id TEXT PRIMARY KEY,
    title TEXT NOT NULL,
    custom_id TEXT NOT NULL,
    display_name TEXT,
    created_at BIGINT NOT NULL,
    UNIQUE (title, custom_id),
    UNIQUE (title, display_name)
);
CREATE TABLE sessions (
    ticket_hash TEXT PRIMARY KEY,
    player_id TEXT NOT NULL REFERENCES players (id),
    expires_at BIGINT NOT NULL
);
CREATE INDEX sessions_by_player ON sessions (player_id, expires_at);
CREATE TABLE statistics (
    player_id TEXT NOT NULL REFERENCES players (id),
    title TEXT NOT NULL,
    name TEXT NOT NULL,
    value INTEGER NOT NULL,
    reached_at BIGINT NOT NULL,
    PRIMARY KEY (player_id, name)
);
CREATE INDEX statistics_by_rank ON statistics (title, name, value DESC, reached_at, player_id);
)SQL";

// A batch is known by its kind and the id its device chose, so one sent again after a lost
// answer is stored once. Events carry the device's time of the event; the rows of one batch
// keep their order by seq.
#define BRIMVALE_EVENT_COLUMNS                                                                                         \
    "kind TEXT NOT NULL, device_id TEXT NOT NULL, happened_at BIGINT NOT NULL, batch_id TEXT NOT NULL, "               \
    "seq INTEGER NOT NULL, name TEXT NOT NULL, parameters TEXT NOT NULL, received_at BIGINT NOT NULL"
#define BRIMVALE_EVENT_INDEXES                                                                                         \
    "CREATE INDEX events_by_time ON events (kind, happened_at);"                                                       \
    "CREATE INDEX events_by_device ON events (device_id, kind, happened_at);"

constexpr std::string_view SqliteEvents = "CREATE TABLE event_batches (kind TEXT NOT NULL, batch_id TEXT NOT NULL, "
                                          "device_id TEXT NOT NULL, event_count INTEGER NOT NULL, "
                                          "received_at BIGINT NOT NULL, PRIMARY KEY (kind, batch_id));"
                                          "CREATE TABLE events (" BRIMVALE_EVENT_COLUMNS ");" BRIMVALE_EVENT_INDEXES;
// A day of events is one partition (events_YYYYMMDD, by the event's UTC day), created by the
// storage when the first event of that day arrives; a day is dropped or archived whole.
constexpr std::string_view PostgresEvents = "CREATE TABLE event_batches (kind TEXT NOT NULL, batch_id TEXT NOT NULL, "
                                            "device_id TEXT NOT NULL, event_count INTEGER NOT NULL, "
                                            "received_at BIGINT NOT NULL, PRIMARY KEY (kind, batch_id));"
                                            "CREATE TABLE events (" BRIMVALE_EVENT_COLUMNS
                                            ") PARTITION BY RANGE (happened_at);" BRIMVALE_EVENT_INDEXES;

#undef BRIMVALE_EVENT_COLUMNS
#undef BRIMVALE_EVENT_INDEXES

// Versions are never changed or deleted: restoring a set saves it again as the newest.
constexpr std::string_view RemoteConfig = R"SQL(
CREATE TABLE remote_config_versions (
    version INTEGER PRIMARY KEY,
    config_values TEXT NOT NULL,
    cache_seconds INTEGER NOT NULL,
    created_at BIGINT NOT NULL,
    restored_from INTEGER NOT NULL
);
)SQL";

// An operator hides an abusive player from the boards without deleting anything; the few hidden
// ones are found through a partial index.
constexpr std::string_view Moderation = R"SQL(
ALTER TABLE players ADD COLUMN hidden INTEGER NOT NULL DEFAULT 0;
CREATE INDEX players_hidden ON players (id) WHERE hidden = 1;
)SQL";

constexpr std::array<Migration, 4> Steps{{
    {1, "accounts, sessions and statistics", Accounts},
    {2, "reported events, by day", SqliteEvents, PostgresEvents},
    {3, "remote configuration versions", RemoteConfig},
    {4, "hidden players", Moderation},
}};

} // namespace

std::span<const Migration> Migrations() {
    return Steps;
}

int LatestSchemaVersion() {
    return Steps.back().Version;
}

} // namespace brimvale::server
