#pragma once

#include <chrono>
#include <cstddef>
#include <string>

#include "api/OperatorToken.h"
#include "storage/Storage.h"

namespace httplib {
class Server;
}

namespace brimvale::server {

struct ApiSettings {
    // The one title this server serves; logins naming another are refused.
    std::string TitleId;
    std::chrono::seconds TicketLifetime = std::chrono::hours(24);
    // Larger bodies are refused with 413 before they are read to the end.
    std::size_t MaxBodyBytes = 8192;
    // The secret of the /admin operations (docs/backend.md); empty: they all answer 401.
    std::string OperatorToken = {};
};

// The JSON-over-HTTP operations of docs/backend.md, mounted on a cpp-httplib server. Handlers
// run on the server's worker threads; everything they share lives in the storage.
class Api {
public:
    Api(Storage& storage, ApiSettings settings);

    // Routes, the size limit, JSON bodies for every error, and one access-log line per request.
    void Mount(httplib::Server& server);

private:
    Storage& storage_;
    ApiSettings settings_;
    OperatorToken operator_;
};

} // namespace brimvale::server
