#pragma once

#include <string_view>

#include "storage/Storage.h"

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
    "AND player_id NOT IN (SELECT id FROM players WHERE hidden = 1) "
    "ORDER BY value DESC, reached_at ASC, player_id ASC LIMIT $3 OFFSET $4) s "
    "JOIN players p ON p.id = s.player_id "
    "ORDER BY s.value DESC, s.reached_at ASC, s.player_id ASC";
// The same page for an operator: hidden players stay in, marked, so they can be shown again.
inline constexpr std::string_view ModeratedBoardPage =
    "SELECT p.display_name, s.value, s.player_id, p.hidden FROM "
    "(SELECT player_id, value, reached_at FROM statistics WHERE title = $1 AND name = $2 "
    "ORDER BY value DESC, reached_at ASC, player_id ASC LIMIT $3 OFFSET $4) s "
    "JOIN players p ON p.id = s.player_id "
    "ORDER BY s.value DESC, s.reached_at ASC, s.player_id ASC";
inline constexpr std::string_view SetHidden = "UPDATE players SET hidden = $1 WHERE id = $2";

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

// The dashboard's counts (Tally in Storage.h), $1 and $2 the span of event times. Each groups in
// the database, so what comes back is a row per level, day or name, not per event. Days are
// whole days since the epoch (UTC).
inline constexpr std::string_view TallyLevelEvents =
    "SELECT name, parameters, COUNT(*), COUNT(DISTINCT device_id) FROM events "
    "WHERE kind = 'analytics' AND name IN ('LEVEL_STARTED', 'LEVEL_COMPLETED', 'LEVEL_FAILED') "
    "AND happened_at >= $1 AND happened_at < $2 GROUP BY name, parameters";
// A skip names no level: it belongs to the level its device started last before it.
inline constexpr std::string_view TallyLevelSkips =
    "SELECT (SELECT l.parameters FROM events l WHERE l.device_id = s.device_id AND l.kind = 'analytics' "
    "AND l.happened_at <= s.happened_at AND l.name = 'LEVEL_STARTED' ORDER BY l.happened_at DESC LIMIT 1) AS level, "
    "COUNT(*) FROM events s WHERE s.kind = 'analytics' AND s.name = 'SKIP_LEVEL' "
    "AND s.happened_at >= $1 AND s.happened_at < $2 GROUP BY level";
// Where players stop: the level each device started last (a device's times never repeat).
inline constexpr std::string_view TallyLevelStops =
    "SELECT e.parameters, COUNT(*) FROM events e JOIN "
    "(SELECT device_id, MAX(happened_at) AS last_at FROM events WHERE kind = 'analytics' AND name = 'LEVEL_STARTED' "
    "AND happened_at >= $1 AND happened_at < $2 GROUP BY device_id) l "
    "ON e.device_id = l.device_id AND e.happened_at = l.last_at "
    "WHERE e.kind = 'analytics' AND e.name = 'LEVEL_STARTED' GROUP BY e.parameters";
// A device's install day is the day of its first event ever; it is back on day n when it
// reported anything n days later.
inline constexpr std::string_view TallyRetention =
    "WITH firsts AS (SELECT device_id, MIN(happened_at) / 86400000 AS day FROM events "
    "WHERE kind = 'analytics' GROUP BY device_id), "
    "days AS (SELECT DISTINCT device_id, happened_at / 86400000 AS day FROM events WHERE kind = 'analytics') "
    "SELECT f.day, COUNT(*), COUNT(d1.device_id), COUNT(d7.device_id) FROM firsts f "
    "LEFT JOIN days d1 ON d1.device_id = f.device_id AND d1.day = f.day + 1 "
    "LEFT JOIN days d7 ON d7.device_id = f.device_id AND d7.day = f.day + 7 "
    "WHERE f.day * 86400000 >= $1 AND f.day * 86400000 < $2 GROUP BY f.day ORDER BY f.day";
inline constexpr std::string_view TallyNamesByDay =
    "SELECT happened_at / 86400000 AS day, name, COUNT(*) FROM events WHERE kind = 'analytics' "
    "AND happened_at >= $1 AND happened_at < $2 GROUP BY day, name ORDER BY day, name";
// The game sends "paid_ad_impression" with valuemicros first and currency second; the JSON
// readers differ between the two databases.
inline constexpr std::string_view TallyRevenueByDaySqlite =
    "SELECT happened_at / 86400000 AS day, json_extract(parameters, '$[1][1]') AS currency, "
    "SUM(json_extract(parameters, '$[0][1]')), COUNT(*) FROM events WHERE kind = 'analytics' "
    "AND name = 'paid_ad_impression' AND happened_at >= $1 AND happened_at < $2 "
    "GROUP BY day, currency ORDER BY day, currency";
inline constexpr std::string_view TallyRevenueByDayPostgres =
    "SELECT happened_at / 86400000 AS day, parameters::json -> 1 ->> 1 AS currency, "
    "SUM((parameters::json -> 0 ->> 1)::bigint), COUNT(*) FROM events WHERE kind = 'analytics' "
    "AND name = 'paid_ad_impression' AND happened_at >= $1 AND happened_at < $2 "
    "GROUP BY day, currency ORDER BY day, currency";

inline constexpr std::string_view TallyStatement(Tally tally, bool postgres) {
    switch (tally) {
    case Tally::LevelEvents:
        return TallyLevelEvents;
    case Tally::LevelSkips:
        return TallyLevelSkips;
    case Tally::LevelStops:
        return TallyLevelStops;
    case Tally::Retention:
        return TallyRetention;
    case Tally::NamesByDay:
        return TallyNamesByDay;
    case Tally::RevenueByDay:
        return postgres ? TallyRevenueByDayPostgres : TallyRevenueByDaySqlite;
    }
    return {};
}

} // namespace brimvale::server::sql
