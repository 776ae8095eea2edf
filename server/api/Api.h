#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "api/OperatorToken.h"
#include "storage/Storage.h"

namespace httplib {
class Server;
struct Request;
struct Response;
} // namespace httplib

namespace brimvale::server {

struct ApiSettings {
    // The one title this server serves; logins naming another are refused.
    std::string TitleId;
    std::chrono::seconds TicketLifetime = std::chrono::hours(24);
    // Larger bodies are refused with 413 before they are read to the end.
    std::size_t MaxBodyBytes = 8192;
    // The secret of the /admin operations (docs/backend.md); empty: they all answer 401.
    std::string OperatorToken = {};
    // Where Debian installs browser libraries; the dashboard's charts load d3/d3.min.js from it.
    std::filesystem::path JavascriptDir = "/usr/share/javascript";
};

// The JSON-over-HTTP operations of docs/backend.md, mounted on a cpp-httplib server. Handlers
// run on the server's worker threads; everything they share lives in the storage.
class Api {
public:
    Api(Storage& storage, ApiSettings settings);

    // Routes, the size limit, JSON bodies for every error, and one access-log line per request.
    void Mount(httplib::Server& server);

    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
    // Wraps a handler so every refusal and fault becomes a JSON answer.
    using Guard = std::function<Handler(Handler)>;

private:
    // The operators' dashboard: its page, the chart library and the /admin/api queries.
    void MountDashboard(httplib::Server& server, const Guard& guarded,
                        const std::function<void(const httplib::Request&)>& operatorOnly);

    Storage& storage_;
    ApiSettings settings_;
    OperatorToken operator_;
};

} // namespace brimvale::server
