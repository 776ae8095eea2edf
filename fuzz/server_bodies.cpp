// Every request body the backend server reads, sent to the real server on loopback with a real
// SQLite file behind it: the input's first byte picks the operation, the rest is the body. A body
// may be refused (4xx) or served (2xx); a 500 means a body reached a fault of the server itself.
#include <array>
#include <cstdlib>
#include <memory>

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
    bool Operator; // the operator's token, else the player's session ticket
};
constexpr std::array<Operation, 8> Operations{{{"/v1/login", false},
                                               {"/v1/display-name", false},
                                               {"/v1/statistic", false},
                                               {"/v1/leaderboard", false},
                                               {"/v1/analytics", false},
                                               {"/v1/attribution", false},
                                               {"/admin/api/remote-config", true},
                                               {"/admin/api/remote-config/restore", true}}};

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
    const auto answer = server.client->Post(operation.Path, headers, std::string(brimvale::fuzz::AsText(data + 1, size - 1)),
                                            "application/json");
    if (!answer || answer->status >= 500) {
        std::abort();
    }
    return 0;
}
