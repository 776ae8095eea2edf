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

constexpr std::array<Migration, 1> Steps{{
    {1, "accounts, sessions and statistics", Accounts},
}};

} // namespace

std::span<const Migration> Migrations() {
    return Steps;
}

int LatestSchemaVersion() {
    return Steps.back().Version;
}

} // namespace brimvale::server
