/*
 * Compares what the server acknowledged during a storm with what it kept. Scores are read back
 * over HTTP, so CheckScores needs a running server; events come straight from the storage. Both
 * walk the acknowledged records, add each mismatch to the fault list and return counts. Something
 * stored but never acknowledged is no fault, since its answer may have been lost.
 */
#include "Checks.h"

#include <algorithm>
#include <set>

#include <nlohmann/json.hpp>

#include "http/HttpLib.h"

namespace brimvale::serverstorm {

namespace {

using nlohmann::json;

// Must not be larger than the page the server sends, or a full first page would look like the last
// one and later players would count as lost.
constexpr int Page = 100;

std::optional<json> Ask(httplib::Client& client, const std::string& path, const json& body, const std::string& ticket,
                        Faults& found) {
    httplib::Headers headers;
    if (!ticket.empty()) {
        headers.emplace("Authorization", "Bearer " + ticket);
    }
    const auto result = client.Post(path.c_str(), headers, body.dump(), "application/json");
    // Any answer but 200, or none, is recorded here, so callers can return without adding a fault
    // of their own.
    if (!result || result->status != 200) {
        found.Add("check: " + path + " answered " + (result ? std::to_string(result->status) + " " + result->body : "nothing"));
        return std::nullopt;
    }
    // With exceptions off, a body that is not JSON gives a discarded value instead of throwing;
    // for the login, contains() is then false.
    return json::parse(result->body, nullptr, false);
}

} // namespace

ScoreCheck CheckScores(int port, const std::string& title, const std::string& run,
                       const std::map<std::string, std::map<std::string, std::int32_t>>& acknowledged, Faults& found) {
    ScoreCheck check;
    httplib::Client client("127.0.0.1", port);
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    client.set_read_timeout(std::chrono::seconds(15));
    const auto login = Ask(client, "/v1/login",
                           {{"titleId", title}, {"customId", "storm-" + run + "-checker"}, {"createAccount", true}}, "",
                           found);
    if (!login || !login->contains("sessionTicket")) {
        return check;
    }
    const std::string ticket = (*login)["sessionTicket"];
    check.CheckerId = login->value("playerId", "");
    std::set<std::string> tables;
    for (const auto& [player, values] : acknowledged) {
        for (const auto& [table, value] : values) {
            tables.insert(table);
        }
    }
    for (const std::string& table : tables) {
        std::map<std::string, std::int32_t> stored;
        // A page that is not full ends the table: 250 places take pages of 100, 100 and 50, while
        // 200 places need a third, empty page.
        for (int start = 0;; start += Page) {
            const auto page = Ask(client, "/v1/leaderboard", {{"statistic", table}, {"startPosition", start}}, ticket, found);
            if (!page || !(*page)["entries"].is_array()) {
                return check;
            }
            for (const json& entry : (*page)["entries"]) {
                stored[entry.value("playerId", "")] = entry.value("value", 0);
            }
            if ((*page)["entries"].size() < static_cast<std::size_t>(Page)) {
                break;
            }
        }
        for (const auto& [player, values] : acknowledged) {
            const auto value = values.find(table);
            if (value == values.end()) {
                continue;
            }
            ++check.Checked;
            const auto place = stored.find(player);
            // The end() test comes first because there is no value to read there. With 7
            // acknowledged, a stored 9 passes as a later post, and a stored 6 is lost.
            if (place == stored.end() || place->second < value->second) {
                ++check.Lost;
                found.Add("player " + player + " on " + table + ": acknowledged " + std::to_string(value->second) +
                          ", stored " + (place == stored.end() ? "nothing" : std::to_string(place->second)));
            }
        }
    }
    return check;
}

EventCheck CheckEvents(server::Storage& storage, const std::map<std::string, std::vector<std::int64_t>>& acknowledged,
                       Faults& found) {
    EventCheck check;
    for (const auto& [device, ats] : acknowledged) {
        // A multiset keeps equal times, so count() gives the number of copies. This relies on each
        // event of a device having its own time: acknowledged 5 and 6 against stored 5 and 5 gives
        // one stored twice and one lost.
        std::multiset<std::int64_t> stored;
        for (const server::ReportedEvent& event : storage.DeviceEvents("analytics", device)) {
            stored.insert(event.At);
        }
        check.Acknowledged += static_cast<std::int64_t>(ats.size());
        for (const std::int64_t at : ats) {
            const std::size_t copies = stored.count(at);
            if (copies == 0) {
                ++check.Lost;
                found.Add("device " + device + ": the acknowledged event at " + std::to_string(at) + " is not stored");
            } else if (copies > 1) {
                ++check.StoredTwice;
                found.Add("device " + device + ": the event at " + std::to_string(at) + " is stored " +
                          std::to_string(copies) + " times");
            }
        }
    }
    return check;
}

} // namespace brimvale::serverstorm
