#pragma once

#include <string_view>

// The statements both storages run. Parameters are written $1, $2, ... in the order they first
// appear: PostgreSQL reads them by number, SQLite numbers them by first appearance (a repeated
// $1 is the same parameter), so one text serves both. Values are always bound, never spliced.
namespace brimvale::server::sql {

inline constexpr std::string_view FindPlayerByCustomId =
    "SELECT id, display_name FROM players WHERE title = $1 AND custom_id = $2";
// Two logins of a new custom id racing (two server processes): one insert wins, the other does
// nothing and reads the winner's account.
inline constexpr std::string_view InsertPlayer =
    "INSERT INTO players (id, title, custom_id, created_at) VALUES ($1, $2, $3, $4) "
    "ON CONFLICT (title, custom_id) DO NOTHING";
inline constexpr std::string_view InsertNamedPlayer =
    "INSERT INTO players (id, title, custom_id, display_name, created_at) VALUES ($1, $2, $3, $4, $5)";
inline constexpr std::string_view FindPlayer = "SELECT id, display_name FROM players WHERE id = $1";
inline constexpr std::string_view SetDisplayName = "UPDATE players SET display_name = $1 WHERE id = $2";

inline constexpr std::string_view ForgetExpiredSessions =
    "DELETE FROM sessions WHERE player_id = $1 AND expires_at <= $2";
inline constexpr std::string_view InsertSession =
    "INSERT INTO sessions (ticket_hash, player_id, expires_at) VALUES ($1, $2, $3)";
inline constexpr std::string_view FindSession =
    "SELECT player_id FROM sessions WHERE ticket_hash = $1 AND expires_at > $2";

// A value's time only moves when the value changes: posting the same level again keeps the
// player's place among equal values.
inline constexpr std::string_view SetStatistic =
    "INSERT INTO statistics (player_id, title, name, value, reached_at) "
    "SELECT $1, title, $2, $3, $4 FROM players WHERE id = $1 "
    "ON CONFLICT (player_id, name) DO UPDATE SET value = excluded.value, "
    "reached_at = CASE WHEN statistics.value = excluded.value THEN statistics.reached_at "
    "ELSE excluded.reached_at END";

// Highest value first; equal values by who reached the value first, then by player id. The
// page is cut from the rank index alone before the names are joined, so a deep start skips
// index entries, not player rows.
inline constexpr std::string_view LeaderboardPage =
    "SELECT p.display_name, s.value, s.player_id FROM "
    "(SELECT player_id, value, reached_at FROM statistics WHERE title = $1 AND name = $2 "
    "ORDER BY value DESC, reached_at ASC, player_id ASC LIMIT $3 OFFSET $4) s "
    "JOIN players p ON p.id = s.player_id "
    "ORDER BY s.value DESC, s.reached_at ASC, s.player_id ASC";

// A repeated batch inserts no row here, and its events are then not inserted either.
inline constexpr std::string_view InsertEventBatch =
    "INSERT INTO event_batches (kind, batch_id, device_id, event_count, received_at) VALUES ($1, $2, $3, $4, $5) "
    "ON CONFLICT (kind, batch_id) DO NOTHING";
inline constexpr std::string_view InsertEvent =
    "INSERT INTO events (kind, device_id, happened_at, batch_id, seq, name, parameters, received_at) "
    "VALUES ($1, $2, $3, $4, $5, $6, $7, $8)";
inline constexpr std::string_view DeviceEvents =
    "SELECT happened_at, name, parameters FROM events WHERE kind = $1 AND device_id = $2 "
    "ORDER BY happened_at, received_at, batch_id, seq";

inline constexpr std::string_view InsertRemoteConfig =
    "INSERT INTO remote_config_versions (version, config_values, cache_seconds, created_at, restored_from) "
    "SELECT COALESCE(MAX(version), 0) + 1, $1, $2, $3, $4 FROM remote_config_versions RETURNING version";
inline constexpr std::string_view RemoteConfigHistory =
    "SELECT version, config_values, cache_seconds, created_at, restored_from FROM remote_config_versions "
    "ORDER BY version DESC LIMIT $1";
inline constexpr std::string_view RemoteConfigAt =
    "SELECT version, config_values, cache_seconds, created_at, restored_from FROM remote_config_versions "
    "WHERE version = $1";

} // namespace brimvale::server::sql
