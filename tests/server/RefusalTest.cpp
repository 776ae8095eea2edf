#include <gtest/gtest.h>

#include "server/LiveServer.h"

namespace brimvale::server::tests {
namespace {

using nlohmann::json;

using RefusalTest = LiveServer;

TEST_P(RefusalTest, CallsWithoutAGoodTicketAreRefused) {
    LogIn("device-real");
    const std::string forged(64, 'a');
    const struct {
        std::string Header;
        std::string Code;
    } cases[] = {
        {"", "missing_ticket"},
        {"Bearer " + forged, "invalid_ticket"},                   // the right form, no session
        {"Bearer not-a-ticket", "invalid_ticket"},
        {forged, "invalid_ticket"},                               // no scheme
        {"Bearer " + std::string(64, 'A'), "invalid_ticket"},     // the hash of a different text
    };
    for (const auto& check : cases) {
        httplib::Client client("127.0.0.1", port_);
        httplib::Headers headers;
        if (!check.Header.empty()) {
            headers.emplace("Authorization", check.Header);
        }
        for (const auto& result :
             {client.Get("/v1/profile", headers),
              client.Post("/v1/statistic", headers, R"({"statistic":"WORLD","value":1})", "application/json"),
              client.Post("/v1/display-name", headers, R"({"displayName":"Eve|US"})", "application/json"),
              client.Post("/v1/leaderboard", headers, R"({"statistic":"WORLD","startPosition":0})",
                          "application/json")}) {
            ASSERT_TRUE(result);
            EXPECT_EQ(result->status, 401) << check.Header;
            EXPECT_EQ(json::parse(result->body)["error"]["code"], check.Code) << check.Header;
        }
    }
    // Nothing the refused calls sent was stored.
    const Session real = LogIn("device-real");
    EXPECT_EQ(Page(real, "WORLD", 0), json::array());
}

TEST_P(RefusalTest, BadBodiesGetAClearRefusal) {
    const Session player = LogIn("device-bodies");
    const struct {
        std::string Path;
        std::string Body;
        int Status;
        std::string Code;
    } cases[] = {
        {"/v1/statistic", "{", 400, "invalid_request"},
        {"/v1/statistic", "", 400, "invalid_request"},
        {"/v1/statistic", "[1, 2]", 400, "invalid_request"},
        {"/v1/statistic", R"({"statistic":"WORLD","value":"12"})", 400, "invalid_request"},
        {"/v1/statistic", R"({"statistic":"WORLD","value":1.5})", 400, "invalid_request"},
        {"/v1/statistic", R"({"statistic":"WORLD","value":2147483648})", 400, "invalid_request"},
        {"/v1/statistic", R"({"statistic":"WORLD","value":18446744073709551615})", 400, "invalid_request"},
        {"/v1/statistic", R"({"statistic":"WORLD"})", 400, "invalid_request"},
        {"/v1/statistic", R"({"statistic":"WORLD","value":1,"value":2})", 400, "invalid_request"},
        {"/v1/statistic", R"({"statistic":"WORLD","value":1,"version":3})", 400, "invalid_request"},
        {"/v1/statistic", R"({"statistic":"world","value":1})", 400, "unknown_statistic"},
        {"/v1/statistic", R"({"statistic":"USA","value":1})", 400, "unknown_statistic"},
        {"/v1/statistic", R"({"statistic":"../players","value":1})", 400, "unknown_statistic"},
        {"/v1/statistic", R"({"statistic":"WORLD'; DROP TABLE players; --","value":1})", 400, "unknown_statistic"},
        {"/v1/leaderboard", R"({"statistic":"","startPosition":0})", 400, "unknown_statistic"},
        {"/v1/leaderboard", R"({"statistic":"WORLD","startPosition":-1})", 400, "invalid_request"},
        {"/v1/leaderboard", R"({"statistic":"WORLD","startPosition":1000001})", 400, "invalid_request"},
        {"/v1/leaderboard", R"({"statistic":"WORLD","startPosition":"0"})", 400, "invalid_request"},
        {"/v1/leaderboard", R"({"statistic":"WORLD","startPosition":0,"maxResults":101})", 400, "invalid_request"},
        {"/v1/leaderboard", R"({"statistic":"WORLD","startPosition":0,"maxResults":0})", 400, "invalid_request"},
        {"/v1/display-name", R"({"displayName":7})", 400, "invalid_request"},
        {"/v1/display-name", R"({"displayName":null})", 400, "invalid_request"},
        {"/v1/display-name", "{\"displayName\":\"" + std::string(9000, 'a') + "\"}", 413, "request_too_large"},
        {"/v1/no-such-call", "{}", 404, "not_found"},
    };
    for (const auto& check : cases) {
        const Answer answer = PostText(check.Path, check.Body, player.Ticket);
        EXPECT_EQ(answer.Status, check.Status) << check.Path << " " << check.Body.substr(0, 80);
        EXPECT_EQ(answer.Body["error"]["code"], check.Code) << check.Path << " " << check.Body.substr(0, 80);
        EXPECT_FALSE(answer.Body["error"]["message"].get<std::string>().empty());
    }
    // The server is still up, and nothing of the refused requests was stored.
    EXPECT_EQ(Get("/health").Status, 200);
    EXPECT_EQ(Page(player, "WORLD", 0), json::array());
    EXPECT_EQ(Get("/v1/profile", player.Ticket).Body["displayName"], "");
}

TEST_P(RefusalTest, MessagesNameTheFieldThatWasWrong) {
    const Session player = LogIn("device-messages");
    const Answer answer = PostText("/v1/statistic", R"({"statistic":"WORLD","value":"12"})", player.Ticket);
    EXPECT_EQ(answer.Body["error"]["message"],
              "request body: field \"value\": expected a whole number, got a string");
    const Answer login = Post("/v1/login", {{"titleId", Title}, {"customId", "has space"}, {"createAccount", true}});
    EXPECT_EQ(login.Status, 400);
    EXPECT_EQ(login.Body["error"]["code"], "invalid_custom_id");
}

INSTANTIATE_TEST_SUITE_P(Storages, RefusalTest, ::testing::Values("sqlite", "postgresql"), StorageName);

} // namespace
} // namespace brimvale::server::tests
