/*
 * Pins down how the test driver addresses popup controls, talking to a running game through json
 * commands. One test looks up a long list of full paths without opening a popup, so it covers
 * objects that are still hidden. The other opens the settings popup and searches by name under a
 * root, which sees only active objects, then feeds the path from one answer into the next search
 * and checks the errors for bad requests. Each test starts its own process on a fresh data
 * directory.
 */
#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace brimvale::testing::popup_controls_test {

using nlohmann::json;

namespace {

// Takes the search terms alone, either a full path or a root with a name, and adds the command
// itself to a copy, so the caller's json stays as it was.
json Find(DriverProcess& game, const json& where)
{
    json command = where;
    command["cmd"] = "find";
    return game.Send(command);
}

} // namespace

// The paths docs/driver.md gives for each popup's controls and texts: each ends in the name the
// popup's code knows it by, so a test or a script finds it without reading the templates.
TEST(PopupControls, EveryDocumentedPathExists)
{
    // Each path is spelled exactly as the game names its objects, so renaming or moving one on one
    // side alone fails the lookup. Long rows are sampled rather than listed in full: daily rewards
    // by items 0 and 6, the wheel by items 0 and 7, the ranking by rows 0 and 9.
    const std::vector<std::string> paths = {
        "PopupCanvas/SettingPopup/Panel/SoundSwitchRow/SoundSwitch/On",
        "PopupCanvas/SettingPopup/Panel/MusicSwitchRow/MusicSwitch/Off",
        "PopupCanvas/SettingPopup/Panel/VibrationSwitchRow/VibrationSwitch",
        "PopupCanvas/SettingPopup/Panel/VersionText",
        "PopupCanvas/SettingPopup/Panel/CloseButton",
        "PopupCanvas/DebugPopup/Panel/LevelInput",
        "PopupCanvas/DebugPopup/Panel/LevelInputWarning",
        "PopupCanvas/DebugPopup/Panel/CoinInput",
        "PopupCanvas/DebugPopup/Panel/CoinInputWarning",
        "PopupCanvas/DebugPopup/Panel/PumpkinInput",
        "PopupCanvas/DebugPopup/Panel/PumpkinInputWarning",
        "PopupCanvas/CommingSoonPopup/Panel/Notice",
        "PopupCanvas/DebugPopup/Panel/OkButton",
        "PopupCanvas/DebugPopup/Panel/CloseButton",
        "PopupCanvas/CommingSoonPopup/Panel/OkButton",
        "PopupCanvas/CommingSoonPopup/Panel/CloseButton",
        "PopupCanvas/ShopPopup/Panel/MoreCoinsButton",
        "PopupCanvas/ShopPopup/Panel/CloseButton",
        "PopupCanvas/UpdatePopup/Panel/Description",
        "PopupCanvas/UpdatePopup/Panel/DontShowAgain/CheckButton/TickIcon",
        "PopupCanvas/UpdatePopup/Panel/UpdateButton",
        "PopupCanvas/UpdatePopup/Panel/CloseButton",
        "PopupCanvas/WinPopup/Panel/ProgressGift/Progress",
        "PopupCanvas/WinPopup/Panel/ProgressGift/Text",
        "PopupCanvas/WinPopup/Panel/Reward/Amount",
        "PopupCanvas/WinPopup/Panel/ClaimX5Button",
        "PopupCanvas/WinPopup/Panel/TapToContinueButton",
        "PopupCanvas/WinPopup/HomeButton",
        "PopupCanvas/WinPopup/CoinCounter/Amount",
        "PopupCanvas/WinPopup/CoinGeneration",
        "PopupCanvas/WinPopup/CoinOverlay",
        "PopupCanvas/LosePopup/Panel/ProgressGift/Progress",
        "PopupCanvas/LosePopup/Panel/ProgressGift/Text",
        "PopupCanvas/LosePopup/Panel/SkipButton",
        "PopupCanvas/LosePopup/Panel/TapToReplayButton",
        "PopupCanvas/LosePopup/HomeButton",
        "PopupCanvas/GiftPopup/Panel/Hero",
        "PopupCanvas/GiftPopup/Panel/ClaimButton",
        "PopupCanvas/GiftPopup/Panel/CloseButton",
        "PopupCanvas/CongratPopup/Panel/Hero",
        "PopupCanvas/CongratPopup/Panel/Princess",
        "PopupCanvas/CongratPopup/Panel/NameSkin",
        "PopupCanvas/CongratPopup/Panel/GroupCoin/TotalCoinText",
        "PopupCanvas/CongratPopup/Panel/UseButton",
        "PopupCanvas/CongratPopup/Panel/CloseButton",
        "PopupCanvas/DailyRewardPopup/Panel/DailyRewardItem0/DayText",
        "PopupCanvas/DailyRewardPopup/Panel/DailyRewardItem0/CoinText",
        "PopupCanvas/DailyRewardPopup/Panel/DailyRewardItem0/CoinIcon",
        "PopupCanvas/DailyRewardPopup/Panel/DailyRewardItem0/DoneIcon",
        "PopupCanvas/DailyRewardPopup/Panel/DailyRewardItem0/Hero",
        "PopupCanvas/DailyRewardPopup/Panel/DailyRewardItem0/ClaimButton",
        "PopupCanvas/DailyRewardPopup/Panel/DailyRewardItem0/ClaimPendingButton",
        "PopupCanvas/DailyRewardPopup/Panel/DailyRewardItem0/ClaimDisableButton",
        "PopupCanvas/DailyRewardPopup/Panel/DailyRewardItem0/SkinName",
        "PopupCanvas/DailyRewardPopup/Panel/DailyRewardItem0/Overlay",
        "PopupCanvas/DailyRewardPopup/Panel/DailyRewardItem6/DayText",
        "PopupCanvas/DailyRewardPopup/Panel/DailyRewardItem6/CoinText",
        "PopupCanvas/DailyRewardPopup/Panel/DailyRewardItem6/CoinIcon",
        "PopupCanvas/DailyRewardPopup/Panel/DailyRewardItem6/DoneIcon",
        "PopupCanvas/DailyRewardPopup/Panel/DailyRewardItem6/Hero",
        "PopupCanvas/DailyRewardPopup/Panel/DailyRewardItem6/ClaimButton",
        "PopupCanvas/DailyRewardPopup/Panel/DailyRewardItem6/ClaimPendingButton",
        "PopupCanvas/DailyRewardPopup/Panel/DailyRewardItem6/ClaimDisableButton",
        "PopupCanvas/DailyRewardPopup/Panel/DailyRewardItem6/SkinName",
        "PopupCanvas/DailyRewardPopup/Panel/DailyRewardItem6/Overlay",
        "PopupCanvas/DailyRewardPopup/Panel/X2Button/X2Text",
        "PopupCanvas/DailyRewardPopup/Panel/CloseButton",
        "PopupCanvas/DailyRewardPopup/CoinCounter/Amount",
        "PopupCanvas/DailyRewardPopup/CoinGeneration",
        "PopupCanvas/DailyRewardPopup/CoinOverlay",
        "PopupCanvas/LuckySpinPopup/Panel/Held/CountText",
        "PopupCanvas/LuckySpinPopup/Panel/WheelBase/Spin/LuckySpinItem0/Image",
        "PopupCanvas/LuckySpinPopup/Panel/WheelBase/Spin/LuckySpinItem7/Text",
        "PopupCanvas/LuckySpinPopup/Panel/WheelBase/Pointer",
        "PopupCanvas/LuckySpinPopup/Panel/SpinNowBtn",
        "PopupCanvas/LuckySpinPopup/Panel/CountdownBtn/CountdownText",
        "PopupCanvas/LuckySpinPopup/Panel/FreeBtn",
        "PopupCanvas/LuckySpinPopup/Panel/CloseButton",
        "PopupCanvas/LuckySpinPopup/Overlay",
        "PopupCanvas/LuckySpinPopup/LuckySpinPumpkinTotal/Text",
        "PopupCanvas/LuckySpinPopup/Panel/SpinSkeleton",
        "PopupCanvas/HLWPopup/Panel/Top100Button",
        "PopupCanvas/HLWRankPopup/Panel/NameText",
        "PopupCanvas/HLWRankPopup/Panel/RankText",
        "PopupCanvas/HLWRankPopup/Panel/Loading",
        "PopupCanvas/HLWRankPopup/Panel/Content/Rows/RankItem0/LevelText",
        "PopupCanvas/HLWRankPopup/Panel/Content/Rows/RankItem9/BackgroundCurrent",
        "PopupCanvas/HLWRankPopup/Panel/PreviousButton",
        "PopupCanvas/HLWRankPopup/Panel/NextButton",
        "PopupCanvas/HLWRankPopup/Panel/CloseButton",
        "PopupCanvas/LuckySpinPopup/CoinGeneration",
        "PopupCanvas/LuckySpinPopup/PumpkinGeneration",
    };
    TempDir dir;
    DriverProcess game(dir.Path());
    // No popup is opened before the lookups: a search by full path also finds inactive objects,
    // unlike the search by name in the next test, so a short step is enough.
    game.Send({{"cmd", "step"}, {"seconds", 0.1}});
    for (const std::string& path : paths) {
        const json found = Find(game, {{"path", path}});
        EXPECT_EQ(found["exists"], true) << path;
        // The answer gives the full path back, which shows that the lookup reached this very
        // object and did not settle for a parent or namesake.
        EXPECT_EQ(found["path"], path);
    }
}

// A script names a control and the popup it is in, not the layout between.
TEST(PopupControls, FoundAndClickedByNameUnderARoot)
{
    TempDir dir;
    DriverProcess game(dir.Path());
    // The click below needs the home screen, so the loading screen is given time to finish first.
    game.Send({{"cmd", "step"}, {"seconds", 2.2}});

    // Hidden popups hold only inactive objects, which a search by name passes over.
    EXPECT_EQ(Find(game, {{"under", "PopupCanvas"}, {"name", "VersionText"}})["exists"], false);
    ASSERT_TRUE(game.Send({{"cmd", "click"}, {"path", "Canvas/SettingsButton"}})["ok"]);
    // Gives the popup time to appear. The next search repeats the one that has just found nothing,
    // so what differs between the two is the open popup.
    game.Send({{"cmd", "step"}, {"seconds", 0.4}});

    const json version = Find(game, {{"under", "PopupCanvas"}, {"name", "VersionText"}});
    EXPECT_EQ(version["exists"], true);
    EXPECT_EQ(version["path"], "PopupCanvas/SettingPopup/Panel/VersionText");
    EXPECT_EQ(version["text"], "Version 0.1.0");

    const json music = Find(game, {{"under", "PopupCanvas/SettingPopup"}, {"name", "MusicSwitch"}});
    // An ASSERT, because this path is compared with the click's answer and then serves as a search
    // root.
    ASSERT_EQ(music["path"], "PopupCanvas/SettingPopup/Panel/MusicSwitchRow/MusicSwitch");
    // A click takes the same root and name as a search and answers with the path it resolved, so a
    // script can check what it hit.
    const json clicked =
        game.Send({{"cmd", "click"}, {"under", "PopupCanvas/SettingPopup"}, {"name", "MusicSwitch"}});
    ASSERT_EQ(clicked["ok"], true) << clicked;
    EXPECT_EQ(clicked["path"], music["path"]);
    // The click flips the switch, so reading false relies on music being on in a fresh data
    // directory.
    EXPECT_EQ(game.Send({{"cmd", "state"}})["player"]["music"], false);
    // The answer's path is the next search's root; of On and Off only the active one is found.
    EXPECT_EQ(Find(game, {{"under", music["path"]}, {"name", "Off"}})["exists"], true);
    EXPECT_EQ(Find(game, {{"under", music["path"]}, {"name", "On"}})["exists"], false);

    // The root exists here but holds no active object of that name, so the click fails and its
    // error quotes both terms. The wording is compared whole, so a reworded message in the driver
    // must be changed here too.
    const json nothing = game.Send({{"cmd", "click"}, {"under", "PopupCanvas"}, {"name", "Nothing"}});
    EXPECT_EQ(nothing["ok"], false);
    EXPECT_EQ(nothing["error"], "no active \"Nothing\" under \"PopupCanvas\"");
    // A missing root is an error in its own right, with ok false, and its message names the root
    // rather than the name searched for.
    const json nowhere = Find(game, {{"under", "Nowhere"}, {"name", "VersionText"}});
    EXPECT_EQ(nowhere["ok"], false);
    EXPECT_EQ(nowhere["error"], "no object at \"Nowhere\"");
    // A root alone does not fall back to finding the root object itself; the request is refused.
    EXPECT_EQ(Find(game, {{"under", "PopupCanvas"}})["ok"], false) << "a name is needed";
}

} // namespace brimvale::testing::popup_controls_test
