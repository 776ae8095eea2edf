#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace brimvale::serverstorm {

// Where the server stands, as the storm changes it: each kill and each start moves the
// generation on (odd while the server is down), so a client can tell an answer lost to a kill
// from a server that stopped answering; `Outage` is set from a database restart until a request
// succeeds again.
class Phase {
public:
    void Down();
    void Up(int port);
    // Waits until the server is up (or `stop`); the generation and port of that moment.
    bool WaitUp(const std::atomic<bool>& stop, int& generation, int& port);
    int Generation() const { return generation_.load(); }
    std::atomic<bool> Outage{false};
    // A quiet moment: the clients finish the request under way and wait, so the server's
    // connections to the database sit idle; Hold returns once `clients` of them wait.
    void Hold(int clients);
    void Release();

private:
    bool held_ = false;
    int parked_ = 0;
    std::atomic<int> generation_{1};
    std::atomic<int> port_{0};
    std::mutex turn_;
    std::condition_variable changed_;
};

// The figures of a storm; each client adds to them as it goes.
struct Counts {
    std::atomic<std::int64_t> Requests{0};
    std::atomic<std::int64_t> Answered2xx{0};
    std::atomic<std::int64_t> ScoresAcknowledged{0};
    std::atomic<std::int64_t> BatchesAcknowledged{0};
    std::atomic<std::int64_t> EventsAcknowledged{0};
    std::atomic<std::int64_t> BatchesSentAgain{0};  // answered "duplicate": stored before, answer lost
    std::atomic<std::int64_t> LostToKills{0};       // no answer: the server was killed meanwhile
    std::atomic<std::int64_t> RefusedInOutage{0};   // 503 storage_unavailable while the database restarted
    std::atomic<std::int64_t> ClosedAtOnce{0};      // a connection closed as a request went out
};

// The faults found: each one fails the storm. The first few are kept with their words.
class Faults {
public:
    void Add(const std::string& what);
    std::int64_t Count() const { return count_.load(); }
    std::vector<std::string> First();

private:
    std::atomic<std::int64_t> count_{0};
    std::mutex turn_;
    std::vector<std::string> first_;
};

// What the server acknowledged: each player's highest answered value per table, and every
// analytics event of an answered batch, per device.
class Ledger {
public:
    void Score(const std::string& playerId, const std::string& table, std::int32_t value);
    // Every acknowledged score at this moment: player id -> table -> value.
    std::map<std::string, std::map<std::string, std::int32_t>> Scores();

    void Batch(const std::string& deviceId, const std::vector<std::int64_t>& ats);
    std::map<std::string, std::vector<std::int64_t>> Events();

private:
    std::mutex turn_;
    std::map<std::string, std::map<std::string, std::int32_t>> scores_;
    std::map<std::string, std::vector<std::int64_t>> events_;
};

} // namespace brimvale::serverstorm
