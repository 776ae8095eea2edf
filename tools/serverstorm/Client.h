#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ledger.h"

namespace httplib {
class Client;
}

namespace brimvale::serverstorm {

struct Shared {
    std::string Title;
    std::string Run; // tells this storm's accounts, devices and batches from another's
    Phase* State = nullptr;
    Counts* Tally = nullptr;
    Faults* Found = nullptr;
    Ledger* Acknowledged = nullptr;
};

// One answer as a client sees it: 0 when none came.
struct Reply {
    int Status = 0;
    nlohmann::json Body;
};

struct Unanswered {
    std::string Words;   // the client's error, and after how long
    bool AtOnce = false; // the connection failed as the request was sent
};

// Sends requests to whichever server runs now, telling apart what may happen (no answer across
// a kill, 503 storage_unavailable during a database restart) from what must not (no answer from
// a server left running, any other 5xx or a refusal of a good request).
class Caller {
public:
    explicit Caller(Shared& shared);
    ~Caller();
    // False when the storm is stopping.
    bool Ready(const std::atomic<bool>& stop);
    Reply Post(const std::string& path, const nlohmann::json& body, const std::string& ticket);
    Reply Get(const std::string& path, const std::string& ticket);

private:
    // A POST of `body`, or a GET when there is none.
    Reply Send(const std::string& method, const std::string& path, const nlohmann::json* body, const std::string& ticket);
    Reply Judge(const std::string& what, int generation, bool outage, int status, const std::string& body,
                const Unanswered& failure);

    Shared& shared_;
    int generation_ = -1;
    std::unique_ptr<httplib::Client> client_;
    std::chrono::steady_clock::time_point lastUsed_;
    int sent_ = 0; // requests sent on this connection, the one under way included
};

// One load thread: logs in a few players of its own, posts their scores (rising, on WORLD and
// their country's table), reads leaderboard pages and sends analytics batches from a device of
// its own, sending a batch again under its id until it is answered, as the game's poster does.
class Client {
public:
    Client(Shared& shared, int index, int players, unsigned seed);
    void Run(const std::atomic<bool>& stop);
    // After Run: sends the batch under way until it is answered (or the deadline), so that
    // every batch made is acknowledged.
    void Settle(std::chrono::steady_clock::time_point deadline);
    bool Settled() const { return !pending_; }

private:
    struct Player {
        std::string CustomId;
        std::string Id;
        std::string Ticket;
        std::string Country;
        std::int32_t World = 0;   // the last value sent
        std::int32_t National = 0;
    };
    bool LogIn(Player& player);
    void PostScore(Player& player, const std::string& table, std::int32_t& sent);
    void ReadPage(Player& player);
    void SendBatch();

    Shared& shared_;
    Caller caller_;
    std::vector<Player> players_;
    std::string device_;
    std::string runPrefix_;
    std::int64_t nextAt_ = 0;
    int batches_ = 0;
    std::optional<nlohmann::json> pending_;
    std::vector<std::int64_t> pendingAts_;
    std::mt19937 random_;
};

} // namespace brimvale::serverstorm
