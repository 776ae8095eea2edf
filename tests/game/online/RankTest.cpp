/*
 * Drives the rank popup as a player would and reads the result from its objects: texts, medals,
 * backgrounds, flags and buttons. A test fills the backend with players, logs this device in,
 * opens the popup and then pages or switches tables. LogIn has to come before Open, since the
 * popup posts the stored level and marks the player's own row. Scores are level indexes counted
 * from 0, while the screen shows levels and ranks counted from 1. A last test checks how a display
 * name splits into name and country.
 */
#include "game/online/OnlineScreensFixture.h"
#include "game/online/rank/DisplayName.h"
#include "game/shell/ConfigController.h"

using namespace brimvale;
using namespace brimvale::game;

namespace {

class RankTest : public brimvale::testing::OnlineScreensTest {
protected:
    // The player of this device, logged in as the login screen leaves it.
    void LogIn(const std::string& displayName, std::int32_t level)
    {
        // The level is only stored here; it reaches the server when the popup opens and posts it.
        Data::SetIndexLevelCurrent(level);
        // Each step starts in the success callback of the one before, and the player id is stored
        // by the last. A failure anywhere in the chain therefore leaves the id unset, which the
        // assertion below catches.
        Playfab::Login([=] {
            Playfab::UpdateDisplayName(displayName, [] {
                Playfab::GetPlayerProfile([](const PlayerProfile& p) { Data::SetPlayerId(p.PlayerId); });
            });
        });
        Settle();
        ASSERT_FALSE(Data::PlayerId().empty());
    }
    void AddPlayers(int count, int bestLevel)
    {
        for (int i = 0; i < count; ++i) {
            // Appended: GCC 12 at -O3 warns falsely on a literal put before a temporary string.
            const std::string n = std::to_string(i);
            // Levels fall by one per player, so P0 is the best: AddPlayers(2, 5) gives P0 level 5
            // and P1 level 4.
            AddPlayer(std::string("device-").append(n), std::string("P").append(n).append("|VN"), bestLevel - i);
        }
    }
    void Open()
    {
        popups->Show<RankPopup>();
        Settle();
        // The popup needs game time as well as answers. The clock is moved past its delay between
        // two rounds of settling, so that calls started by the advance are answered too.
        engine.Advance(RankPopup::ResetDelay);
        Settle();
    }
    RankItem& Row(int i) { return *Under(*rank, "Content/RankItem" + std::to_string(i)).GetComponent<RankItem>(); }
    bool RowShown(int i) { return Active(*rank, "Content/RankItem" + std::to_string(i)); }
    // RowText(0, "NameText") reads Content/RankItem0/NameText; rows are numbered from the top of
    // the visible page, not of the whole table.
    std::string RowText(int i, const char* part) { return TextOf(*rank, "Content/RankItem" + std::to_string(i) + "/" + part); }
    bool RowPart(int i, const char* part) { return Active(*rank, "Content/RankItem" + std::to_string(i) + "/" + part); }
};

TEST_F(RankTest, OpeningPostsTheLevelAndShowsTheTopWithTheOwnRowFirst)
{
    AddPlayers(2, 5);
    LogIn("Ann|US", 9);
    Open();
    EXPECT_FALSE(Active(*rank, "Loading"));
    EXPECT_TRUE(Active(*rank, "Content"));
    EXPECT_EQ(TextOf(*rank, "NameText"), "Ann");
    EXPECT_EQ(rank->CountryCode, "US");
    // Ann's 9 beats the 5 and 4 of the others, so she stands at position 0, shown as rank 1, and
    // her level index 9 is shown as 10.
    EXPECT_EQ(TextOf(*rank, "RankText"), "Rank: 1");
    EXPECT_EQ(RowText(0, "NameText"), "Ann");
    EXPECT_EQ(RowText(0, "LevelText"), "10");
    EXPECT_TRUE(RowPart(0, "Medal1"));
    EXPECT_TRUE(RowPart(0, "Background1"));
    EXPECT_TRUE(RowPart(0, "BackgroundCurrent"));
    EXPECT_FALSE(RowPart(0, "Medal2"));
    EXPECT_TRUE(RowPart(1, "Medal2"));
    EXPECT_FALSE(RowPart(1, "BackgroundCurrent"));
    EXPECT_TRUE(RowPart(2, "Background3"));
    // Opening posts to the player's country table as well as to the world one; the country comes
    // from the part of the name after the bar.
    EXPECT_EQ(storage->Leaderboard(Title, "US", 0, 10).at(0).Value, 9);
    // The country tab shows the player's own table.
    EXPECT_TRUE(Active(*rank, "CountryTabButton"));
    // Only the button leading to the other table is active, so the two swap once the country table
    // has loaded.
    EXPECT_FALSE(Active(*rank, "WorldTabButton"));
    rank->OnClickCountryTab();
    EXPECT_TRUE(Active(*rank, "Loading"));
    Settle();
    EXPECT_EQ(rank->TableName, "US");
    // The added players are all from VN, which leaves Ann alone in the US table.
    EXPECT_EQ(rank->Entries.size(), 1u);
    EXPECT_TRUE(Active(*rank, "WorldTabButton"));
}

TEST_F(RankTest, SevenEntriesFillOnePageAndTheEmptyReadAheadIsNotAskedAgain)
{
    // The six hold levels 50 down to 45, so Ann with 0 comes seventh and takes row 6.
    AddPlayers(6, 50);
    LogIn("Ann|US", 0);
    Open();
    EXPECT_EQ(rank->Entries.size(), 7u);
    for (int i = 0; i < RankPopup::RowsPerPage; ++i) {
        EXPECT_EQ(RowShown(i), i < 7) << i;
    }
    EXPECT_EQ(RowText(6, "LevelText"), "1"); // level index 0 is shown as level 1
    EXPECT_TRUE(RowPart(6, "BackgroundCurrent"));
    EXPECT_EQ(TextOf(*rank, "RankText"), "Rank: 7");
    EXPECT_FALSE(Active(*rank, "PreviousButton"));
    EXPECT_FALSE(Active(*rank, "NextButton"));
    rank->CheckButton();
    EXPECT_EQ(engine.MainThread().WorkInFlight(), 0u) << "position 10 came back empty and is not asked again";
}

TEST_F(RankTest, TheReadAheadAppendsTheNextHundredOnTheLastLoadedPage)
{
    AddPlayers(250, 1000);
    LogIn("Ann|US", 0);
    Open();
    ASSERT_EQ(rank->Entries.size(), 100u);
    // The 250 others hold levels 1000 down to 751 and Ann is 251st, outside the first hundred
    // loaded, so her exact rank is not known yet.
    EXPECT_EQ(TextOf(*rank, "RankText"), "Rank: 100+");
    // Nine clicks lead from page 0 to page 9, entries 90 to 99 at ten a page: the last page
    // loaded, where the next hundred is asked for.
    for (int page = 1; page < 10; ++page) {
        rank->OnClickNextButton();
    }
    EXPECT_EQ(rank->Page, 9);
    Settle();
    EXPECT_EQ(rank->Entries.size(), 200u);
    EXPECT_TRUE(Active(*rank, "NextButton"));
    EXPECT_TRUE(Active(*rank, "PreviousButton"));
    EXPECT_EQ(RowText(9, "IndexText"), "100");
    // Ten more clicks reach page 19, the end of 200 entries, and the third read brings the
    // remaining 51.
    for (int page = 10; page < 20; ++page) {
        rank->OnClickNextButton();
    }
    Settle();
    EXPECT_EQ(rank->Entries.size(), 251u);
    // Six clicks end on page 25, whose first row is entry 250, shown as 251. It is Ann's and the
    // last, so the other rows are hidden and there is no next page.
    for (int page = 20; page < 26; ++page) {
        rank->OnClickNextButton();
    }
    EXPECT_EQ(RowText(0, "IndexText"), "251");
    EXPECT_TRUE(RowPart(0, "BackgroundCurrent"));
    EXPECT_FALSE(RowShown(1));
    EXPECT_FALSE(Active(*rank, "NextButton"));
}

TEST_F(RankTest, ANameWithoutACountryIsShownWholeWithoutAFlag)
{
    AddPlayer("other-client", "Plain Name", 40);
    // ZZ is no listed country. Level 0 puts Ann below the other player's 40, so her flag is the
    // one in row 1.
    LogIn("Ann|ZZ", 0);
    Open();
    EXPECT_EQ(RowText(0, "NameText"), "Plain Name");
    EXPECT_EQ(Under(*rank, "Content/RankItem0/Flag").GetComponent<engine::Image>()->Sprite, NoCountryFlag);
    // An unlisted country shows the fallback's flag.
    const CountryData* us = ConfigController::Country().GetDataByCode("US");
    EXPECT_EQ(Under(*rank, "Content/RankItem1/Flag").GetComponent<engine::Image>()->Sprite, us->Icon);
}

TEST_F(RankTest, WithTheBackendDownTheScreenStaysLoading)
{
    LogIn("Ann|US", 0);
    // The backend goes down only after the login, so it is the popup's own calls that fail.
    client->SetReachable(false);
    Open();
    EXPECT_TRUE(Active(*rank, "Loading"));
    EXPECT_FALSE(Active(*rank, "Content"));
}

TEST(DisplayNames, SplitAtTheFirstAndSecondBar)
{
    struct Case {
        const char* text;
        const char* name;
        const char* country;
    };
    // In "A|B|US" the country is what stands between the two bars, B, and the rest is dropped. A
    // missing name or country comes out empty, not as an error.
    for (const Case& c : {Case{"Ann|US", "Ann", "US"}, Case{"A|B|US", "A", "B"}, Case{"Plain", "Plain", ""},
                          Case{"|VN", "", "VN"}, Case{"Ann|", "Ann", ""}}) {
        const DisplayNameParts parts = SplitDisplayName(c.text);
        EXPECT_EQ(parts.Name, c.name) << c.text;
        EXPECT_EQ(parts.CountryCode, c.country) << c.text;
    }
}

} // namespace
