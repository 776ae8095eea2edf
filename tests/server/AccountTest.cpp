/*
 * Plays a game client against a running server: it logs in by custom id, then reads the profile
 * and sets the display name with the session ticket that the login gave back. The ticket alone
 * tells the server which player asks, so each test logs in before it touches a profile or a name.
 * The checks read status codes, error codes and JSON bodies, not the storage. The whole suite runs
 * once on sqlite and once on postgresql, and both must give the same answers.
 */
#include <algorithm>
#include <thread>

#include <gtest/gtest.h>

#include "server/LiveServer.h"

namespace brimvale::server::tests {
namespace {

using nlohmann::json;

using AccountTest = LiveServer;

TEST_P(AccountTest, ALoginCreatesTheAccountOnceAndReachesItAgain) {
    const Answer first = Post("/v1/login", {{"titleId", Title}, {"customId", "device-1"}, {"createAccount", true}});
    ASSERT_EQ(first.Status, 200) << first.Body.dump();
    EXPECT_TRUE(first.Body["newlyCreated"].get<bool>());
    const Answer again = Post("/v1/login", {{"titleId", Title}, {"customId", "device-1"}, {"createAccount", true}});
    ASSERT_EQ(again.Status, 200);
    EXPECT_FALSE(again.Body["newlyCreated"].get<bool>());
    EXPECT_EQ(again.Body["playerId"], first.Body["playerId"]);
    // One player, two different tickets: the loop at the end needs them distinct to show that each
    // works by itself.
    EXPECT_NE(again.Body["sessionTicket"], first.Body["sessionTicket"]);

    // A plain HTTP client lets the test write the Authorization header itself, with a lower-case
    // scheme name.
    httplib::Client client("127.0.0.1", port_);
    const auto lowerCase =
        client.Get("/v1/profile", {{"Authorization", "bearer " + again.Body["sessionTicket"].get<std::string>()}});
    // The result is false when no response came at all, so the test must stop here before it
    // dereferences it.
    ASSERT_TRUE(lowerCase);
    EXPECT_EQ(lowerCase->status, 200) << "the scheme's name is case-insensitive";

    // Both tickets stay good: a second device's login does not end the first one's session.
    for (const Answer* login : {&first, &again}) {
        const Answer profile = Get("/v1/profile", login->Body["sessionTicket"]);
        EXPECT_EQ(profile.Status, 200);
        // A new account has an empty display name. Comparing the whole body also catches a field
        // that is added or lost.
        EXPECT_EQ(profile.Body, (json{{"playerId", first.Body["playerId"]}, {"displayName", ""}}));
    }
}

TEST_P(AccountTest, ALoginThatMayNotCreateOrNamesAnotherTitleIsRefused) {
    const Answer unknown =
        Post("/v1/login", {{"titleId", Title}, {"customId", "nobody-yet"}, {"createAccount", false}});
    EXPECT_EQ(unknown.Status, 404);
    EXPECT_EQ(unknown.Body["error"]["code"], "account_not_found");
    // Creating is allowed in this request, so only the foreign title can be the reason for the
    // refusal.
    const Answer otherTitle =
        Post("/v1/login", {{"titleId", "OTHER"}, {"customId", "device-1"}, {"createAccount", true}});
    EXPECT_EQ(otherTitle.Status, 400);
    EXPECT_EQ(otherTitle.Body["error"]["code"], "unknown_title");
}

TEST_P(AccountTest, TheSecondPlayerCannotTakeTheFirstPlayersName) {
    const Session ann = LogIn("device-ann");
    const Session bob = LogIn("device-bob");
    ASSERT_NE(ann.PlayerId, bob.PlayerId);
    ASSERT_EQ(Post("/v1/display-name", {{"displayName", "Ann|US"}}, ann.Ticket).Status, 200);

    const Answer taken = Post("/v1/display-name", {{"displayName", "Ann|US"}}, bob.Ticket);
    EXPECT_EQ(taken.Status, 409);
    EXPECT_EQ(taken.Body["error"]["code"], "name_taken");
    // A refused claim changes nothing: Bob still has the empty name he started with.
    EXPECT_EQ(Get("/v1/profile", bob.Ticket).Body["displayName"], "");

    // Writing one's own name again is no clash; a name another player let go is free.
    EXPECT_EQ(Post("/v1/display-name", {{"displayName", "Ann|US"}}, ann.Ticket).Status, 200);
    // Ann has to move to another name before Bob asks again, or his request would clash as it did
    // above.
    EXPECT_EQ(Post("/v1/display-name", {{"displayName", "Annie|US"}}, ann.Ticket).Status, 200);
    EXPECT_EQ(Post("/v1/display-name", {{"displayName", "Ann|US"}}, bob.Ticket).Status, 200);
    EXPECT_EQ(Get("/v1/profile", ann.Ticket).Body, (json{{"playerId", ann.PlayerId}, {"displayName", "Annie|US"}}));
    EXPECT_EQ(Get("/v1/profile", bob.Ticket).Body, (json{{"playerId", bob.PlayerId}, {"displayName", "Ann|US"}}));
}

TEST_P(AccountTest, OfPlayersClaimingOneNameAtOnceExactlyOneGetsIt) {
    std::vector<Session> players;
    for (int i = 0; i < 8; ++i) {
        players.push_back(LogIn("device-" + std::to_string(i)));
    }
    // Sized before the threads start, so each thread writes its own element without a lock and the
    // vector never reallocates under them.
    std::vector<int> statuses(players.size());
    std::vector<std::thread> claims;
    for (std::size_t i = 0; i < players.size(); ++i) {
        // The index is captured by value because the loop goes on changing it while the threads
        // run.
        claims.emplace_back([&, i] {
            statuses[i] = Post("/v1/display-name", {{"displayName", "Same|US"}}, players[i].Ticket).Status;
        });
    }
    for (std::thread& claim : claims) {
        claim.join();
    }
    // Eight claims must end as one 200 and seven 409. Any other status, such as a server error
    // from two colliding writes, breaks one of the two counts.
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 200), 1);
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), 409), 7);
}

TEST_P(AccountTest, DisplayNamesFollowTheServersRules) {
    // One player writes all the names, so an accepted name just replaces the one before.
    const Session player = LogIn("device-rules");
    struct Case {
        std::string Name;
        bool Accepted;
    };
    std::string fortyAccents;
    for (int i = 0; i < 40; ++i) {
        // Two bytes of UTF-8 for one character, which shows that the limit of 40 counts characters
        // and not bytes.
        fortyAccents += "\xc3\xa9";
    }
    const Case cases[] = {
        {"   ", true},                 // the game sends a name of spaces unchanged
        {"A|B|US", true},              // readers split at the first "|"
        {fortyAccents, true},          // 40 characters, 80 bytes
        {std::string(41, 'a'), false}, // one too many
        {"", false},
        {"Ann\n|US", false},           // control character
        {"Ann\x7f|US", false},         // DEL
        {"Ann\xe2\x80\xa8|US", false}, // line separator
        {"Ann\xff|US", false},         // not UTF-8
        {"Ann\xc0\xaf|US", false},     // overlong form of "/"
    };
    for (const Case& check : cases) {
        // nlohmann refuses to dump invalid UTF-8, so the body is written by hand.
        std::string escaped;
        // JSON forbids a raw newline inside a string, so it is escaped to reach the name check as
        // part of a well-formed body. The other bytes go out as they are.
        for (const char c : check.Name) {
            if (c == '\n') {
                escaped += "\\n";
            } else {
                escaped += c;
            }
        }
        const Answer answer = PostText("/v1/display-name", "{\"displayName\":\"" + escaped + "\"}", player.Ticket);
        EXPECT_EQ(answer.Status, check.Accepted ? 200 : 400) << "name: " << check.Name << " " << answer.Body.dump();
        // A name with broken UTF-8 may be refused as a bad request body before the name's own
        // rules apply, so either code will do.
        if (!check.Accepted && answer.Status == 400) {
            EXPECT_TRUE(answer.Body["error"]["code"] == "invalid_display_name" ||
                        answer.Body["error"]["code"] == "invalid_request")
                << answer.Body.dump();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Storages, AccountTest, ::testing::Values("sqlite", "postgresql"), StorageName);

} // namespace
} // namespace brimvale::server::tests
