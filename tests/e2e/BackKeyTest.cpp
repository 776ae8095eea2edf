#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "WinLoopSteps.h"

namespace brimvale::testing::back_key_test {

using namespace brimvale::testing::winloop;
using nlohmann::json;

namespace {

const std::string TheLevelWonByOneTap = "movement_run.tmj";
const std::string TheLostLevel = BRIMVALE_SOURCE_DIR "/tests/e2e/data/lose_goblin.tmj";

json Back(DriverProcess& game)
{
    return game.Send({{"cmd", "back"}});
}

json Popups(DriverProcess& game)
{
    return State(game)["popups"];
}

} // namespace

// The win screen is left by its own buttons only: the back key over it, over the video it
// offers and over the coins that video pays changes nothing, and the level still goes on.
TEST(BackKey, NeverStrandsAWonLevel)
{
    TempDir dir;
    DriverProcess game(dir.Path(), {"--level", TheLevelWonByOneTap, "--now", "2026-06-01T12:00:00"});
    game.Send({{"cmd", "ads"}, {"fill", true}, {"loadSeconds", 0.2}});
    ASSERT_NO_FATAL_FAILURE(WaitForLoadedVideo(game));
    ASSERT_NO_FATAL_FAILURE(Play(game));
    ASSERT_NO_FATAL_FAILURE(WinCurrentLevel(game));

    ASSERT_TRUE(Back(game)["ok"]);
    EXPECT_EQ(Popups(game), json::array({"WinPopup"}));
    EXPECT_TRUE(Active(game, ContinueButton));

    // The shop opened from the win screen's counter is on top and closes; the win screen stays.
    ASSERT_TRUE(Click(game, "PopupCanvas/WinPopup/CoinCounter")["ok"]);
    Step(game, 0.4);
    EXPECT_EQ(Popups(game), json::array({"WinPopup", "ShopPopup"}));
    ASSERT_TRUE(Back(game)["ok"]);
    EXPECT_EQ(Popups(game), json::array({"WinPopup"}));

    ASSERT_TRUE(Click(game, VideoButton)["ok"]);
    ASSERT_TRUE(Back(game)["ok"]);
    EXPECT_EQ(Ads(game)["adShowing"], true) << "the back key does not close an ad";
    EXPECT_EQ(Popups(game), json::array({"WinPopup"}));
    ASSERT_NO_FATAL_FAILURE(WatchVideo(game));

    Step(game, 0.3); // the coins are in the air
    ASSERT_GT(State(game)["coins"].get<int>(), 0);
    ASSERT_LT(State(game)["coins"].get<int>(), 600);
    ASSERT_TRUE(Back(game)["ok"]);
    EXPECT_EQ(Popups(game), json::array({"WinPopup"}));
    ASSERT_TRUE(StepUntil(game, 5, [&] { return State(game)["coins"] == 600; }));

    ASSERT_TRUE(Click(game, ContinueButton)["ok"]);
    Step(game, 0.2);
    const json next = State(game);
    EXPECT_EQ(next["levelIndex"], 1);
    EXPECT_EQ(next["level"]["result"], "playing");
    EXPECT_EQ(next["popups"], json::array());
    EXPECT_EQ(game.Quit(), 0);
}

// The gift offered above a full bar is claimed or turned down by hand, as is the lose screen.
TEST(BackKey, LeavesTheGiftAndTheLoseScreenToTheirButtons)
{
    TempDir dir;
    DriverProcess game(dir.Path(), {"--level", TheLevelWonByOneTap, "--now", "2026-06-01T12:00:00"});
    game.Send({{"cmd", "set"}, {"key", "PERCENT_PROGRESS_GIFT"}, {"int", 95}});
    ASSERT_NO_FATAL_FAILURE(Play(game));
    ASSERT_NO_FATAL_FAILURE(WinCurrentLevel(game));
    ASSERT_TRUE(StepUntil(game, 2, [&] { return Active(game, "PopupCanvas/GiftPopup/Panel/CloseButton"); }));
    Step(game, 0.4);
    ASSERT_TRUE(Back(game)["ok"]);
    EXPECT_EQ(Popups(game), json::array({"WinPopup", "GiftPopup"}));
    ASSERT_TRUE(Click(game, "PopupCanvas/GiftPopup/Panel/CloseButton")["ok"]);
    EXPECT_EQ(Popups(game), json::array({"WinPopup"}));
    ASSERT_TRUE(Click(game, ContinueButton)["ok"]);
    Step(game, 0.2);
    EXPECT_EQ(State(game)["levelIndex"], 1);

    TempDir lostDir;
    DriverProcess lost(lostDir.Path(), {"--level", TheLostLevel});
    ASSERT_NO_FATAL_FAILURE(Play(lost));
    ASSERT_TRUE(lost.Send({{"cmd", "tap"}, {"target", 3}})["ok"]);
    ASSERT_TRUE(StepUntil(lost, 8, [&] { return Active(lost, LosePanel + "TapToReplayButton"); }));
    ASSERT_TRUE(Back(lost)["ok"]);
    EXPECT_EQ(Popups(lost), json::array({"LosePopup"}));
    ASSERT_TRUE(Click(lost, LosePanel + "TapToReplayButton")["ok"]);
    Step(lost, 0.2);
    EXPECT_EQ(State(lost)["level"]["result"], "playing");
}

} // namespace brimvale::testing::back_key_test
