/*
 * Plays the event's leaderboard from login to prize, with the popups, the backend client and the
 * server's storage all running in the test. Opening the board posts the device's token total to
 * the event's table and then reads the ranking back. The prize can be reached in two ways: the
 * home screen's check grants it after the event, and the event screen offers it for claiming.
 * Requests are answered only as time is run, so a test calls Settle before it reads a result, and
 * reads the main thread's work counter to prove that no request was begun.
 */
#include <chrono>
#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "game/event/EventSetup.h"
#include "game/event/HLWData.h"
#include "game/event/HLWPopup.h"
#include "game/event/HLWPopupGift.h"
#include "game/event/HLWRankPopup.h"
#include "game/event/HLWTop100.h"
#include "game/online/OnlineScreensFixture.h"
#include "game/progression/skins/SkinCollection.h"
#include "game/shell/data/FirstStartDate.h"

using namespace brimvale;
using namespace brimvale::game;
using namespace std::chrono_literals;

namespace {

// The event screen, its board and the board's prize against the real backend on loopback. The
// screens have bare parts (their look is the app's); the event is installed as the game does.
class EventBoardTest : public brimvale::testing::OnlineScreensTest {
protected:
    // Has to be the table the event board itself posts to, since the tests both seed it and read
    // it straight from storage.
    static constexpr const char* Table = "THANKSGIVING";

    void SetUp() override
    {
        // The base must run first: it makes the popups that are fetched below, including those
        // from MorePopups.
        OnlineScreensTest::SetUp();
        SubsystemInstall install(services);
        InstallEvent(install, {});
        board = popups->Get<HLWRankPopup>();
        event = popups->Get<HLWPopup>();
        gift = popups->Get<HLWPopupGift>();
        // A copy, so the tests can compare against the prize without holding on to the skin list.
        prize = *HLWTop100::PrizeSkin();
    }

    std::vector<PopupTemplate> MorePopups() override
    {
        return {PopupTemplate::Of<HLWPopup>("HLWPopup", BuildEvent),
                PopupTemplate::Of<HLWRankPopup>("HLWRankPopup", BuildEventBoard),
                PopupTemplate::Of<HLWPopupGift>("HLWPopupGift", [](engine::Object& parent) {
                    return PopupRoot(parent, "HLWPopupGift")->AddComponent<HLWPopupGift>();
                })};
    }
    static engine::Handle<Popup> BuildEventBoard(engine::Object& parent)
    {
        auto root = PopupRoot(parent, "HLWRankPopup");
        HLWRankPopup::Parts parts;
        BuildBoard(*root, parts);
        return root->AddComponent<HLWRankPopup>(parts);
    }
    // The gift row and one row per event skin, each mark a bare object.
    static engine::Handle<Popup> BuildEvent(engine::Object& parent)
    {
        auto root = PopupRoot(parent, "HLWPopup");
        std::vector<engine::Handle<HLWPopupItem>> items;
        // The bound is inclusive because row 0 is the gift: with n event skins there are n + 1
        // rows, and skin k sits in row k + 1. PrizeRow relies on this when it takes row n for the
        // last skin.
        for (std::size_t k = 0; k <= HLWPopup::EventSkins().size(); ++k) {
            auto row = Part(*root, "HLWPopupItem" + std::to_string(k));
            items.push_back(row->AddComponent<HLWPopupItem>(Part(*row, "IconDone"), Part(*row, "EnableButton"),
                                                            Part(*row, "DisableButton"), Part(*row, "iconLock")));
        }
        // The text and the coin flight stay empty handles, as these tests look at the rows' marks
        // alone.
        return root->AddComponent<HLWPopup>(items, engine::Handle<engine::Text>{}, engine::Handle<CoinGeneration>{},
                                            engine::Handle<engine::Object>{});
    }

    // This device logged in as the login screen leaves it, under `customId`.
    void LogIn(const std::string& customId, const std::string& displayName)
    {
        Data::SetCustomId(customId);
        // Drops the profile kept from an earlier login, so that a test with two accounts does not
        // go on with the first one's.
        Data::PlayerProfile().reset();
        // Each step starts in the callback of the one before: the name needs a session, and the
        // player id is stored last. A non-empty id therefore shows that the whole chain went
        // through.
        Playfab::Login([=] {
            Playfab::UpdateDisplayName(displayName, [] {
                Playfab::GetPlayerProfile([](const PlayerProfile& p) { Data::SetPlayerId(p.PlayerId); });
            });
        });
        Settle();
        // A fatal assertion in a helper leaves the helper, not the test, so the caller still runs
        // on after a failed login.
        ASSERT_FALSE(Data::PlayerId().empty());
    }
    void OpenBoard()
    {
        popups->Show<HLWRankPopup>();
        Settle();
        // The delay passes in engine time, which the first Settle is not relied on to cover. The
        // second one finishes whatever requests the delay lets go.
        engine.Advance(LeaderboardPopup::ResetDelay);
        Settle();
    }
    // `count` players of other devices ahead of everyone this test posts (totals 1000 and down).
    void AddPlayersAhead(int count)
    {
        for (int i = 0; i < count; ++i) {
            const std::string n = std::to_string(i);
            // The name carries a country after the bar, which the board strips: "Bea|VN" is shown
            // as "Bea". Totals fall by one per player, so even the hundredth has 901, far above
            // the 3 or 5 posted by the tests that use this.
            AddPlayer(std::string("ahead-").append(n), std::string("P").append(n).append("|VN"), 1000 - i, Table);
        }
    }
    // The player behind `ahead` others on the board, on the first day after the event, at the
    // home screen's check.
    void HomeCheckWithAhead(int ahead)
    {
        AddPlayersAhead(ahead);
        LogIn("device-ann", "Ann|US");
        Playfab::UpdateScore(Table, 5, {});
        Settle();
        // Positions in storage count from zero, so with 99 players ahead this one is at position
        // 99 and is the hundredth. Checking it here keeps a wrong seed from passing as a wrong
        // grant.
        ASSERT_EQ(storage->Leaderboard(Title, Table, ahead, 1).at(0).PlayerId, Data::PlayerId());
        // The first second after the event; one second earlier the check would ask nothing.
        engine.Wall().Set(engine::MakeLocalTime(2026, 12, 2, 0, 0, 0));
        services.Hooks.CheckEventTop100();
        Settle();
    }
    std::string BoardText(const std::string& path) { return TextOf(*board, path); }
    std::string RowText(int i, const char* part)
    {
        return BoardText("Content/RankItem" + std::to_string(i) + "/" + part);
    }
    bool RowShown(int i) { return Active(*board, "Content/RankItem" + std::to_string(i)); }

    // The board's prize row on the event screen: whether its claim button shows.
    engine::Object& PrizeRow() { return Under(*event, "HLWPopupItem" + std::to_string(HLWPopup::EventSkins().size())); }
    bool PrizeClaimable() { return PrizeRow().Find("EnableButton")->ActiveSelf(); }
    // Reads its own mark instead of negating PrizeClaimable, so a row that shows both buttons or
    // neither is noticed.
    bool PrizeShut() { return PrizeRow().Find("DisableButton")->ActiveSelf(); }

    HLWRankPopup* board = nullptr;
    HLWPopup* event = nullptr;
    HLWPopupGift* gift = nullptr;
    SkinData prize;
};

TEST_F(EventBoardTest, TwoAccountsPostTheirTotalsAndTheBoardRanksThem)
{
    LogIn("device-bea", "Bea|VN");
    // The total belongs to the device, not to the account, so it is set again for the second
    // login. Bea's 80 stays on the server because opening the board has posted it.
    HLWData::SetPumpkinTotal(80);
    OpenBoard();
    EXPECT_EQ(BoardText("NameText"), "Bea");
    EXPECT_EQ(BoardText("RankText"), "Rank: 1");
    // Hidden so that the next OpenBoard is a fresh opening, which posts and loads for the new
    // account.
    board->Hide();

    LogIn("device-ann", "Ann|US");
    HLWData::SetPumpkinTotal(120);
    OpenBoard();
    const auto stored = storage->Leaderboard(Title, Table, 0, 10);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].Value, 120);
    EXPECT_EQ(stored[1].Value, 80);
    EXPECT_TRUE(storage->Leaderboard(Title, "WORLD", 0, 10).empty()) << "the event board posts to its table only";

    EXPECT_TRUE(board->IsLoaded());
    EXPECT_FALSE(Active(*board, "Loading"));
    EXPECT_EQ(BoardText("NameText"), "Ann");
    EXPECT_EQ(BoardText("RankText"), "Rank: 1");
    EXPECT_EQ(RowText(0, "NameText"), "Ann");
    EXPECT_EQ(RowText(0, "LevelText"), "120") << "the row shows the total as it is";
    EXPECT_TRUE(Active(*board, "Content/RankItem0/BackgroundCurrent"));
    EXPECT_TRUE(Active(*board, "Content/RankItem0/Medal1"));
    EXPECT_EQ(RowText(1, "NameText"), "Bea");
    EXPECT_EQ(RowText(1, "LevelText"), "80");
    EXPECT_FALSE(Active(*board, "Content/RankItem1/BackgroundCurrent"));
    EXPECT_FALSE(RowShown(2));
}

TEST_F(EventBoardTest, TwentyFiveEntriesPageInThreeAndTheLastPageEndsTheBoard)
{
    AddPlayersAhead(24);
    LogIn("device-ann", "Ann|US");
    HLWData::SetPumpkinTotal(3);
    OpenBoard();
    ASSERT_EQ(board->Entries.size(), 25u);
    EXPECT_EQ(BoardText("RankText"), "Rank: 25");
    EXPECT_FALSE(Active(*board, "PreviousButton"));
    EXPECT_TRUE(Active(*board, "NextButton"));
    // Pages count from zero, so two steps lead to page 2. Ten rows a page leave 25 - 20 = 5 there,
    // and row 4 carries the number 20 + 4 + 1 = 25.
    board->OnClickNextButton();
    board->OnClickNextButton();
    EXPECT_EQ(board->Page, 2);
    for (int i = 0; i < LeaderboardPopup::RowsPerPage; ++i) {
        EXPECT_EQ(RowShown(i), i < 5) << i;
    }
    EXPECT_EQ(RowText(4, "IndexText"), "25");
    EXPECT_TRUE(Active(*board, "PreviousButton"));
    EXPECT_FALSE(Active(*board, "NextButton"));
    Settle();
    EXPECT_EQ(board->Entries.size(), 25u) << "the read-ahead found nobody further";
}

// After the event the home screen's check asks the board whether the player is in its first
// hundred; either answer is kept, so the board is asked once.
TEST_F(EventBoardTest, AfterTheEventTheHundredthIsGrantedThePrizeOnce)
{
    HomeCheckWithAhead(99); // position 99
    EXPECT_TRUE(SkinCollection::IsUnlocked(prize));
    EXPECT_EQ(Data::SkinPrincessCurrent(), prize.SkinName) << "the princess wears the prize";
    EXPECT_TRUE(gift->IsShown());
    EXPECT_TRUE(HLWData::IsCheckedTop100());
    // Closed by hand, so that the last check would notice a second showing.
    gift->Hide();

    // Beginning a request raises this counter at once. It is compared before Settle runs, as
    // settling may begin work of its own.
    const std::uint64_t asked = engine.MainThread().WorkBegun();
    services.Hooks.CheckEventTop100();
    EXPECT_EQ(engine.MainThread().WorkBegun(), asked) << "a granted prize asks nothing more";
    Settle();
    EXPECT_FALSE(gift->IsShown());
}

TEST_F(EventBoardTest, AfterTheEventTheHundredAndFirstIsNotGrantedAndNotAskedAgain)
{
    // One more player ahead than in the test above: position 100 is the first outside the hundred.
    HomeCheckWithAhead(100); // position 100
    EXPECT_FALSE(SkinCollection::IsUnlocked(prize));
    EXPECT_NE(Data::SkinPrincessCurrent(), prize.SkinName);
    EXPECT_FALSE(gift->IsShown());
    EXPECT_TRUE(HLWData::IsCheckedTop100()) << "a no is kept too";

    const std::uint64_t asked = engine.MainThread().WorkBegun();
    services.Hooks.CheckEventTop100();
    EXPECT_EQ(engine.MainThread().WorkBegun(), asked) << "the stored answer asks nothing more";
}

TEST_F(EventBoardTest, TheHomeCheckWaitsForTheEventsEndAndForAnAnswer)
{
    LogIn("device-ann", "Ann|US");
    Playfab::UpdateScore(Table, 5, {});
    Settle();
    engine.Wall().Set(engine::MakeLocalTime(2026, 12, 1, 23, 59, 59));
    const std::uint64_t asked = engine.MainThread().WorkBegun();
    services.Hooks.CheckEventTop100();
    EXPECT_EQ(engine.MainThread().WorkBegun(), asked) << "the event still runs: the board is not asked";

    engine.Wall().Set(engine::MakeLocalTime(2026, 12, 2, 0, 0, 0));
    // The event is over and the question is asked, but it fails. A failure must not be stored as a
    // no, or the player would lose the prize for good.
    client->SetReachable(false);
    services.Hooks.CheckEventTop100();
    Settle();
    EXPECT_FALSE(HLWData::IsCheckedTop100()) << "no answer, so the next arrival asks again";
    EXPECT_FALSE(SkinCollection::IsUnlocked(prize));

    client->SetReachable(true);
    services.Hooks.CheckEventTop100();
    Settle();
    EXPECT_TRUE(SkinCollection::IsUnlocked(prize));
    EXPECT_TRUE(HLWData::IsCheckedTop100());
}

// The event screen offers the prize more than five days after the event began, to a player
// with an account whom the board has in its first hundred.
TEST_F(EventBoardTest, TheEventScreenOffersThePrizeAfterFiveDaysToTheFirstHundred)
{
    const engine::LocalTime start = engine::MakeLocalTime(2026, 3, 1, 9, 0, 0);
    HLWData::SetTimeStart(FormatFirstStartDate(start));
    struct Case {
        const char* what;
        std::chrono::milliseconds since;
        bool account;
        bool claimable;
    };
    // The limit is strict: exactly 120 hours are too few, one minute more is enough. The order
    // matters as well: the middle case has to clear the id left by the first, and the last one
    // leaves the prize claimable for the claim after the loop.
    for (const Case& c : {Case{"five days exactly", 5 * 24h, true, false},
                          Case{"no account", 5 * 24h + 1min, false, false},
                          Case{"a minute past five days", 5 * 24h + 1min, true, true}}) {
        SCOPED_TRACE(c.what);
        if (c.account) {
            LogIn("device-ann", "Ann|US");
            Playfab::UpdateScore(Table, 5, {});
            Settle();
        } else {
            Data::SetPlayerId("");
        }
        engine.Wall().Set(start + c.since);
        // Taken after the login and its score have settled, so only work begun by showing the
        // screen can raise the counter.
        const std::uint64_t asked = engine.MainThread().WorkBegun();
        popups->Show<HLWPopup>();
        // Read before Settle, while no answer can have come in yet.
        EXPECT_TRUE(PrizeShut()) << "shut until the board answers";
        EXPECT_EQ(engine.MainThread().WorkBegun() > asked, c.claimable) << "the board is asked only when offered";
        Settle();
        EXPECT_EQ(PrizeClaimable(), c.claimable);
        EXPECT_EQ(PrizeShut(), !c.claimable);
        event->Hide();
    }
    PrizeRow().GetComponent<HLWPopupItem>()->OnClickClaim();
    EXPECT_TRUE(SkinCollection::IsUnlocked(prize));
    EXPECT_TRUE(PrizeRow().Find("IconDone")->ActiveSelf());
}

TEST_F(EventBoardTest, TheTop100ButtonLogsInFirstThenOpensTheBoard)
{
    HLWData::SetPumpkinTotal(42);
    event->OnClickTop100Button();
    EXPECT_TRUE(login->IsShown());
    EXPECT_FALSE(board->IsShown());
    engine.Advance(0.5);
    Under(*login, "NameInput").GetComponent<engine::InputField>()->Value = "Ann";
    login->OnClickOkButton();
    Settle();
    // The login popup closes and the board opens over some frames, and the board's own requests
    // then need the second Settle.
    engine.Advance(1.0);
    Settle();
    EXPECT_FALSE(login->IsShown());
    EXPECT_TRUE(board->IsShown());
    engine.Advance(LeaderboardPopup::ResetDelay);
    Settle();
    EXPECT_EQ(BoardText("RankText"), "Rank: 1");
    // The total was set before there was an account, and it is still the one posted under the new
    // name.
    EXPECT_EQ(RowText(0, "LevelText"), "42");

    board->Hide();
    event->OnClickTop100Button();
    // No time is run between the tap and this check, so the board cannot have waited for a
    // request.
    EXPECT_TRUE(board->IsShown()) << "with an account the board opens at once";
}

} // namespace
