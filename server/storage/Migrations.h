#pragma once

#include <span>
#include <string_view>

namespace brimvale::server {

// One step of the schema. Steps are applied in order, each once, at start; the version reached
// is kept in the table schema_migrations. A released step is never edited: a change of the
// schema is a new step at the end. The SQL is plain enough for both SQLite and PostgreSQL,
// except where a step needs PostgreSQL's own forms (partitions): then it has a text of its own.
struct Migration {
    int Version;
    std::string_view Description;
    std::string_view Sql;
    std::string_view PostgresSql = {}; // empty: Sql serves both

    std::string_view ForPostgres() const { return PostgresSql.empty() ? Sql : PostgresSql; }
};

std::span<const Migration> Migrations();
int LatestSchemaVersion();

inline constexpr std::string_view CreateMigrationsTable =
    "CREATE TABLE IF NOT EXISTS schema_migrations (version INTEGER PRIMARY KEY, applied_at BIGINT NOT NULL)";

} // namespace brimvale::server
