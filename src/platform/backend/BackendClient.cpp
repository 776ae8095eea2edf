/*
 * Carries backend calls from the main thread to one worker thread and brings the answers back. The
 * public calls hand Send a path and a JSON body; Send copies the session state into a Request and
 * queues it. Run takes requests one at a time, does the HTTP exchange without holding the mutex,
 * and answers through the request's TaskQueue work. `mutex_` guards `queue_` and `stopping_`; the
 * ticket, last login and reachable flag stay with the main thread, so the worker sees just the
 * copies in the request.
 */
#include "platform/backend/BackendClient.h"

#include <cmath>

#include <spdlog/spdlog.h>

#include "platform/backend/BackendReply.h"
#include "platform/remote/HttpLib.h"

namespace brimvale::platform {

namespace {

// cpp-httplib takes whole seconds and microseconds.
std::pair<time_t, time_t> Split(double seconds)
{
    // 2.5 seconds becomes {2, 500000}: the floor is the whole seconds, the rest is scaled to
    // microseconds.
    const double whole = std::floor(seconds);
    return {static_cast<time_t>(whole), static_cast<time_t>((seconds - whole) * 1e6)};
}

} // namespace

// The thread runs as soon as it is built and uses the mutex, the queue and `stopping_`, so
// `worker_` must stay the last member declared: members are initialised in declaration order.
BackendClient::BackendClient(engine::TaskQueue& mainThread, BackendOptions options)
    : mainThread_(&mainThread), options_(std::move(options)), worker_([this] { Run(); })
{
}

BackendClient::~BackendClient()
{
    *alive_ = false;
    {
        // Set under the mutex, so the worker cannot check its condition, miss the notify and then
        // sleep for good while join waits.
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear(); // their work ends unanswered
    }
    wake_.notify_all();
    worker_.join();
}

void BackendClient::Send(const std::string& what, std::string method, std::string path, const nlohmann::json& body,
                         std::function<void(BackendAnswer)> answer)
{
    Request request;
    request.work = mainThread_->Begin("the backend's " + what);
    request.method = std::move(method);
    request.path = std::move(path);
    request.body = body.is_null() ? std::string() : body.dump();
    // Copied when the call is made, not when it is sent: a ticket renewed later does not reach
    // requests already queued, and each of those renews for itself if refused.
    request.ticket = ticket_;
    request.login = lastLogin_;
    request.reachable = reachable_;
    std::weak_ptr<bool> alive = alive_;
    // Runs as the work's answer. The weak pointer makes it do nothing once the client is gone, so
    // `this` is not touched then. The renewed ticket is stored before the callback, so a call made
    // from the callback already carries it.
    request.answer = [this, alive, answer = std::move(answer)](BackendAnswer result, std::string renewed) {
        if (auto a = alive.lock(); a && *a) {
            if (!renewed.empty()) {
                ticket_ = std::move(renewed);
            }
            answer(std::move(result));
        }
    };
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(request));
    }
    wake_.notify_one();
}

void BackendClient::Run()
{
    for (;;) {
        Request request;
        {
            // The lock covers just the taking of a request; held through the exchange, it would
            // make Send block the main thread on the network.
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) {
                return;
            }
            request = std::move(queue_.front());
            queue_.pop_front();
        }
        std::string renewed;
        BackendAnswer answer = ExchangeRenewing(request, renewed);
        if (!answer.Ok) {
            spdlog::warn("backend {} {}: {}", request.method, request.path, answer.Error);
        }
        request.work.Answer([answer = std::move(answer), renewed = std::move(renewed),
                             done = std::move(request.answer)]() mutable { done(std::move(answer), std::move(renewed)); });
    }
}

// Sends the request at most twice. If the login in between yields no ticket, the first refusal is
// returned; otherwise the second answer stands, even when it is a refusal again. A refused login
// is not renewed, as that would only repeat it.
BackendAnswer BackendClient::ExchangeRenewing(Request& request, std::string& renewed) const
{
    BackendAnswer answer = Exchange(request);
    if (!RefusesTicket(answer) || request.login.empty() || request.path == "/v1/login") {
        return answer;
    }
    Request login;
    login.method = "POST";
    login.path = "/v1/login";
    login.body = request.login;
    const BackendAnswer loggedIn = Exchange(login);
    const std::optional<std::string> ticket = SessionTicket(loggedIn);
    if (!ticket) {
        return answer;
    }
    spdlog::info("backend session renewed");
    // Reported even if the second try fails, since the new ticket is good for later calls.
    renewed = *ticket;
    request.ticket = renewed;
    return Exchange(request);
}

BackendAnswer BackendClient::Exchange(const Request& request) const
{
    BackendAnswer answer;
    if (!request.reachable) {
        answer.Error = "the backend cannot be reached (switched off)";
        return answer;
    }
    if (options_.Address.empty()) {
        answer.Error = "no backend address is set";
        return answer;
    }
    httplib::Client client(options_.Address);
    const auto [connectS, connectUs] = Split(options_.ConnectSeconds);
    const auto [readS, readUs] = Split(options_.ReadSeconds);
    client.set_connection_timeout(connectS, connectUs);
    client.set_read_timeout(readS, readUs);
    client.set_write_timeout(readS, readUs);
    httplib::Headers headers;
    if (!request.ticket.empty()) {
        headers.emplace("Authorization", "Bearer " + request.ticket);
    }
    const httplib::Result result = request.method == "GET"
                                       ? client.Get(request.path, headers)
                                       : client.Post(request.path, headers, request.body, "application/json");
    // No HTTP answer came at all, so `Status` keeps its 0.
    if (!result) {
        answer.Error = httplib::to_string(result.error());
        return answer;
    }
    return ReadReply(result->status, result->body);
}

void BackendClient::Login(const std::string& customId, bool createAccount, Callback done)
{
    const nlohmann::json body{{"titleId", TitleId}, {"customId", customId}, {"createAccount", createAccount}};
    Send("login", "POST", "/v1/login", body, [this, body, done = std::move(done)](BackendAnswer answer) {
        if (answer.Ok) {
            const auto ticket = answer.Body.find("sessionTicket");
            if (ticket != answer.Body.end() && ticket->is_string()) {
                // Both change together and only on success: a failed login leaves the earlier
                // ticket in use, and the saved body is what a renewal posts again.
                ticket_ = ticket->get<std::string>();
                lastLogin_ = body.dump();
            } else {
                answer.Ok = false;
                answer.Error = "the login's answer has no session ticket";
            }
        }
        if (done) {
            done(answer);
        }
    });
}

void BackendClient::UpdateDisplayName(const std::string& displayName, Callback done)
{
    Send("display name", "POST", "/v1/display-name", {{"displayName", displayName}},
         [done = std::move(done)](const BackendAnswer& answer) {
             if (done) {
                 done(answer);
             }
         });
}

void BackendClient::UpdateStatistic(const std::string& statistic, std::int32_t value, Callback done)
{
    Send("statistic " + statistic, "POST", "/v1/statistic", {{"statistic", statistic}, {"value", value}},
         [done = std::move(done)](const BackendAnswer& answer) {
             if (done) {
                 done(answer);
             }
         });
}

void BackendClient::GetProfile(Callback done)
{
    // The null body becomes an empty string in Send, and a GET does not send it.
    Send("profile", "GET", "/v1/profile", nullptr, [done = std::move(done)](const BackendAnswer& answer) {
        if (done) {
            done(answer);
        }
    });
}

void BackendClient::GetLeaderboard(const std::string& statistic, int startPosition, int maxResults, Callback done)
{
    const nlohmann::json body{{"statistic", statistic}, {"startPosition", startPosition}, {"maxResults", maxResults}};
    Send("leaderboard " + statistic, "POST", "/v1/leaderboard", body,
         [done = std::move(done)](const BackendAnswer& answer) {
             if (done) {
                 done(answer);
             }
         });
}

} // namespace brimvale::platform
