#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/tasks/TaskQueue.h"

namespace brimvale::platform {

// How the game reaches its backend server (docs/backend.md).
struct BackendOptions {
    // "http://HOST:PORT"; empty: every call fails, as with no network.
    std::string Address;
    double ConnectSeconds = 5;
    double ReadSeconds = 10;
};

// One answer of the backend. `Ok` only for a 200 whose body is a JSON object; otherwise `Error`
// says what went wrong (the server's own code and message when it answered one).
struct BackendAnswer {
    bool Ok = false;
    int Status = 0; // 0: no answer at all (unreachable, timed out)
    nlohmann::json Body;
    std::string Error;
};

// The HTTP client of the game's backend. Calls return at once; one worker thread sends them in
// the order they were made, and each answer reaches the main thread's task queue as the answer
// of work begun with TaskQueue::Begin, so a driven run waits for it or holds it back. Every call
// is for the main thread, and so are the callbacks.
//
// The session ticket of the last successful login is kept here and sent with every later call.
// A call the server refuses for its ticket (expired after a day of play, say) logs in once more
// as the last login did and is sent again, so a long session does not lose the backend.
class BackendClient {
public:
    using Callback = std::function<void(const BackendAnswer&)>;

    BackendClient(engine::TaskQueue& mainThread, BackendOptions options);
    BackendClient(const BackendClient&) = delete;
    BackendClient& operator=(const BackendClient&) = delete;
    // Waits for the request being sent; those still queued are dropped unanswered.
    ~BackendClient();

    // The title the game logs in under; the game sets it before its first login.
    std::string TitleId;

    // Off, every call fails as if the network were down, without reaching the server (the
    // driver's "backend down").
    void SetReachable(bool reachable) { reachable_ = reachable; }
    bool Reachable() const { return reachable_; }
    const std::string& Address() const { return options_.Address; }
    bool LoggedIn() const { return !ticket_.empty(); }

    void Login(const std::string& customId, bool createAccount, Callback done);
    void UpdateDisplayName(const std::string& displayName, Callback done);
    void UpdateStatistic(const std::string& statistic, std::int32_t value, Callback done);
    void GetProfile(Callback done);
    void GetLeaderboard(const std::string& statistic, int startPosition, int maxResults, Callback done);

private:
    struct Request {
        engine::TaskQueue::Work work;
        std::string method;
        std::string path;
        std::string body;
        std::string ticket;
        // The body of the last login, to renew an expired ticket with; empty before one.
        std::string login;
        bool reachable = true;
        // The answer, and the ticket of a login made on the way (empty if none).
        std::function<void(BackendAnswer, std::string)> answer;
    };

    void Send(const std::string& what, std::string method, std::string path, const nlohmann::json& body,
              std::function<void(BackendAnswer)> answer);
    void Run();
    BackendAnswer Exchange(const Request& request) const;
    // Exchange, and on a refused ticket a login and the request once more.
    BackendAnswer ExchangeRenewing(Request& request, std::string& renewed) const;

    engine::TaskQueue* mainThread_;
    BackendOptions options_;
    bool reachable_ = true;
    std::string ticket_;
    std::string lastLogin_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Request> queue_;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace brimvale::platform
