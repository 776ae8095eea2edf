#include "Client.h"

#include <chrono>
#include <cstdio>

#include "http/HttpLib.h"

namespace brimvale::serverstorm {

namespace {

using nlohmann::json;

constexpr const char* Countries[] = {"US", "VN", "FR", "DE", "BR", "JP"};
constexpr const char* EventNames[] = {"LEVEL_STARTED", "LEVEL_COMPLETED", "LEVEL_FAILED"};
constexpr int EventsPerBatch = 5;

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// What became of a request without an answer, and after how long.
Unanswered Failure(httplib::Error error, std::chrono::steady_clock::time_point begun) {
    const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - begun);
    return {httplib::to_string(error) + " after " + std::to_string(waited.count()) + " ms",
            error == httplib::Error::Read && waited < std::chrono::milliseconds(20)};
}

} // namespace

Caller::Caller(Shared& shared) : shared_(shared) {}

Caller::~Caller() = default;

bool Caller::Ready(const std::atomic<bool>& stop) {
    int generation = 0;
    int port = 0;
    if (!shared_.State->WaitUp(stop, generation, port)) {
        return false;
    }
    // A connection left idle is not sent on again: the server closes one idle for its keep-alive
    // time (5 s), and a request sent as it does gets no answer, as HTTP allows.
    const auto now = std::chrono::steady_clock::now();
    if (generation != generation_ || !client_ || now - lastUsed_ > std::chrono::seconds(1)) {
        client_ = std::make_unique<httplib::Client>("127.0.0.1", port);
        client_->set_keep_alive(true);
        // The request's header and body go out in two writes; without this the body waits for
        // the server's delayed acknowledgement.
        client_->set_tcp_nodelay(true);
        client_->set_connection_timeout(std::chrono::seconds(3));
        // Longer than any answer may take: a read that waits this long is a server that hangs.
        client_->set_read_timeout(std::chrono::seconds(15));
        client_->set_write_timeout(std::chrono::seconds(5));
        generation_ = generation;
        sent_ = 0;
    }
    lastUsed_ = now;
    return true;
}

Reply Caller::Judge(const std::string& what, int generation, bool outage, int status, const std::string& body,
                    const Unanswered& failure) {
    shared_.Tally->Requests.fetch_add(1);
    // The request began on another server than this client's, while none ran, or a kill came
    // before its answer.
    const bool killed = generation != generation_ || generation % 2 != 0 || shared_.State->Generation() != generation;
    const bool inOutage = outage || shared_.State->Outage.load();
    Reply reply{status, nullptr};
    if (status == 0) {
        if (killed) {
            shared_.Tally->LostToKills.fetch_add(1);
        } else if (failure.AtOnce) {
            // The connection closed as the request went out, before the server could have read
            // it: HTTP lets a server close a kept-alive connection between requests, and a client
            // sends such a request again. Counted, and a fault only when it is more than rare
            // (see Storm's report); a server that hangs or ends fails the other ways.
            shared_.Tally->ClosedAtOnce.fetch_add(1);
        } else {
            shared_.Found->Add(what + ": no answer from a running server (" + failure.Words + ", request " +
                               std::to_string(sent_) + " on its connection)" +
                               (inOutage ? " during a database restart" : ""));
        }
        client_.reset();
        return reply;
    }
    reply.Body = json::parse(body, nullptr, false);
    const bool error503 = status == 503 && reply.Body.is_object() &&
                          reply.Body.value("/error/code"_json_pointer, std::string()) == "storage_unavailable" &&
                          !reply.Body.value("/error/message"_json_pointer, std::string()).empty();
    if (status >= 200 && status < 300 && reply.Body.is_object()) {
        shared_.Tally->Answered2xx.fetch_add(1);
    } else if (error503 && inOutage) {
        shared_.Tally->RefusedInOutage.fetch_add(1);
    } else if (status == 503 && killed) {
        // Answered by a server that was being killed; nothing to judge.
        shared_.Tally->LostToKills.fetch_add(1);
    } else {
        shared_.Found->Add(what + ": answered " + std::to_string(status) + (inOutage ? " during a database restart" : "") +
                           ": " + body.substr(0, 300));
    }
    return reply;
}

Reply Caller::Post(const std::string& path, const json& body, const std::string& ticket) {
    return Send("POST", path, &body, ticket);
}

Reply Caller::Get(const std::string& path, const std::string& ticket) {
    return Send("GET", path, nullptr, ticket);
}

Reply Caller::Send(const std::string& method, const std::string& path, const json* body, const std::string& ticket) {
    const int generation = shared_.State->Generation();
    const bool outage = shared_.State->Outage.load();
    const auto begun = std::chrono::steady_clock::now();
    httplib::Headers headers;
    if (!ticket.empty()) {
        headers.emplace("Authorization", "Bearer " + ticket);
    }
    ++sent_;
    const auto result = body != nullptr ? client_->Post(path.c_str(), headers, body->dump(), "application/json")
                                        : client_->Get(path.c_str(), headers);
    return Judge(method + " " + path, generation, outage, result ? result->status : 0, result ? result->body : "",
                 Failure(result.error(), begun));
}

Client::Client(Shared& shared, int index, int players, unsigned seed)
    : shared_(shared), caller_(shared), random_(seed) {
    runPrefix_ = "storm-" + shared.Run + "-" + std::to_string(index);
    for (int p = 0; p < players; ++p) {
        Player player;
        player.CustomId = runPrefix_ + "-player-" + std::to_string(p);
        player.Country = Countries[(index * players + p) % std::size(Countries)];
        players_.push_back(player);
    }
    device_ = runPrefix_ + "-device";
    // Device times a millisecond apart from a minute ago: each event of the device has a time of
    // its own, so a stored copy tells which event it is.
    nextAt_ = NowMs() - 60'000 + index * 10'000'000LL;
}

bool Client::LogIn(Player& player) {
    const Reply reply = caller_.Post(
        "/v1/login", {{"titleId", shared_.Title}, {"customId", player.CustomId}, {"createAccount", true}}, "");
    if (reply.Status != 200) {
        return false;
    }
    player.Id = reply.Body.value("playerId", "");
    player.Ticket = reply.Body.value("sessionTicket", "");
    return !player.Ticket.empty();
}

void Client::PostScore(Player& player, const std::string& table, std::int32_t& sent) {
    // Rising: a value sent again after a lost answer is never below one acknowledged before.
    ++sent;
    const Reply reply = caller_.Post("/v1/statistic", {{"statistic", table}, {"value", sent}}, player.Ticket);
    if (reply.Status == 200) {
        if (reply.Body.value("value", -1) != sent) {
            shared_.Found->Add("POST /v1/statistic answered another value: " + reply.Body.dump());
        }
        shared_.Acknowledged->Score(player.Id, table, sent);
        shared_.Tally->ScoresAcknowledged.fetch_add(1);
    }
}

void Client::ReadPage(Player& player) {
    const int start = std::uniform_int_distribution<int>(0, 1)(random_) * 100;
    const Reply reply = caller_.Post("/v1/leaderboard", {{"statistic", "WORLD"}, {"startPosition", start}},
                                     player.Ticket);
    if (reply.Status == 200 && !reply.Body["entries"].is_array()) {
        shared_.Found->Add("POST /v1/leaderboard answered without entries: " + reply.Body.dump().substr(0, 300));
    }
}

void Client::SendBatch() {
    if (!pending_) {
        char id[80];
        std::snprintf(id, sizeof id, "%s-batch-%08d", runPrefix_.c_str(), ++batches_);
        json events = json::array();
        pendingAts_.clear();
        for (int e = 0; e < EventsPerBatch; ++e) {
            const std::int64_t at = nextAt_++;
            const int level = static_cast<int>(at % 30);
            events.push_back({{"at", at},
                              {"name", EventNames[at % std::size(EventNames)]},
                              {"parameters", json::array({json::array({"LEVEL_INDEX_NAME",
                                                                       "Level_index-" + std::to_string(level) +
                                                                           "_name-level" + std::to_string(level)})})}});
            pendingAts_.push_back(at);
        }
        pending_ = json{{"batchId", id}, {"deviceId", device_}, {"events", events}};
    }
    const Reply reply = caller_.Post("/v1/analytics", *pending_, "");
    if (reply.Status == 200) {
        if (reply.Body.value("duplicate", false)) {
            shared_.Tally->BatchesSentAgain.fetch_add(1);
        }
        shared_.Acknowledged->Batch(device_, pendingAts_);
        shared_.Tally->BatchesAcknowledged.fetch_add(1);
        shared_.Tally->EventsAcknowledged.fetch_add(static_cast<std::int64_t>(pendingAts_.size()));
        pending_.reset();
    }
}

void Client::Run(const std::atomic<bool>& stop) {
    for (int turn = 0; !stop.load(); ++turn) {
        for (Player& player : players_) {
            if (!caller_.Ready(stop)) {
                return;
            }
            if (player.Ticket.empty()) {
                LogIn(player);
                continue;
            }
            switch (turn % 6) {
            case 0:
            case 3:
                PostScore(player, "WORLD", player.World);
                break;
            case 1:
                PostScore(player, player.Country, player.National);
                break;
            case 2:
                ReadPage(player);
                break;
            case 4:
                SendBatch();
                break;
            default:
                caller_.Get("/v1/profile", player.Ticket);
                break;
            }
        }
    }
}

void Client::Settle(std::chrono::steady_clock::time_point deadline) {
    const std::atomic<bool> going{false};
    while (pending_ && std::chrono::steady_clock::now() < deadline && caller_.Ready(going)) {
        SendBatch();
    }
}

} // namespace brimvale::serverstorm
