#include "api/Api.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <functional>
#include <optional>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "api/ApiError.h"
#include "api/Entropy.h"
#include "api/RequestBody.h"
#include "api/Rules.h"
#include "http/HttpLib.h"

namespace brimvale::server {

namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void Answer(httplib::Response& response, int status, const json& body) {
    response.status = status;
    // A message may quote what the client sent, bad UTF-8 included; it must not stop the answer.
    response.set_content(body.dump(-1, ' ', false, json::error_handler_t::replace), "application/json");
}

void AnswerError(httplib::Response& response, int status, const std::string& code, const std::string& message) {
    Answer(response, status, json{{"error", {{"code", code}, {"message", message}}}});
}

// httplib reads a request on one worker thread from its first byte to the access log, so the
// start time can wait there. A request refused before routing (too large) has none and logs 0 ms.
thread_local std::optional<Clock::time_point> requestStarted;

// A path as the log shows it: the client chose it, so a decoded line break or escape must not
// forge a log line, and a huge one must not fill the log.
std::string LoggedPath(const std::string& path) {
    constexpr std::size_t Longest = 200;
    std::string shown = path.substr(0, Longest);
    std::replace_if(
        shown.begin(), shown.end(),
        [](unsigned char c) {
            return c < 0x20 || c == 0x7f;
        },
        '?');
    return path.size() > Longest ? shown + "..." : shown;
}

std::string StatisticNamed(const std::string& name) {
    if (!IsStatisticName(name)) {
        throw ApiError(400, "unknown_statistic",
                       "no leaderboard is named \"" + name +
                           "\"; the tables are WORLD, THANKSGIVING and two upper-case letters of a country");
    }
    return name;
}

} // namespace

Api::Api(Storage& storage, ApiSettings settings) : storage_(storage), settings_(std::move(settings)) {
}

void Api::Mount(httplib::Server& server) {
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
    // Every refusal is a JSON answer; only a fault of the server itself is a 500, and even that
    // answers instead of ending the process.
    const auto guarded = [](Handler handler) {
        return [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
            try {
                handler(request, response);
            } catch (const ApiError& error) {
                AnswerError(response, error.Status(), error.Code(), error.what());
            } catch (const StorageUnavailable& error) {
                spdlog::error("storage: {}", error.what());
                AnswerError(response, 503, "storage_unavailable", "the storage cannot be reached; try again later");
            } catch (const std::exception& error) {
                spdlog::error("{} {}: {}", request.method, LoggedPath(request.path), error.what());
                AnswerError(response, 500, "internal_error", "the server failed to answer this request");
            }
        };
    };
    // The caller's player id, from the "Authorization: Bearer <ticket>" header.
    const auto caller = [this](const httplib::Request& request) {
        const std::string header = request.get_header_value("Authorization");
        constexpr std::string_view Scheme = "Bearer ";
        if (header.empty()) {
            throw ApiError(401, "missing_ticket", "this call needs \"Authorization: Bearer <session ticket>\"");
        }
        // The scheme's name is case-insensitive; the ticket itself is not.
        const bool bearer =
            header.size() > Scheme.size() &&
            std::equal(Scheme.begin(), Scheme.end(), header.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            });
        const std::string_view ticket = bearer ? std::string_view(header).substr(Scheme.size()) : std::string_view();
        if (!LooksLikeTicket(ticket)) {
            throw ApiError(401, "invalid_ticket", "the session ticket is not valid; log in again");
        }
        auto player = storage_.FindSession(TicketHash(ticket), NowMs());
        if (!player) {
            throw ApiError(401, "invalid_ticket", "the session ticket is not valid or has expired; log in again");
        }
        return *player;
    };

    server.set_payload_max_length(settings_.MaxBodyBytes);

    server.set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
        requestStarted = Clock::now();
        return httplib::Server::HandlerResponse::Unhandled;
    });
    server.set_error_handler([](const httplib::Request& request, httplib::Response& response) {
        if (!response.body.empty()) {
            return;
        }
        if (response.status == 413) {
            AnswerError(response, 413, "request_too_large", "the request body is larger than this server accepts");
        } else if (response.status == 404) {
            AnswerError(response, 404, "not_found", "no operation " + request.method + " " + request.path);
        } else {
            AnswerError(response, response.status, "bad_request", "the request could not be read");
        }
    });
    // Method, path, status and time only: never the headers (the ticket) or the body.
    server.set_logger([](const httplib::Request& request, const httplib::Response& response) {
        const double ms =
            requestStarted ? std::chrono::duration<double, std::milli>(Clock::now() - *requestStarted).count() : 0.0;
        requestStarted.reset();
        spdlog::info("request method={} path={} status={} ms={:.1f}", request.method, LoggedPath(request.path),
                     response.status, ms);
    });

    server.Get("/health", guarded([this](const httplib::Request&, httplib::Response& response) {
                   const StorageHealth health = storage_.Health();
                   Answer(
                       response, health.Ok ? 200 : 503,
                       {{"status", health.Ok ? "ok" : "unavailable"},
                        {"storage",
                         {{"kind", health.Kind}, {"state", health.State}, {"schemaVersion", health.SchemaVersion}}}});
               }));

    server.Post("/v1/login", guarded([this](const httplib::Request& request, httplib::Response& response) {
                    const RequestBody body(request.body, {"titleId", "customId", "createAccount"});
                    const std::string title = body.NeedString("titleId");
                    const std::string customId = body.NeedString("customId");
                    const bool create = body.Flag("createAccount", false);
                    if (title != settings_.TitleId) {
                        throw ApiError(400, "unknown_title", "this server does not serve the title \"" + title + "\"");
                    }
                    if (auto problem = CustomIdProblem(customId)) {
                        throw ApiError(400, "invalid_custom_id", "customId " + *problem);
                    }
                    bool created = false;
                    const auto player = storage_.LogIn(title, customId, create, NewPlayerId(), created);
                    if (!player) {
                        throw ApiError(404, "account_not_found",
                                       "no account has this custom id; log in with createAccount true to make one");
                    }
                    const std::string ticket = NewSessionTicket();
                    const std::int64_t now = NowMs();
                    const std::int64_t expires =
                        now + std::chrono::duration_cast<std::chrono::milliseconds>(settings_.TicketLifetime).count();
                    storage_.SaveSession(TicketHash(ticket), player->Id, expires, now);
                    Answer(response, 200,
                           {{"playerId", player->Id},
                            {"sessionTicket", ticket},
                            {"newlyCreated", created},
                            {"ticketExpiresAt", expires}});
                }));

    server.Post("/v1/display-name",
                guarded([this, caller](const httplib::Request& request, httplib::Response& response) {
                    const std::string player = caller(request);
                    const RequestBody body(request.body, {"displayName"});
                    const std::string name = body.NeedString("displayName");
                    if (auto problem = DisplayNameProblem(name)) {
                        throw ApiError(400, "invalid_display_name", "displayName " + *problem);
                    }
                    if (storage_.SetDisplayName(player, name) == NameChange::Taken) {
                        throw ApiError(409, "name_taken", "another player already has this display name");
                    }
                    Answer(response, 200, {{"displayName", name}});
                }));

    server.Post("/v1/statistic", guarded([this, caller](const httplib::Request& request, httplib::Response& response) {
                    const std::string player = caller(request);
                    const RequestBody body(request.body, {"statistic", "value"});
                    const std::string statistic = StatisticNamed(body.NeedString("statistic"));
                    const auto value = static_cast<std::int32_t>(body.NeedWholeNumber("value", INT32_MIN, INT32_MAX));
                    storage_.SetStatistic(player, statistic, value, NowMs());
                    Answer(response, 200, {{"statistic", statistic}, {"value", value}});
                }));

    server.Get("/v1/profile", guarded([this, caller](const httplib::Request& request, httplib::Response& response) {
                   const auto profile = storage_.Profile(caller(request));
                   if (!profile) {
                       throw ApiError(401, "invalid_ticket", "the account of this session no longer exists");
                   }
                   Answer(response, 200, {{"playerId", profile->Id}, {"displayName", profile->DisplayName}});
               }));

    server.Post(
        "/v1/leaderboard", guarded([this, caller](const httplib::Request& request, httplib::Response& response) {
            caller(request);
            const RequestBody body(request.body, {"statistic", "startPosition", "maxResults"});
            const std::string statistic = StatisticNamed(body.NeedString("statistic"));
            const std::int64_t start = body.NeedWholeNumber("startPosition", 0, MaxStartPosition);
            const auto count =
                static_cast<int>(body.WholeNumber("maxResults", MaxLeaderboardResults, 1, MaxLeaderboardResults));
            json entries = json::array();
            for (const LeaderboardEntry& entry : storage_.Leaderboard(settings_.TitleId, statistic, start, count)) {
                entries.push_back({{"displayName", entry.DisplayName},
                                   {"position", entry.Position},
                                   {"value", entry.Value},
                                   {"playerId", entry.PlayerId}});
            }
            Answer(response, 200, {{"statistic", statistic}, {"startPosition", start}, {"entries", entries}});
        }));
}

} // namespace brimvale::server
