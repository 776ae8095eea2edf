// Every request body and query the backend server reads, sent to the real server on loopback
// with a real SQLite file behind it: the input's first byte picks the operation, the rest is the
// body (or, for the dashboard's reads, the query after the "?"). A request may be refused (4xx)
// or served (2xx); a 500 means it reached a fault of the server itself.
#include <array>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include <spdlog/spdlog.h>

#include "FuzzFile.h"
#include "api/Serving.h"
#include "http/HttpLib.h"
#include "storage/OpenStorage.h"

namespace {

using namespace brimvale::server;

constexpr const char* Title = "FUZZ";
constexpr const char* OperatorSecret = "fuzz-operator-secret-0123456789";

struct Operation {
    const char* Path;
    bool Operator;      // the operator's token, else the player's session ticket
    bool Query = false; // a GET whose query is the input, else a POST whose body is
};
// New operations go at the end, so that the seeds' first bytes keep their meaning.
constexpr std::array<Operation, 15> Operations{{{"/v1/login", false},
                                                {"/v1/display-name", false},
                                                {"/v1/statistic", false},
                                                {"/v1/leaderboard", false},
                                                {"/v1/analytics", false},
                                                {"/v1/attribution", false},
                                                {"/admin/api/remote-config", true},
                                                {"/admin/api/remote-config/restore", true},
                                                {"/admin/api/players/display-name", true},
                                                {"/admin/api/players/hidden", true},
                                                {"/admin/api/funnel", true, true},
                                                {"/admin/api/retention", true, true},
                                                {"/admin/api/ads", true, true},
                                                {"/admin/api/economy", true, true},
                                                {"/admin/api/leaderboard", true, true}}};

struct Server {
    std::unique_ptr<Storage> storage;
    std::unique_ptr<Serving> serving;
    std::unique_ptr<httplib::Client> client;
    std::string ticket;
    std::filesystem::path file;

    Server()
    {
        spdlog::set_level(spdlog::level::off);
        // In memory-backed storage where there is one: every served write is a commit, and a
        // disk's sync per commit would make this target a hundred times slower.
        const std::filesystem::path shm = "/dev/shm";
        file = (std::filesystem::is_directory(shm) ? shm : brimvale::fuzz::ScratchFolder()) /
                          ("brimvale-fuzz-server-" + std::to_string(::getpid()) + ".db");
        std::filesystem::remove(file);
        storage = OpenStorage("sqlite:" + file.string());
        serving = std::make_unique<Serving>(*storage, ApiSettings{Title, std::chrono::hours(1), 8192, OperatorSecret},
                                            "127.0.0.1", 0, 2);
        client = std::make_unique<httplib::Client>("127.0.0.1", serving->Port());
        client->set_keep_alive(true);
        client->set_tcp_nodelay(true); // else each request waits out a delayed acknowledgement
        const auto login = client->Post("/v1/login", R"({"titleId":"FUZZ","customId":"fuzzer","createAccount":true})",
                                        "application/json");
        if (!login || login->status != 200) {
            std::abort();
        }
        const std::string body = login->body;
        const auto at = body.find("\"sessionTicket\":\"");
        const auto start = at + 17;
        ticket = body.substr(start, body.find('"', start) - start);
    }
    ~Server()
    {
        client.reset();
        serving.reset();
        storage.reset();
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        std::filesystem::remove(file.string() + "-wal", ignored);
        std::filesystem::remove(file.string() + "-shm", ignored);
    }
};

// The input as a query that always makes a well-formed request line: every byte but the
// unreserved ones and the separators `&` and `=` percent-encoded, so the handlers see any bytes
// at all as names and values. (Raw bytes would mostly test cpp-httplib's request parser, and a
// request line it refuses closes the kept-alive connection under the next request.)
std::string Query(std::string_view input)
{
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string query;
    for (const char c : input.substr(0, 1024)) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '-' || c == '.' || c == '_' || c == '~' || c == '&' || c == '=') {
            query.push_back(c);
        } else {
            query += {'%', Hex[byte >> 4], Hex[byte & 15]};
        }
    }
    return query;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Server server;
    if (size == 0) {
        return 0;
    }
    const Operation& operation = Operations[data[0] % Operations.size()];
    const httplib::Headers headers{
        {"Authorization", "Bearer " + (operation.Operator ? std::string(OperatorSecret) : server.ticket)}};
    const std::string input(brimvale::fuzz::AsText(data + 1, size - 1));
    const auto answer = operation.Query ? server.client->Get(std::string(operation.Path) + "?" + Query(input), headers)
                                        : server.client->Post(operation.Path, headers, input, "application/json");
    if (!answer || answer->status >= 500) {
        std::abort();
    }
    return 0;
}
