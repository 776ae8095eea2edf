/*
 * Checks the operators' side of the server: the funnel, retention, ads and economy reports, the
 * renaming and hiding of players, the token that guards them, and the page itself. Setup posts the
 * seeded events through the analytics intake before each test, so a report is checked along the
 * whole way from a posted batch to the query's answer. The expected numbers come from the seed's
 * table of device days, counted from an install day ten days back. Moderation is checked from both
 * ends, on the operator's board and on the board the game reads.
 */
#include <chrono>

#include <gtest/gtest.h>

#include "api/DashboardViews.h"
#include "server/DashboardSeed.h"
#include "server/LiveServer.h"

namespace brimvale::server::tests {
namespace {

using nlohmann::json;

constexpr std::int64_t DayMs = 86'400'000;

// The operators' queries on a real server, over events that came in through the intake.
class DashboardTest : public LiveServer {
protected:
    // The base class must bring the server up first. When it skips the test, that ends only its
    // own SetUp, so the skip has to be asked for here, or the seeding would go on regardless.
    void SetUp() override {
        LiveServer::SetUp();
        if (IsSkipped()) {
            return;
        }
        // Whole UTC days since the epoch; the division drops the hours of today.
        const std::int64_t today =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
                .count() /
            DayMs;
        // The seed reaches seven days past the install day, so its last events lie three days back
        // and none is in the future.
        installDay_ = today - 10;
        SeedDashboardEvents(installDay_, [this](const json& batch) {
            // A failure here leaves only the lambda, so the remaining batches are still posted and
            // the test body still runs.
            const Answer answer = Post("/v1/analytics", batch);
            ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
        });
    }

    // Sends the operator's token and returns the body even when the status is wrong. ASSERT cannot
    // be used in a function that returns a value, so the caller's own checks fail after this one.
    json Query(const std::string& path) {
        const Answer answer = Get(path, OperatorSecret);
        EXPECT_EQ(answer.Status, 200) << path << ": " << answer.Body.dump();
        return answer.Body;
    }

    std::int64_t installDay_ = 0;
};

TEST_P(DashboardTest, TheFunnelCountsEachLevelsEventsAndWherePlayersStop) {
    const json funnel = Query("/admin/api/funnel");
    // Must stop on a mismatch, because the loop below indexes the levels by the seed's count.
    ASSERT_EQ(funnel["levels"].size(), SeededFunnel().size()) << funnel.dump();
    for (std::size_t i = 0; i < SeededFunnel().size(); ++i) {
        const SeededLevel& want = SeededFunnel()[i];
        const json& got = funnel["levels"][i];
        SCOPED_TRACE("level " + std::to_string(want.Level));
        // The report numbers levels from 0, the seed from 1.
        EXPECT_EQ(got["index"], want.Level - 1);
        EXPECT_EQ(got["started"], want.Started);
        EXPECT_EQ(got["completed"], want.Completed);
        EXPECT_EQ(got["failed"], want.Failed);
        EXPECT_EQ(got["skipped"], want.Skipped);
        EXPECT_EQ(got["players"], want.Players);
        EXPECT_EQ(got["stopped"], want.Stopped);
    }
    EXPECT_EQ(funnel["players"], 3);

    // A span of time counts only what happened in it: the install day alone.
    const std::string day = "?from=" + std::to_string(installDay_ * DayMs) + "&to=" + std::to_string((installDay_ + 1) * DayMs);
    // On the install day level 1 was started once by A and twice by B, which makes 3; C's start
    // came a day later. Level 3 was started that day but completed only on day 7, so it has a row
    // with no completion.
    const json first = Query("/admin/api/funnel" + day);
    ASSERT_EQ(first["levels"].size(), 3u);
    EXPECT_EQ(first["levels"][0]["started"], 3);
    EXPECT_EQ(first["levels"][2]["completed"], 0);

    const Answer bad = Get("/admin/api/funnel?from=yesterday", OperatorSecret);
    EXPECT_EQ(bad.Status, 400);
    // The exact text is compared: it names the parameter and quotes the value it was given.
    EXPECT_EQ(bad.Body["error"]["message"], "query \"from\": expected a time in ms since the epoch, got \"yesterday\"");
}

TEST_P(DashboardTest, RetentionAdsAndEconomyCountByDay) {
    // A and B install on the first day and only A comes back, on days 1 and 7. C installs a day
    // later and returns the day after with nothing but a button click, so a return needs no level
    // event.
    EXPECT_EQ(Query("/admin/api/retention")["days"],
              (json{{{"day", DayText(installDay_)}, {"installs", 2}, {"day1", 1}, {"day7", 1}},
                    {{"day", DayText(installDay_ + 1)}, {"installs", 1}, {"day1", 1}, {"day7", 0}}}));

    const json ads = Query("/admin/api/ads")["days"];
    // Only days with ad events get a row: the install day with B's rewarded video, the next with
    // A's interstitial. Day 7 had play but no ads.
    ASSERT_EQ(ads.size(), 2u) << ads.dump();
    EXPECT_EQ(ads[0]["day"], DayText(installDay_));
    EXPECT_EQ(ads[0]["rewarded"], 1);
    EXPECT_EQ(ads[0]["interstitials"], 0);
    EXPECT_EQ(ads[0]["revenueMicros"], (json{{"USD", 30000}}));
    EXPECT_EQ(ads[1]["interstitials"], 1);
    EXPECT_EQ(ads[1]["interstitialRequests"], 1);
    EXPECT_EQ(ads[1]["paidImpressions"], 1);
    EXPECT_EQ(ads[1]["revenueMicros"], (json{{"USD", 12000}}));

    const json economy = Query("/admin/api/economy");
    EXPECT_EQ(economy["coinPayments"],
              (json{{{"source", "castleStages"}, {"event", "BUILD_CASTLE"}, {"payments", 1}},
                    {{"source", "skins"}, {"event", "UNLOCK_SKIN_COINS"}, {"payments", 1}}}));
    // B's skin on the install day and A's castle stage on day 7 make the two rows; the days
    // between are left out.
    ASSERT_EQ(economy["days"].size(), 2u);
    EXPECT_EQ(economy["days"][1]["day"], DayText(installDay_ + 7));
    EXPECT_EQ(economy["days"][1]["castleStages"], 1);
}

TEST_P(DashboardTest, EveryOperatorQueryNeedsTheToken) {
    const Session player = LogIn("player-1");
    for (const std::string path : {"/admin/api/funnel", "/admin/api/retention", "/admin/api/ads",
                                   "/admin/api/economy", "/admin/api/leaderboard", "/admin/api/remote-config"}) {
        // An empty token, a wrong one and a player's valid session ticket: being logged in to the
        // game opens nothing here.
        for (const std::string& token : {std::string(), std::string("operator-secret-of-the-testz"), player.Ticket}) {
            const Answer answer = Get(path, token);
            EXPECT_EQ(answer.Status, 401) << path << " with \"" << token << "\"";
            EXPECT_EQ(answer.Body["error"]["code"], "invalid_operator_token") << path;
        }
    }
    for (const std::string path : {"/admin/api/players/display-name", "/admin/api/players/hidden"}) {
        // One body goes to both routes, though the second is otherwise sent a "hidden" flag. The
        // token is what decides the answer.
        const Answer answer = Post(path, {{"playerId", player.PlayerId}, {"displayName", "x"}}, "wrong-token");
        EXPECT_EQ(answer.Status, 401) << path;
    }
}

TEST_P(DashboardTest, AnOperatorRenamesOrHidesAPlayerAndTheGamesBoardsFollow) {
    // Scores of 9, 7 and 5 put the player to be moderated in the middle, at index 1, where a gap
    // left by hiding would show.
    const Session ann = Player("ann", "Ann|US", "WORLD", 9);
    const Session rude = Player("rude", "Rude name|US", "WORLD", 7);
    const Session bob = Player("bob", "Bob|VN", "WORLD", 5);

    const Answer renamed =
        Post("/admin/api/players/display-name", {{"playerId", rude.PlayerId}, {"displayName", "Player|US"}}, OperatorSecret);
    ASSERT_EQ(renamed.Status, 200) << renamed.Body.dump();
    EXPECT_EQ(Page(bob, "WORLD", 0)[1]["displayName"], "Player|US");

    // An operator's rename is held to the same uniqueness as a player's own: Ann has this name, so
    // it is refused.
    const Answer taken =
        Post("/admin/api/players/display-name", {{"playerId", rude.PlayerId}, {"displayName", "Ann|US"}}, OperatorSecret);
    EXPECT_EQ(taken.Status, 409);

    ASSERT_EQ(Post("/admin/api/players/hidden", {{"playerId", rude.PlayerId}, {"hidden", true}}, OperatorSecret).Status,
              200);
    const json page = Page(bob, "WORLD", 0);
    ASSERT_EQ(page.size(), 2u) << page.dump();
    EXPECT_EQ(page[0]["playerId"], ann.PlayerId);
    EXPECT_EQ(page[1]["playerId"], bob.PlayerId);
    EXPECT_EQ(page[1]["position"], 1) << "the hidden player leaves no gap";

    // The operator still sees the hidden player, marked, and can show it again.
    const json moderated = Query("/admin/api/leaderboard?statistic=WORLD")["entries"];
    ASSERT_EQ(moderated.size(), 3u);
    // The hidden player keeps its place between Ann and Bob here, under the name given above.
    EXPECT_EQ(moderated[1]["displayName"], "Player|US");
    EXPECT_TRUE(moderated[1]["hidden"].get<bool>());
    ASSERT_EQ(Post("/admin/api/players/hidden", {{"playerId", rude.PlayerId}, {"hidden", false}}, OperatorSecret).Status,
              200);
    EXPECT_EQ(Page(bob, "WORLD", 0).size(), 3u);

    const Answer nobody =
        Post("/admin/api/players/hidden", {{"playerId", "0000000000000000"}, {"hidden", true}}, OperatorSecret);
    EXPECT_EQ(nobody.Status, 404);
    EXPECT_EQ(nobody.Body["error"]["code"], "player_not_found");
    // An empty name is refused for operators just as it is for players.
    const Answer badName =
        Post("/admin/api/players/display-name", {{"playerId", bob.PlayerId}, {"displayName", ""}}, OperatorSecret);
    EXPECT_EQ(badName.Status, 400);
}

TEST_P(DashboardTest, ThePageAndItsChartLibraryComeFromThisServer) {
    httplib::Client client("127.0.0.1", port_);
    // The page is fetched without a token: it has to load before an operator can enter one, and
    // only the queries behind it ask for it.
    const auto page = client.Get("/admin");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_NE(page->body.find("/admin/lib/d3.min.js"), std::string::npos);
    // This searches the whole HTML text, so even an XML namespace or a comment with a full address
    // in the page would fail the test.
    EXPECT_EQ(page->body.find("http://"), std::string::npos) << "the page asks nothing of the internet";
    EXPECT_EQ(page->body.find("https://"), std::string::npos);
    // Looks for one directive inside the header, so the policy may carry others as well.
    EXPECT_NE(page->get_header_value("Content-Security-Policy").find("default-src 'self'"), std::string::npos);
    const auto library = client.Get("/admin/lib/d3.min.js");
    ASSERT_TRUE(library);
    ASSERT_EQ(library->status, 200) << library->body;
    EXPECT_NE(library->body.find("d3"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Storages, DashboardTest, ::testing::Values("sqlite", "postgresql"), StorageName);

} // namespace
} // namespace brimvale::server::tests
