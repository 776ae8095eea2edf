#include <atomic>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "http/HttpLib.h"
#include "platform/TempFolder.h"
#include "server/PostgresCluster.h"
#include "server/ServerProcess.h"
#include "storage/SqliteStorage.h"

namespace brimvale::server::tests {
namespace {

using nlohmann::json;

constexpr const char* Title = "BRIM";

json Call(int port, const std::string& path, const json& body, const std::string& ticket = "", int* status = nullptr) {
    httplib::Client client("127.0.0.1", port);
    httplib::Headers headers;
    if (!ticket.empty()) {
        headers.emplace("Authorization", "Bearer " + ticket);
    }
    const auto result = client.Post(path.c_str(), headers, body.dump(), "application/json");
    if (!result) {
        if (status != nullptr) {
            *status = 0;
        }
        return nullptr;
    }
    if (status != nullptr) {
        *status = result->status;
    }
    return json::parse(result->body);
}

json LogIn(int port, const std::string& customId) {
    return Call(port, "/v1/login", {{"titleId", Title}, {"customId", customId}, {"createAccount", true}});
}

TEST(ServerProgramTest, HelpListsEveryOption) {
    const auto [status, text] = RunServer({"--help"});
    EXPECT_EQ(status, 0);
    for (const char* option :
         {"--db", "--listen", "--title", "--ticket-hours", "--max-body", "--threads", "--seed-players"}) {
        EXPECT_NE(text.find(option), std::string::npos) << option << " missing from:\n" << text;
    }
}

TEST(ServerProgramTest, BadSettingsStopTheStartWithAMessage) {
    const struct {
        std::vector<std::string> Arguments;
        std::string Says;
    } cases[] = {
        {{"--title", "BRIM", "--db", "mysql://here"}, "--db must be sqlite:FILE or postgresql://"},
        {{"--title", "BRIM", "--db", "sqlite:"}, "needs a file name"},
        {{"--title", "BRIM", "--listen", "127.0.0.1"}, "expected HOST:PORT"},
        {{"--title", "BR IM"}, "--title must be 1 to 32 letters and digits"},
        {{"--db", "sqlite:x.db"}, "--title is required"},
    };
    for (const auto& check : cases) {
        const auto [status, text] = RunServer(check.Arguments);
        EXPECT_NE(status, 0) << text;
        EXPECT_NE(text.find(check.Says), std::string::npos) << text;
    }
}

// Writes keep coming while SIGTERM arrives: every write the server answered is in the file.
TEST(ServerProgramTest, SigtermStopsTheServerWithoutLosingAnAnsweredWrite) {
    platform::tests::TempFolder folder;
    const std::string file = (folder / "server.db").string();
    ServerProcess process({"--db", "sqlite:" + file, "--listen", "127.0.0.1:0", "--title", Title});
    const int port = process.WaitForPort();
    ASSERT_GT(port, 0) << process.Log();
    const json login = LogIn(port, "device-1");
    const std::string ticket = login.at("sessionTicket");
    int refused = 0;
    Call(port, "/v1/x%0Aforged%20line", json::object(), "", &refused);
    EXPECT_EQ(refused, 404);

    std::mutex turn;
    std::condition_variable enough;
    int answered = 0;
    bool failed = false;
    std::thread writer([&] {
        for (int value = 1;; ++value) {
            int status = 0;
            Call(port, "/v1/statistic", {{"statistic", "WORLD"}, {"value", value}}, ticket, &status);
            if (status != 200) {
                std::lock_guard lock(turn);
                failed = true;
                enough.notify_one();
                break;
            }
            std::lock_guard lock(turn);
            answered = value;
            enough.notify_one();
        }
    });
    {
        std::unique_lock lock(turn);
        enough.wait(lock, [&] {
            return answered >= 20 || failed;
        });
    }
    ASSERT_GE(answered, 20) << process.Log();
    process.Signal(SIGTERM);
    writer.join();
    EXPECT_EQ(process.Finish(), 0) << process.Log();

    SqliteStorage storage(file);
    const auto entries = storage.Leaderboard(Title, "WORLD", 0, 100);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_GE(entries[0].Value, answered);

    // One access line per request, without the ticket.
    EXPECT_NE(process.Log().find("request method=POST path=/v1/login status=200 ms="), std::string::npos);
    EXPECT_NE(process.Log().find("request method=POST path=/v1/statistic status=200 ms="), std::string::npos);
    EXPECT_EQ(process.Log().find(ticket), std::string::npos);
    // A path the client chose cannot forge a log line.
    EXPECT_EQ(process.Log().find("\nforged"), std::string::npos);
}

TEST(ServerProgramTest, SeedPlayersFillsTheDatabaseAndExits) {
    platform::tests::TempFolder folder;
    const std::string file = (folder / "server.db").string();
    const auto [status, text] = RunServer({"--db", "sqlite:" + file, "--title", Title, "--seed-players", "250"});
    ASSERT_EQ(status, 0) << text;
    SqliteStorage storage(file);
    EXPECT_EQ(storage.Leaderboard(Title, "WORLD", 200, 100).size(), 50u);
}

// The scale-out form: two server processes on one database share accounts, sessions and names.
TEST(ServerProgramTest, TwoServersShareOnePostgresDatabase) {
    PostgresCluster* cluster = PostgresCluster::Shared();
    if (cluster == nullptr) {
        GTEST_SKIP() << "PostgreSQL cannot run here: " << PostgresCluster::Problem();
    }
    const std::string database = cluster->NewDatabase();
    ServerProcess first({"--db", database, "--listen", "127.0.0.1:0", "--title", Title});
    ServerProcess second({"--db", database, "--listen", "127.0.0.1:0", "--title", Title});
    const int firstPort = first.WaitForPort();
    const int secondPort = second.WaitForPort();
    ASSERT_GT(firstPort, 0) << first.Log();
    ASSERT_GT(secondPort, 0) << second.Log();

    const json ann = LogIn(firstPort, "device-ann");
    const json bob = LogIn(secondPort, "device-bob");
    int status = 0;
    Call(secondPort, "/v1/display-name", {{"displayName", "Ann|US"}}, ann.at("sessionTicket"), &status);
    EXPECT_EQ(status, 200) << "a ticket from one server works on the other";
    Call(firstPort, "/v1/display-name", {{"displayName", "Ann|US"}}, bob.at("sessionTicket"), &status);
    EXPECT_EQ(status, 409);
    Call(firstPort, "/v1/statistic", {{"statistic", "WORLD"}, {"value", 7}}, ann.at("sessionTicket"), &status);
    const json page =
        Call(secondPort, "/v1/leaderboard", {{"statistic", "WORLD"}, {"startPosition", 0}}, bob.at("sessionTicket"));
    ASSERT_EQ(page["entries"].size(), 1u);
    EXPECT_EQ(page["entries"][0]["displayName"], "Ann|US");
    EXPECT_EQ(LogIn(secondPort, "device-ann")["playerId"], ann["playerId"]);

    first.Signal(SIGTERM);
    second.Signal(SIGTERM);
    EXPECT_EQ(first.Finish(), 0);
    EXPECT_EQ(second.Finish(), 0);
}

} // namespace
} // namespace brimvale::server::tests
