/*
 * Builds the picture of the player store that the ledger works from: stored rows supply keys and
 * value kinds, the running game supplies the values. Both report functions go through Ask, which
 * drops a key the game calls absent.
 */
#include "Snapshot.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace brimvale::killstorm {

using nlohmann::json;

Snapshot StoredRows(const std::filesystem::path& storeFile)
{
    Snapshot rows;
    // A store not yet created counts as empty; a read-only open would throw instead of creating
    // it.
    if (!std::filesystem::exists(storeFile)) {
        return rows;
    }
    SQLite::Database database(storeFile, SQLite::OPEN_READONLY, 1000);
    SQLite::Statement select(database, "SELECT name, value FROM entries");
    while (select.executeStep()) {
        const SQLite::Column value = select.getColumn(1);
        rows[select.getColumn(0).getString()] = value.isText() ? json(value.getString()) : json(value.getInt64());
    }
    return rows;
}

namespace {

void Ask(Session& game, const std::string& key, const json& kind, Snapshot& snapshot)
{
    const json answer = game.Send({{"cmd", "get"}, {"key", key}, {"type", kind.is_string() ? "string" : "int"}});
    if (answer.value("present", false)) {
        snapshot[key] = answer.at("value");
    } else {
        snapshot.erase(key);
    }
}

} // namespace

Snapshot Report(Session& game, const Snapshot& rows, const Snapshot& previous)
{
    Snapshot asked = rows;
    // insert keeps entries already there, so for a key in both maps the row's kind decides the
    // type asked for.
    asked.insert(previous.begin(), previous.end());
    Snapshot snapshot;
    for (const auto& [key, kind] : asked) {
        Ask(game, key, kind, snapshot);
    }
    return snapshot;
}

Snapshot ReportChanges(Session& game, const Snapshot& rows, const Snapshot& previous, const Snapshot& always)
{
    Snapshot snapshot = previous;
    for (const auto& [key, kind] : always) {
        Ask(game, key, kind, snapshot);
    }
    for (const auto& [key, value] : rows) {
        const auto known = previous.find(key);
        // With A=1, B=2 in `previous` and A=1, B=3 in the file, only B is asked about.
        if ((known == previous.end() || known->second != value) && !always.contains(key)) {
            Ask(game, key, value, snapshot);
        }
    }
    // Without this pass a deleted key would keep its old value, copied from `previous`.
    for (const auto& [key, value] : previous) {
        if (!rows.contains(key)) {
            Ask(game, key, value, snapshot);
        }
    }
    return snapshot;
}

} // namespace brimvale::killstorm
