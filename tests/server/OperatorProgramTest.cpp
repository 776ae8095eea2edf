#include <csignal>
#include <cstdlib>

#include <gtest/gtest.h>

#include "http/HttpLib.h"
#include "platform/TempFolder.h"
#include "server/ServerProcess.h"

namespace brimvale::server::tests {
namespace {

// The variable is set for this test's children only and removed whatever happens.
class OperatorTokenInEnvironment {
public:
    explicit OperatorTokenInEnvironment(const char* token) { setenv("BRIMVALE_OPERATOR_TOKEN", token, 1); }
    ~OperatorTokenInEnvironment() { unsetenv("BRIMVALE_OPERATOR_TOKEN"); }
};

TEST(OperatorProgramTest, TheTokenComesFromTheEnvironmentAndNeverReachesTheLog) {
    platform::tests::TempFolder folder;
    const std::vector<std::string> arguments{"--db", "sqlite:" + (folder / "server.db").string(), "--listen",
                                             "127.0.0.1:0", "--title", "BRIM"};
    {
        OperatorTokenInEnvironment weak("short");
        const auto [status, log] = RunServer(arguments);
        EXPECT_EQ(status, 2);
        EXPECT_NE(log.find("at least 16 characters"), std::string::npos) << log;
        EXPECT_EQ(log.find("short"), std::string::npos) << "a refused token is not repeated either";
    }
    constexpr const char* Token = "a-secret-the-log-must-not-show";
    OperatorTokenInEnvironment good(Token);
    ServerProcess process(arguments);
    const int port = process.WaitForPort();
    ASSERT_GT(port, 0) << process.Log();
    httplib::Client client("127.0.0.1", port);
    const auto saved = client.Post("/admin/api/remote-config", {{"Authorization", std::string("Bearer ") + Token}},
                                   R"({"values":{"COUNT_LEVEL_WIN_SHOW_ADS":4}})", "application/json");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->status, 200) << saved->body;
    const auto guessed = client.Get("/admin/api/remote-config", {{"Authorization", "Bearer a-secret-the-log-must-not-sho"}});
    ASSERT_TRUE(guessed);
    EXPECT_EQ(guessed->status, 401);
    process.Signal(SIGTERM);
    EXPECT_EQ(process.Finish(), 0);
    EXPECT_NE(process.Log().find("path=/admin/api/remote-config status=200"), std::string::npos) << process.Log();
    EXPECT_EQ(process.Log().find("secret"), std::string::npos) << process.Log();
}

} // namespace
} // namespace brimvale::server::tests
