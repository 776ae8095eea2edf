#include <gtest/gtest.h>

#include "server/LiveServer.h"

namespace brimvale::server::tests {
namespace {

using nlohmann::json;

using LeaderboardTest = LiveServer;

std::vector<std::string> Names(const json& entries) {
    std::vector<std::string> names;
    for (const json& entry : entries) {
        names.push_back(entry["displayName"]);
    }
    return names;
}

TEST_P(LeaderboardTest, ScoresPutPlayersInTheirPlaces) {
    const Session ann = Player("device-ann", "Ann|US", "WORLD", 5);
    const Session bob = Player("device-bob", "Bob|VN", "WORLD", 9);
    // Cid reaches 5 after Ann, so Ann stays ahead of her among equals.
    const Session cid = Player("device-cid", "Cid|US", "WORLD", 5);

    const json page = Page(ann, "WORLD", 0);
    EXPECT_EQ(page, (json{{{"displayName", "Bob|VN"}, {"position", 0}, {"value", 9}, {"playerId", bob.PlayerId}},
                          {{"displayName", "Ann|US"}, {"position", 1}, {"value", 5}, {"playerId", ann.PlayerId}},
                          {{"displayName", "Cid|US"}, {"position", 2}, {"value", 5}, {"playerId", cid.PlayerId}}}));

    // Posting the same level again keeps Ann's place; a new best moves Cid to the top.
    ASSERT_EQ(Post("/v1/statistic", {{"statistic", "WORLD"}, {"value", 5}}, ann.Ticket).Status, 200);
    ASSERT_EQ(Post("/v1/statistic", {{"statistic", "WORLD"}, {"value", 12}}, cid.Ticket).Status, 200);
    EXPECT_EQ(Names(Page(bob, "WORLD", 0)), (std::vector<std::string>{"Cid|US", "Bob|VN", "Ann|US"}));

    // A lower value replaces a higher one: the game posts its current level, not a best.
    ASSERT_EQ(Post("/v1/statistic", {{"statistic", "WORLD"}, {"value", 0}}, cid.Ticket).Status, 200);
    EXPECT_EQ(Names(Page(bob, "WORLD", 0)), (std::vector<std::string>{"Bob|VN", "Ann|US", "Cid|US"}));

    // Each table ranks only its own posts.
    ASSERT_EQ(Post("/v1/statistic", {{"statistic", "US"}, {"value", 3}}, cid.Ticket).Status, 200);
    ASSERT_EQ(Post("/v1/statistic", {{"statistic", "US"}, {"value", 4}}, ann.Ticket).Status, 200);
    EXPECT_EQ(Names(Page(bob, "US", 0)), (std::vector<std::string>{"Ann|US", "Cid|US"}));
    EXPECT_EQ(Page(bob, "VN", 0), json::array());
    EXPECT_EQ(Page(bob, "THANKSGIVING", 0), json::array());
}

TEST_P(LeaderboardTest, ExtremeValuesRankInOrder) {
    const Session low = Player("device-low", "Low|US", "THANKSGIVING", INT32_MIN);
    const Session high = Player("device-high", "High|US", "THANKSGIVING", INT32_MAX);
    const json page = Page(low, "THANKSGIVING", 0);
    ASSERT_EQ(page.size(), 2u);
    EXPECT_EQ(page[0]["value"], INT32_MAX);
    EXPECT_EQ(page[1]["value"], INT32_MIN);
}

// Pages of at most 100 entries: the game reads from 0, then from 100, 200, ... until a page
// comes back empty. The parameter is "<storage>:<entries in the table>".
class PagingTest : public LiveServer {
protected:
    static int EntriesFor(const std::string& name) { return std::stoi(name.substr(name.find(':') + 1)); }
};

// Player i's display name. Built by appending: GCC 12 at -O3 warns falsely on a literal put in
// front of a temporary string.
std::string PlayerName(int i) {
    std::string name = "P";
    name += std::to_string(i);
    name += "|US";
    return name;
}

TEST_P(PagingTest, PagesOfAHundredCoverTheTable) {
    const int count = EntriesFor(GetParam());
    Session viewer;
    for (int i = 0; i < count; ++i) {
        // Player i scores i, so the table reads count-1, count-2, ... 0.
        viewer = Player(std::string("device-").append(std::to_string(i)), PlayerName(i), "WORLD", i);
    }
    int expected = count - 1;
    for (int start = 0; start <= count + 100; start += 100) {
        const json page = Page(viewer, "WORLD", start);
        const int size = std::max(0, std::min(100, count - start));
        ASSERT_EQ(static_cast<int>(page.size()), size) << "page from " << start;
        for (int k = 0; k < size; ++k) {
            EXPECT_EQ(page[k]["position"], start + k);
            EXPECT_EQ(page[k]["value"], expected);
            EXPECT_EQ(page[k]["displayName"], PlayerName(expected));
            --expected;
        }
    }
    EXPECT_EQ(expected, -1);

    // A page may also start between the hundreds, and ask for fewer.
    const Answer middle =
        Post("/v1/leaderboard", {{"statistic", "WORLD"}, {"startPosition", 5}, {"maxResults", 3}}, viewer.Ticket);
    ASSERT_EQ(middle.Status, 200);
    ASSERT_EQ(static_cast<int>(middle.Body["entries"].size()), std::min(3, count - 5));
    EXPECT_EQ(middle.Body["entries"][0]["position"], 5);
    EXPECT_EQ(middle.Body["entries"][0]["value"], count - 6);
}

std::string PagingName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    name[name.find(':')] = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Storages, LeaderboardTest, ::testing::Values("sqlite", "postgresql"), StorageName);
INSTANTIATE_TEST_SUITE_P(Tables, PagingTest,
                         ::testing::Values("sqlite:7", "sqlite:100", "sqlite:250", "postgresql:7", "postgresql:100",
                                           "postgresql:250"),
                         PagingName);

} // namespace
} // namespace brimvale::server::tests
