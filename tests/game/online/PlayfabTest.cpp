/*
 * Runs the Playfab calls against the backend that the fixture provides, from login through naming,
 * scores, profile and tables to the top 100 question. Calls answer through callbacks, so each test
 * starts one, lets Settle deliver the answers and only then looks at what the callbacks stored.
 * The helpers LogInAs, Profile and Board wrap that pattern for the common calls. A login has to
 * come first, because the server refuses a score from a client without one.
 */
#include <optional>
#include <string>
#include <vector>

#include <SQLiteCpp/Database.h>

#include "game/online/BackendFixture.h"
#include "game/online/playfab/Playfab.h"
#include "game/shell/data/Data.h"

using namespace brimvale;
using namespace brimvale::game;

namespace {

class PlayfabTest : public brimvale::testing::BackendTest {
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        // A fixed id makes each login within a test come from the same device, and so reach the
        // same account.
        Data::SetCustomId("5f0c2a1e-device-one");
    }

    // Logs in and names the account; returns the error, if any, of the name.
    std::optional<std::string> LogInAs(const std::string& displayName)
    {
        std::optional<std::string> failure;
        // The name is sent from the login's success callback because it needs the session. Both
        // error callbacks write to the same variable, so a failed login is returned as well as a
        // refused name.
        Playfab::Login([&] { Playfab::UpdateDisplayName(displayName, {}, [&](const std::string& e) { failure = e; }); },
                       [&](const std::string& e) { failure = e; });
        // The callbacks hold references to the local variable, so the answers have to arrive
        // before the function returns.
        Settle();
        return failure;
    }

    PlayerProfile Profile()
    {
        PlayerProfile profile;
        // No error callback is given, so a failed call shows up as a default profile.
        Playfab::GetPlayerProfile([&](const PlayerProfile& p) { profile = p; });
        Settle();
        return profile;
    }

    std::vector<LeaderboardEntry> Board(const std::string& table, int start)
    {
        std::vector<LeaderboardEntry> entries;
        // A failed call also leaves the list empty; expecting an empty board therefore means
        // something only where other calls in the test have worked.
        Playfab::GetLeaderboard(table, start, [&](const std::vector<LeaderboardEntry>& e) { entries = e; });
        Settle();
        return entries;
    }
};

TEST_F(PlayfabTest, ALoginNamesTheAccountPostsScoresAndReadsItsProfileAndTables)
{
    AddPlayer("other-device", "Bob|VN", 9);
    EXPECT_EQ(LogInAs("Ann|US"), std::nullopt);
    bool posted = false;
    Playfab::UpdateScore("WORLD", 4, [&] { posted = true; });
    Playfab::UpdateScore("US", 4, {});
    Settle();
    EXPECT_TRUE(posted);

    const PlayerProfile profile = Profile();
    EXPECT_EQ(profile.DisplayName, "Ann|US");
    EXPECT_EQ(profile.PlayerId.size(), 16u);

    // Positions count from 0: Bob's 9 stands at 0 and Ann's 4 at 1, so a read from 2 finds
    // nothing.
    const std::vector<LeaderboardEntry> world = Board("WORLD", 0);
    ASSERT_EQ(world.size(), 2u);
    EXPECT_EQ(world[0].DisplayName, "Bob|VN");
    EXPECT_EQ(world[1].DisplayName, "Ann|US");
    EXPECT_EQ(world[1].Position, 1);
    EXPECT_EQ(world[1].StatValue, 4);
    EXPECT_EQ(world[1].PlayerId, profile.PlayerId);
    ASSERT_EQ(Board("US", 0).size(), 1u);
    EXPECT_TRUE(Board("WORLD", 2).empty()); // past the end: the read-ahead's "no more"

    // The same device reaches the same account on every login.
    EXPECT_EQ(LogInAs("Ann|US"), std::nullopt);
    EXPECT_EQ(Profile().PlayerId, profile.PlayerId);
}

TEST_F(PlayfabTest, ANameAnotherAccountHoldsIsRefusedAndTheAccountKeepsItsName)
{
    AddPlayer("other-device", "Bob|VN", 9);
    EXPECT_EQ(LogInAs("Ann|US"), std::nullopt);
    // The login itself succeeds and reaches Ann's account; only the change of name is refused.
    const std::optional<std::string> refused = LogInAs("Bob|VN");
    ASSERT_TRUE(refused.has_value());
    EXPECT_NE(refused->find("name_taken"), std::string::npos) << *refused;
    EXPECT_EQ(Profile().DisplayName, "Ann|US");
}

TEST_F(PlayfabTest, AnUnreachableBackendFailsEveryCallThroughItsErrorCallback)
{
    client->SetReachable(false);
    std::optional<std::string> failure;
    bool loggedIn = false;
    Playfab::Login([&] { loggedIn = true; }, [&](const std::string& e) { failure = e; });
    Settle();
    EXPECT_FALSE(loggedIn);
    ASSERT_TRUE(failure.has_value());

    // Without an error callback a failure calls nothing; back up, calls go through again.
    Playfab::Login([&] { loggedIn = true; });
    Settle();
    EXPECT_FALSE(loggedIn);
    client->SetReachable(true);
    Playfab::Login([&] { loggedIn = true; });
    Settle();
    EXPECT_TRUE(loggedIn);
}

TEST_F(PlayfabTest, ACallWithoutALoginIsRefusedByTheServer)
{
    std::optional<std::string> failure;
    // Nothing has logged in before this point, so the client has no session to send.
    Playfab::UpdateScore("WORLD", 1, {}, [&](const std::string& e) { failure = e; });
    Settle();
    ASSERT_TRUE(failure.has_value());
    EXPECT_NE(failure->find("401"), std::string::npos) << *failure;
}

TEST_F(PlayfabTest, ASessionTheServerNoLongerKnowsIsRenewedByLoggingInAgain)
{
    EXPECT_EQ(LogInAs("Ann|US"), std::nullopt);
    // What a ticket past its expiry looks like to the server: no session for it.
    SQLite::Database(folder / "backend.db", SQLite::OPEN_READWRITE).exec("DELETE FROM sessions");
    std::optional<std::string> failure;
    bool posted = false;
    Playfab::UpdateScore("WORLD", 3, [&] { posted = true; }, [&](const std::string& e) { failure = e; });
    Settle();
    // Success here means the refused score was sent again after the new login; a renewal alone
    // would leave posted false.
    EXPECT_TRUE(posted) << failure.value_or("");
    Playfab::UpdateScore("WORLD", 4, {}); // the renewed ticket is the one sent from now on
    Settle();
    EXPECT_EQ(storage->Leaderboard(Title, "WORLD", 0, 1).at(0).Value, 4);
}

TEST_F(PlayfabTest, IsTop100AnswersForPosition99AndNotForPosition100)
{
    // 99 players above: the player is at position 99, the last of the first hundred.
    for (int i = 0; i < 99; ++i) {
        // Appended: GCC 12 at -O3 warns falsely on a literal put before a temporary string.
        const std::string n = std::to_string(i);
        // Scores run from 200 to 298, all above the 100 Ann posts below, which puts exactly 99
        // players ahead of her.
        AddPlayer(std::string("above-").append(n), std::string("P").append(n).append("|US"), 200 + i);
    }
    EXPECT_EQ(LogInAs("Ann|US"), std::nullopt);
    Playfab::UpdateScore("WORLD", 100, {});
    Settle();
    std::optional<bool> top;
    Playfab::IsTop100("WORLD", [&](bool answer) { top = answer; });
    Settle(20);
    EXPECT_EQ(top, true);

    // 150 falls between the 99 others and Ann's 100, so she moves from position 99 to 100, the
    // first place outside the hundred.
    AddPlayer("one-more", "Zed|US", 150);
    // An empty optional is not equal to false, so after the reset only a real answer can pass.
    top.reset();
    Playfab::IsTop100("WORLD", [&](bool answer) { top = answer; });
    Settle(20);
    EXPECT_EQ(top, false);
}

TEST_F(PlayfabTest, IsTop100NeverAnswersWhenAStepFails)
{
    client->SetReachable(false);
    bool answered = false;
    // The callback carries just the answer and has no way to report an error, so a caller has to
    // cope with silence.
    Playfab::IsTop100("WORLD", [&](bool) { answered = true; });
    Settle(20);
    EXPECT_FALSE(answered);
}

} // namespace
