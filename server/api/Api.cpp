/*
 * Serves the HTTP interface over a Storage: the players' calls under /v1, the operator's under
 * /admin/api, the dashboard's page and scripts, and a health check. Mount sets the server-wide
 * handlers, registers the routes and ends by calling MountDashboard. A routed request gets its
 * start time stamped, runs its handler, mostly inside a wrapper that turns exceptions into JSON
 * errors, and is logged at the end. Handlers refuse by throwing ApiError, and those that need a
 * caller check the ticket or operator token before they look at the input. They keep a pointer to
 * the Api, which must outlive the server's use of them.
 */
#include "api/Api.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <optional>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "api/ApiError.h"
#include "api/DashboardPage.h"
#include "api/DashboardViews.h"
#include "api/Entropy.h"
#include "api/EventIntake.h"
#include "api/RemoteKeys.h"
#include "api/RequestBody.h"
#include "api/Rules.h"
#include "engine/json/StrictJson.h"
#include "http/HttpLib.h"

namespace brimvale::server {

namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;

// Wall-clock time, because these values are stored and compared with times from clients and later
// runs. The steady Clock above measures how long a request took and has no meaning outside this
// process.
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
    // Cutting comes first, so a huge path costs no more than 200 bytes of work. A path of 300
    // bytes is shown as 200 and three dots; one of exactly 200 is shown whole.
    std::string shown = path.substr(0, Longest);
    std::replace_if(
        shown.begin(), shown.end(),
        [](unsigned char c) {
            // The parameter is unsigned so that bytes from 0x80 up, as in UTF-8 text, do not count
            // as negative and fall under 0x20; they stay as they are.
            return c < 0x20 || c == 0x7f;
        },
        '?');
    return path.size() > Longest ? shown + "..." : shown;
}

// Gives the name back unchanged or throws, so callers can wrap it around the value they read.
std::string StatisticNamed(const std::string& name) {
    if (!IsStatisticName(name)) {
        throw ApiError(400, "unknown_statistic",
                       "no leaderboard is named \"" + name +
                           "\"; the tables are WORLD, THANKSGIVING and two upper-case letters of a country");
    }
    return name;
}

// The versions an operator sees beside the current one.
constexpr int ShownHistory = 20;

// Leaves out the values themselves. A restoredFrom of 0 means the version was saved directly and
// not copied from an earlier one.
json RemoteConfigSummary(const RemoteConfigVersion& version) {
    return {{"version", version.Version},
            {"createdAt", version.CreatedAt},
            {"cacheSeconds", version.CacheSeconds},
            {"restoredFrom", version.RestoredFrom}};
}

// The span of event times a dashboard query covers: `from` and `to` in ms, by default every
// event (a device's clock may run a day ahead).
std::pair<std::int64_t, std::int64_t> SpanOf(const httplib::Request& request) {
    // A missing parameter takes the fallback, but one that is present must be a whole number to
    // its last character. "12x" stops the parse at the x and is refused, as are an empty text, a
    // negative number and one too large for 64 bits.
    const auto bound = [&](const std::string& name, std::int64_t fallback) {
        if (!request.has_param(name)) {
            return fallback;
        }
        const std::string text = request.get_param_value(name);
        std::int64_t value = 0;
        const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (problem != std::errc() || end != text.data() + text.size() || value < 0) {
            throw ApiError(400, "invalid_request",
                           "query \"" + name + "\": expected a time in ms since the epoch, got \"" + text + "\"");
        }
        return value;
    };
    // The default end is two days ahead of now, 172,800,000 ms, which leaves room for the fast
    // clocks mentioned above. A braced list is evaluated from left to right, so a bad "from" is
    // reported before a bad "to".
    return {bound("from", 0), bound("to", NowMs() + 2LL * 86'400'000)};
}

// The browser is told to keep no copy and to go by the given type instead of guessing one from the
// content.
void AnswerFile(httplib::Response& response, std::string body, const std::string& type) {
    response.status = 200;
    response.set_header("Cache-Control", "no-store");
    response.set_header("X-Content-Type-Options", "nosniff");
    response.set_content(std::move(body), type);
}

} // namespace

// operator_ is built from the token inside settings_, so settings_ has to be initialised first,
// which depends on the order in which the class declares them. The body may wipe the token because
// operator_ has been built by then.
Api::Api(Storage& storage, ApiSettings settings)
    : storage_(storage), settings_(std::move(settings)), operator_(settings_.OperatorToken) {
    // The token lives on as its hash only.
    std::fill(settings_.OperatorToken.begin(), settings_.OperatorToken.end(), '\0');
    // Emptying comes after overwriting: on a string already cleared, the fill would have no
    // characters to cover.
    settings_.OperatorToken.clear();
}

void Api::Mount(httplib::Server& server) {
    // Every refusal is a JSON answer; only a fault of the server itself is a 500, and even that
    // answers instead of ending the process.
    const Guard guarded = [](Handler handler) -> Handler {
        // The catch for std::exception has to stay last. It would otherwise take the other two
        // wherever they derive from it, and a plain refusal would be answered with a 500.
        return [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
            try {
                handler(request, response);
            } catch (const ApiError& error) {
                AnswerError(response, error.Status(), error.Code(), error.what());
            } catch (const StorageUnavailable& error) {
                // The cause goes to the log, while the client gets a general message and a 503,
                // which says that a later try may work.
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
        // An absent header gets a code of its own, missing_ticket; a header that is there but
        // unusable gets invalid_ticket.
        if (header.empty()) {
            throw ApiError(401, "missing_ticket", "this call needs \"Authorization: Bearer <session ticket>\"");
        }
        // The scheme's name is case-insensitive; the ticket itself is not.
        const bool bearer =
            header.size() > Scheme.size() &&
            std::equal(Scheme.begin(), Scheme.end(), header.begin(), [](char a, char b) {
                // std::tolower is undefined for negative values other than EOF, hence the casts: a
                // header may hold bytes from 0x80 up.
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            });
        // "Bearer abc" and "bearer abc" both give "abc"; another scheme gives an empty view, which
        // goes through the same check. The view points into header and must not outlive this call.
        const std::string_view ticket = bearer ? std::string_view(header).substr(Scheme.size()) : std::string_view();
        // The form is checked before hashing and look-up, so a ticket that fails here costs no
        // storage query.
        if (!LooksLikeTicket(ticket)) {
            throw ApiError(401, "invalid_ticket", "the session ticket is not valid; log in again");
        }
        // Login stores sessions under TicketHash of the ticket, so the look-up must hash in the
        // same way. The current time goes along because a session has an expiry.
        auto player = storage_.FindSession(TicketHash(ticket), NowMs());
        if (!player) {
            throw ApiError(401, "invalid_ticket", "the session ticket is not valid or has expired; log in again");
        }
        return *player;
    };

    server.set_payload_max_length(settings_.MaxBodyBytes);

    server.set_pre_routing_handler([](const httplib::Request&, httplib::Response&) {
        requestStarted = Clock::now();
        // Unhandled lets the request go on to its route; the handler is there just for the time
        // stamp.
        return httplib::Server::HandlerResponse::Unhandled;
    });
    server.set_error_handler([](const httplib::Request& request, httplib::Response& response) {
        // httplib calls this handler for error statuses that a route has set too. Those answers
        // already have a body, and without this return a 404 with "player_not_found" would be
        // replaced by the general "not_found".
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
        // Worker threads serve one request after another. Without the reset, a request refused
        // before routing would be timed from the start of an earlier one on the same thread.
        requestStarted.reset();
        spdlog::info("request method={} path={} status={} ms={:.1f}", request.method, LoggedPath(request.path),
                     response.status, ms);
    });

    server.Get("/health", guarded([this](const httplib::Request&, httplib::Response& response) {
                   // The status code alone tells a probe whether the storage works; the body gives
                   // the details in both cases.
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
                    // The title is compared before anything is asked of the storage, so a client
                    // of another title cannot create an account here.
                    if (title != settings_.TitleId) {
                        throw ApiError(400, "unknown_title", "this server does not serve the title \"" + title + "\"");
                    }
                    if (auto problem = CustomIdProblem(customId)) {
                        throw ApiError(400, "invalid_custom_id", "customId " + *problem);
                    }
                    bool created = false;
                    // A fresh id is drawn on every login and offered to the storage in case it has
                    // to make an account. Everything after this uses player->Id, since an existing
                    // account has its own id. No player comes back when the account is unknown and
                    // createAccount was false or left out.
                    const auto player = storage_.LogIn(title, customId, create, NewPlayerId(), created);
                    if (!player) {
                        throw ApiError(404, "account_not_found",
                                       "no account has this custom id; log in with createAccount true to make one");
                    }
                    // The plain ticket goes into the answer and nowhere else; the storage gets its
                    // hash. The session is saved before the answer is written, so the ticket is
                    // known by the time the client can use it.
                    const std::string ticket = NewSessionTicket();
                    const std::int64_t now = NowMs();
                    // The lifetime is converted to the milliseconds of NowMs: one hour adds
                    // 3,600,000. The same now is stored with the session, so the two times fit
                    // together.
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
                    // The ticket is checked before the body is parsed, so a caller without a valid
                    // one gets a 401 whatever was sent.
                    const std::string player = caller(request);
                    const RequestBody body(request.body, {"displayName"});
                    const std::string name = body.NeedString("displayName");
                    if (auto problem = DisplayNameProblem(name)) {
                        throw ApiError(400, "invalid_display_name", "displayName " + *problem);
                    }
                    // There is no separate look-up for a free name: the result of the write itself
                    // says whether it was taken.
                    if (storage_.SetDisplayName(player, name) == NameChange::Taken) {
                        throw ApiError(409, "name_taken", "another player already has this display name");
                    }
                    Answer(response, 200, {{"displayName", name}});
                }));

    server.Post("/v1/statistic", guarded([this, caller](const httplib::Request& request, httplib::Response& response) {
                    const std::string player = caller(request);
                    const RequestBody body(request.body, {"statistic", "value"});
                    const std::string statistic = StatisticNamed(body.NeedString("statistic"));
                    // The range passed in is exactly that of the 32-bit type, so the cast loses
                    // nothing: 2147483648 is refused and does not wrap to a negative score.
                    const auto value = static_cast<std::int32_t>(body.NeedWholeNumber("value", INT32_MIN, INT32_MAX));
                    storage_.SetStatistic(player, statistic, value, NowMs());
                    Answer(response, 200, {{"statistic", statistic}, {"value", value}});
                }));

    server.Get("/v1/profile", guarded([this, caller](const httplib::Request& request, httplib::Response& response) {
                   const auto profile = storage_.Profile(caller(request));
                   // The session was found but its account is gone. The code is the one for an
                   // expired ticket, so a client can treat both alike and log in again.
                   if (!profile) {
                       throw ApiError(401, "invalid_ticket", "the account of this session no longer exists");
                   }
                   Answer(response, 200, {{"playerId", profile->Id}, {"displayName", profile->DisplayName}});
               }));

    server.Post(
        "/v1/leaderboard", guarded([this, caller](const httplib::Request& request, httplib::Response& response) {
            // Called for its refusal alone; the returned id is dropped, because the board does not
            // depend on who asks.
            caller(request);
            const RequestBody body(request.body, {"statistic", "startPosition", "maxResults"});
            const std::string statistic = StatisticNamed(body.NeedString("statistic"));
            const std::int64_t start = body.NeedWholeNumber("startPosition", 0, MaxStartPosition);
            // maxResults may be left out and then takes the largest allowed count; startPosition
            // above is required.
            const auto count =
                static_cast<int>(body.WholeNumber("maxResults", MaxLeaderboardResults, 1, MaxLeaderboardResults));
            // Started as an array so that an empty board is sent as []; a default json value would
            // be sent as null.
            json entries = json::array();
            for (const LeaderboardEntry& entry : storage_.Leaderboard(settings_.TitleId, statistic, start, count)) {
                entries.push_back({{"displayName", entry.DisplayName},
                                   {"position", entry.Position},
                                   {"value", entry.Value},
                                   {"playerId", entry.PlayerId}});
            }
            Answer(response, 200, {{"statistic", statistic}, {"startPosition", start}, {"entries", entries}});
        }));

    // Reports of the game's poster: no ticket (a device reports before and without a login).
    for (const std::string kind : {"analytics", "attribution"}) {
        // The kind names the route and also tells ReadEventBatch what to expect. It is captured by
        // value because the handler runs long after the loop variable is gone.
        server.Post("/v1/" + kind, guarded([this, kind](const httplib::Request& request, httplib::Response& response) {
                        const EventBatch batch = ReadEventBatch(kind, request.body, NowMs());
                        // A batch sent again is not an error: the answer is still a 200, with
                        // duplicate set, so the sender knows that it has arrived. The accepted
                        // count is the size of the batch in either case.
                        const bool stored = storage_.AddEventBatch(batch, NowMs());
                        Answer(response, 200,
                               {{"batchId", batch.Id},
                                {"accepted", batch.Events.size()},
                                {"duplicate", !stored}});
                    }));
    }

    // The game's remote configuration: the newest version's values as one flat object, which is
    // the document the game's service reads; how long it may be kept is the Cache-Control.
    server.Get("/v1/remote-config", guarded([this](const httplib::Request&, httplib::Response& response) {
                   const auto newest = storage_.RemoteConfigHistory(1);
                   // The history comes newest first. Before any version has been saved the answer
                   // is an empty object with version 0 and max-age=0, so a client need not treat a
                   // new server as a failure.
                   const int cache = newest.empty() ? 0 : newest[0].CacheSeconds;
                   response.set_header("Cache-Control", "max-age=" + std::to_string(cache));
                   // The version travels in a header because the body holds the values and nothing
                   // else.
                   response.set_header("Config-Version", std::to_string(newest.empty() ? 0 : newest[0].Version));
                   // The values are stored as JSON text; sent without parsing, they would arrive
                   // as one quoted string.
                   Answer(response, 200, newest.empty() ? json::object() : json::parse(newest[0].Values));
               }));

    // Returns normally for the operator and throws a 401 for anyone else, so it has to be the
    // first statement of a handler that needs it.
    const auto operatorOnly = [this](const httplib::Request& request) {
        if (!operator_.Admits(request.get_header_value("Authorization"))) {
            throw ApiError(401, "invalid_operator_token",
                           "this operation needs \"Authorization: Bearer <operator token>\" with the server's token");
        }
    };

    server.Get("/admin/api/remote-config",
               guarded([this, operatorOnly](const httplib::Request& request, httplib::Response& response) {
                   operatorOnly(request);
                   // The first entry is the current version and is repeated in the history list,
                   // which holds at most ShownHistory entries.
                   const auto history = storage_.RemoteConfigHistory(ShownHistory);
                   json versions = json::array();
                   for (const RemoteConfigVersion& version : history) {
                       versions.push_back(RemoteConfigSummary(version));
                   }
                   json keys = json::array();
                   for (const RemoteKey& key : RemoteKeys()) {
                       // Any kind other than a whole number or a text is reported as "flag", so a
                       // new kind needs its own branch here.
                       keys.push_back({{"key", key.Name},
                                       {"kind", key.Kind == RemoteValueKind::WholeNumber ? "wholeNumber"
                                                : key.Kind == RemoteValueKind::Text      ? "text"
                                                                                         : "flag"}});
                   }
                   Answer(response, 200,
                          {{"version", history.empty() ? 0 : history[0].Version},
                           {"values", history.empty() ? json::object() : json::parse(history[0].Values)},
                           {"cacheSeconds", history.empty() ? 0 : history[0].CacheSeconds},
                           {"keys", keys},
                           {"history", versions}});
               }));

    server.Post("/admin/api/remote-config",
                guarded([this, operatorOnly](const httplib::Request& request, httplib::Response& response) {
                    operatorOnly(request);
                    json body;
                    // Parse errors are caught here and thrown again as a 400; left to the wrapper,
                    // a client's malformed JSON would count as a server fault.
                    try {
                        body = engine::json::ParseText(request.body, "request body");
                    } catch (const std::exception& error) {
                        throw ApiError(400, "invalid_request", error.what());
                    }
                    // The tests run in this order so that the fields are looked through just for
                    // an object that has values. An unknown name is refused: a misspelt
                    // "cacheSecond" would otherwise quietly leave the cache time at 0.
                    if (!body.is_object() || !body.contains("values") ||
                        std::any_of(body.items().begin(), body.items().end(), [](const auto& field) {
                            return field.key() != "values" && field.key() != "cacheSeconds";
                        })) {
                        throw ApiError(400, "invalid_request",
                                       "request body: expected {\"values\": {...}, \"cacheSeconds\": N}");
                    }
                    const std::string values = CheckedRemoteValues(body["values"]);
                    // Without the field the version is saved with 0, which clients later see as
                    // max-age=0.
                    int cache = 0;
                    if (body.contains("cacheSeconds")) {
                        const json& seconds = body["cacheSeconds"];
                        // The type is tested before the value is read, so "60", true and 60.0 are
                        // all refused. The range is compared in 64 bits, before the value is
                        // narrowed to int: 4294967296 would become 0 there and pass.
                        if (!seconds.is_number_integer() || seconds.get<std::int64_t>() < 0 ||
                            seconds.get<std::int64_t>() > MaxCacheSeconds) {
                            throw ApiError(400, "invalid_request",
                                           "request body: field \"cacheSeconds\": expected a whole number from 0 to " +
                                               std::to_string(MaxCacheSeconds));
                        }
                        cache = seconds.get<int>();
                    }
                    // The 0 records that this version was not restored from another.
                    const int version = storage_.AddRemoteConfig(values, cache, 0, NowMs());
                    Answer(response, 200, {{"version", version}});
                }));

    server.Post("/admin/api/remote-config/restore",
                guarded([this, operatorOnly](const httplib::Request& request, httplib::Response& response) {
                    operatorOnly(request);
                    // An empty body counts as an object without fields, so a bare POST asks for
                    // the previous version.
                    const RequestBody body(request.body.empty() ? "{}" : request.body, {"version"});
                    const auto history = storage_.RemoteConfigHistory(2);
                    // Entry 0 is the current version and entry 1 the one before it. With versions
                    // 1 to 7 saved, the default is 6; with fewer than two saved it is 0, which the
                    // next check refuses. An explicit 0 is answered in the same way.
                    const std::int64_t wanted =
                        body.WholeNumber("version", history.size() < 2 ? 0 : history[1].Version, 0, INT32_MAX);
                    if (wanted == 0) {
                        throw ApiError(409, "nothing_to_restore", "there is no earlier remote configuration to restore");
                    }
                    const auto old = storage_.RemoteConfigAt(static_cast<int>(wanted));
                    if (!old) {
                        throw ApiError(404, "version_not_found",
                                       "no remote configuration version " + std::to_string(wanted));
                    }
                    // Restoring appends a copy and does not go back to the old entry, so the
                    // history stays complete. If restoring 6 over 7 adds version 8, the default of
                    // the next restore is 7, which undoes this one.
                    const int version = storage_.AddRemoteConfig(old->Values, old->CacheSeconds, old->Version, NowMs());
                    Answer(response, 200, {{"version", version}, {"restoredFrom", old->Version}});
                }));

    // The dashboard gets the same wrapper and token check, so its routes refuse in the same form
    // as those above.
    MountDashboard(server, guarded, operatorOnly);
}

// The handlers below capture operatorOnly by value, which copies the function. The parameter is a
// reference to something that ends when Mount returns, so a capture by reference would dangle by
// the first request.
void Api::MountDashboard(httplib::Server& server, const Guard& guarded, const std::function<void(const httplib::Request&)>& operatorOnly) {
    // The page and its script hold no data: they ask for the token and send it with every query.
    // Nothing is loaded from anywhere but this server.
    server.Get("/admin", [](const httplib::Request&, httplib::Response& response) {
        AnswerFile(response, std::string(DashboardPageHtml()), "text/html; charset=utf-8");
        // Scripts and queries may come from this server alone. Inline styles are allowed but
        // inline scripts are not, which is why the script needs a route of its own. No other page
        // may show this one in a frame.
        response.set_header("Content-Security-Policy",
                            "default-src 'self'; style-src 'self' 'unsafe-inline'; frame-ancestors 'none'");
        response.set_header("Referrer-Policy", "no-referrer");
    });
    server.Get("/admin/dashboard.js", [](const httplib::Request&, httplib::Response& response) {
        AnswerFile(response, std::string(DashboardScript()), "text/javascript; charset=utf-8");
    });
    server.Get("/admin/lib/d3.min.js", guarded([this](const httplib::Request&, httplib::Response& response) {
                   // The path is built from the settings and fixed names, with nothing taken from
                   // the request. The file is opened anew for each request, so a library installed
                   // later is served without a restart.
                   const std::filesystem::path file = settings_.JavascriptDir / "d3" / "d3.min.js";
                   std::ifstream in(file, std::ios::binary);
                   if (!in) {
                       // The server's own paths are for its log, not for whoever asks.
                       spdlog::warn("the dashboard's chart library {} cannot be read (apt-get install libjs-d3, or "
                                    "--javascript-dir)",
                                    file.string());
                       throw ApiError(404, "not_found",
                                      "the chart library is not installed on this server (Debian's libjs-d3)");
                   }
                   std::ostringstream text;
                   text << in.rdbuf();
                   AnswerFile(response, text.str(), "text/javascript; charset=utf-8");
               }));

    using View = nlohmann::json (*)(Storage&, std::int64_t, std::int64_t);
    // The views share one signature, so another one needs just a pair in this list; the first part
    // becomes the last piece of its path.
    for (const auto& entry : {std::pair<std::string, View>{"funnel", FunnelView},
                              {"retention", RetentionView},
                              {"ads", AdsView},
                              {"economy", EconomyView}}) {
        // Named copies, not structured bindings: clang 14 (the fuzz build) cannot capture those.
        const View view = entry.second;
        server.Get("/admin/api/" + entry.first,
                   guarded([this, operatorOnly, view](const httplib::Request& request, httplib::Response& response) {
                       operatorOnly(request);
                       // A malformed span throws here, before the view has asked the storage for
                       // anything.
                       const auto [from, to] = SpanOf(request);
                       Answer(response, 200, view(storage_, from, to));
                   }));
    }

    server.Get("/admin/api/leaderboard",
               guarded([this, operatorOnly](const httplib::Request& request, httplib::Response& response) {
                   operatorOnly(request);
                   // The default goes through the same check as a name from the query. A parameter
                   // that is present but empty does not fall back to WORLD: it is checked as it
                   // stands.
                   const std::string statistic =
                       StatisticNamed(request.has_param("statistic") ? request.get_param_value("statistic") : "WORLD");
                   std::int64_t start = 0;
                   if (request.has_param("start")) {
                       const std::string text = request.get_param_value("start");
                       // Same rule as for the span's bounds: the whole text has to be a number, so
                       // "10a" is refused. If the parameter is absent, start keeps its 0.
                       const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), start);
                       if (problem != std::errc() || end != text.data() + text.size() || start < 0 ||
                           start > MaxStartPosition) {
                           throw ApiError(400, "invalid_request",
                                          "query \"start\": expected a position from 0 to " +
                                              std::to_string(MaxStartPosition));
                       }
                   }
                   json entries = json::array();
                   // The operator's board carries a row and a hidden flag for each entry, where
                   // the players' board has a position.
                   for (const ModeratedEntry& entry :
                        storage_.ModeratedBoard(settings_.TitleId, statistic, start, MaxLeaderboardResults)) {
                       entries.push_back({{"displayName", entry.DisplayName},
                                          {"row", entry.Row},
                                          {"value", entry.Value},
                                          {"playerId", entry.PlayerId},
                                          {"hidden", entry.Hidden}});
                   }
                   Answer(response, 200, {{"statistic", statistic}, {"start", start}, {"entries", entries}});
               }));

    const auto playerNamed = [this](const std::string& id) {
        // Looks the player up before anything is changed, so an unknown id is answered with a 404.
        // The id is handed back so that the call can wrap the field being read.
        if (!storage_.Profile(id)) {
            throw ApiError(404, "player_not_found", "no player has the id \"" + id + "\"");
        }
        return id;
    };
    server.Post("/admin/api/players/display-name",
                guarded([this, operatorOnly, playerNamed](const httplib::Request& request, httplib::Response& response) {
                    operatorOnly(request);
                    const RequestBody body(request.body, {"playerId", "displayName"});
                    // The player is checked before the name, so a wrong id gives a 404 even when
                    // the name is bad as well. The new name has to pass the same rules and the
                    // same test for being taken as one the player sets.
                    const std::string player = playerNamed(body.NeedString("playerId"));
                    const std::string name = body.NeedString("displayName");
                    if (auto problem = DisplayNameProblem(name)) {
                        throw ApiError(400, "invalid_display_name", "displayName " + *problem);
                    }
                    if (storage_.SetDisplayName(player, name) == NameChange::Taken) {
                        throw ApiError(409, "name_taken", "another player already has this display name");
                    }
                    Answer(response, 200, {{"playerId", player}, {"displayName", name}});
                }));
    server.Post("/admin/api/players/hidden",
                guarded([this, operatorOnly, playerNamed](const httplib::Request& request, httplib::Response& response) {
                    operatorOnly(request);
                    const RequestBody body(request.body, {"playerId", "hidden"});
                    const std::string player = playerNamed(body.NeedString("playerId"));
                    // Without the field the player is hidden; showing the player again takes an
                    // explicit false.
                    const bool hidden = body.Flag("hidden", true);
                    // The player was found a moment ago but may be gone by the time of the write,
                    // so the result of the write is checked too.
                    if (!storage_.SetHidden(player, hidden)) {
                        throw ApiError(404, "player_not_found", "no player has the id \"" + player + "\"");
                    }
                    Answer(response, 200, {{"playerId", player}, {"hidden", hidden}});
                }));
}

} // namespace brimvale::server
