/*
 * Walks a running game through its main screens by sending JSON commands: loading, home, settings,
 * the update prompt, the hero skins, the test popup and the shop. Each test starts its own game on
 * a fresh folder, steps past loading, clicks objects by path and compares the popups, texts and
 * stored values that come back. One test also saves a screenshot, which Read turns into a size and
 * a colour count. Steps after opening a popup matter, because it takes no taps while it fades in.
 */
#include <fstream>
#include <set>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "WinLoopSteps.h"

namespace brimvale::testing::screens_test {

using nlohmann::json;

namespace {

// Reads a screenshot back and counts its distinct colours (coarsely), so a blank or
// single-colour frame is told apart from a drawn screen.
struct Picture {
    // The zeros remain when the file cannot be loaded, so the size checks fail instead of the
    // reader crashing.
    int width = 0;
    int height = 0;
    std::size_t colours = 0;
    SDL_Color centre{};
};

// Samples every fourth pixel in both directions; a 540 x 960 frame gives 135 x 240 = 32400
// samples.
Picture Read(const std::string& file)
{
    Picture picture;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (loaded == nullptr) {
        return picture;
    }
    // RGBA32 puts the bytes in memory as red, green, blue, alpha on any machine, which the indexes
    // 0 to 3 below rely on. The converted surface is a copy, so the loaded one can be freed at
    // once.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    picture.width = rgba->w;
    picture.height = rgba->h;
    std::set<std::uint32_t> seen;
    const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; y += 4) {
        for (int x = 0; x < rgba->w; x += 4) {
            // Rows are `pitch` bytes apart, which may be more than width * 4.
            const std::uint8_t* p = pixels + y * rgba->pitch + x * 4;
            // Drops the low three bits of each channel and packs the rest into 15 bits. Red 200
            // and 207 both become 25, so slight shading does not add colours; (200, 100, 50)
            // becomes 25, 12, 6 and the key 25990.
            seen.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
        }
    }
    const std::uint8_t* c = pixels + (rgba->h / 2) * rgba->pitch + (rgba->w / 2) * 4;
    picture.centre = SDL_Color{c[0], c[1], c[2], c[3]};
    picture.colours = seen.size();
    // The pixel pointers lead into this surface, so it is freed only after the last read.
    SDL_FreeSurface(rgba);
    return picture;
}

// Steps no time itself. The reply's `ok` is false when the object cannot take the tap, for example
// behind a popup or during its fade-in.
json Click(DriverProcess& game, const std::string& path)
{
    return game.Send({{"cmd", "click"}, {"path", path}});
}

} // namespace

TEST(Screens, LoadingHomeSettingsAndIntoTheGame)
{
    TempDir dir;
    DriverProcess game(dir.Path(), {"--now", "2026-06-01T12:00:00"});
    game.Send({{"cmd", "step"}, {"seconds", 1.9}});
    EXPECT_EQ(game.Send({{"cmd", "state"}})["scene"], "LoadingScene");
    // 1.9 + 0.2 = 2.1 s: the two checks pin the end of loading to between 1.9 and 2.1 s.
    game.Send({{"cmd", "step"}, {"seconds", 0.2}});
    EXPECT_EQ(game.Send({{"cmd", "state"}})["scene"], "HomeScene");
    EXPECT_EQ(game.Send({{"cmd", "find"}, {"path", "Canvas/EventButton"}})["active"], true); // June: event runs
    EXPECT_EQ(game.Send({{"cmd", "find"}, {"path", "Canvas/DebugButton"}})["active"], false);

    const std::string homeShot = (dir.Path() / "home.png").string();
    ASSERT_TRUE(game.Send({{"cmd", "screenshot"}, {"file", homeShot}})["ok"]);
    const Picture home = Read(homeShot);
    EXPECT_EQ(home.width, 540);
    EXPECT_EQ(home.height, 960);
    EXPECT_GT(home.colours, 200u) << "the home screen should be a drawn scene, not a flat frame";

    ASSERT_TRUE(Click(game, "Canvas/SettingsButton")["ok"]);
    EXPECT_EQ(game.Send({{"cmd", "state"}})["popups"], json::array({"SettingPopup"}));
    // Fading in: the popup stops taps but does not answer them yet.
    const json early = Click(game, "PopupCanvas/SettingPopup/Panel/SoundSwitchRow/SoundSwitch");
    EXPECT_EQ(early["ok"], false) << early;
    game.Send({{"cmd", "step"}, {"seconds", 0.4}});
    EXPECT_EQ(game.Send({{"cmd", "find"}, {"path", "PopupCanvas/SettingPopup/Panel/VersionText"}})["text"],
              "Version 0.1.0");

    // Reading the log empties it, so the next read holds just the sounds of the two music clicks.
    game.Send({{"cmd", "log"}});
    ASSERT_TRUE(Click(game, "PopupCanvas/SettingPopup/Panel/MusicSwitchRow/MusicSwitch")["ok"]);
    EXPECT_EQ(game.Send({{"cmd", "state"}})["player"]["music"], false);
    EXPECT_EQ(game.Send({{"cmd", "find"}, {"path", "PopupCanvas/SettingPopup/Panel/MusicSwitchRow/MusicSwitch/Off"}})
                  ["active"],
              true);
    ASSERT_TRUE(Click(game, "PopupCanvas/SettingPopup/Panel/MusicSwitchRow/MusicSwitch")["ok"]);
    const json log = game.Send({{"cmd", "log"}});
    // Both clicks sound, and the home music starts again after the second one, which turns music
    // back on.
    EXPECT_EQ(log["sounds"], json::array({"ButtonClick", "ButtonClick", "BackgroundHome"}));

    ASSERT_TRUE(Click(game, "PopupCanvas/SettingPopup/Panel/SoundSwitchRow/SoundSwitch")["ok"]);
    EXPECT_EQ(game.Send({{"cmd", "state"}})["player"]["sound"], false);

    EXPECT_EQ(Click(game, "Canvas/PlayButton")["ok"], false); // behind the popup
    ASSERT_TRUE(game.Send({{"cmd", "back"}})["ok"]);
    EXPECT_EQ(game.Send({{"cmd", "state"}})["popups"], json::array());

    ASSERT_TRUE(Click(game, "Canvas/PlayButton")["ok"]);
    EXPECT_EQ(game.Send({{"cmd", "state"}})["scene"], "GameScene");
    EXPECT_EQ(game.Send({{"cmd", "find"}, {"path", "Managers"}})["exists"], true);
}

// The box is the inverse of what is stored: ticked means reminders are on and the "do not show
// again" value is 0.
TEST(Screens, TheUpdatePromptsBoxIsTickedWhileItRemindsAndUntickingStopsIt)
{
    TempDir dir;
    DriverProcess game(dir.Path(), {"--now", "2026-06-01T12:00:00"});
    // 99.0 is far above the game's own 0.1.0, so an update is due. The <br> in the text must reach
    // the screen as a line break.
    game.Send({{"cmd", "remoteConfig"},
               {"values", {{"CURRENT_VERSION_ANDROID", "99.0"}, {"ANDROID_UPDATE_DESCRIPTION", "Faster<br>towers"}}}});
    // The home screen asks for the prompt when it opens, once the fetch is applied.
    ASSERT_TRUE(winloop::AdsBoundWithin(game, 1)) << game.Log();
    // The home screen is loaded anew so that it asks again, now with the fetched values applied.
    game.Send({{"cmd", "load"}, {"scene", "HomeScene"}});
    game.Send({{"cmd", "step"}, {"seconds", 1.0}});
    ASSERT_EQ(game.Send({{"cmd", "state"}})["popups"], json::array({"UpdatePopup"})) << game.Log();
    const std::string box = "PopupCanvas/UpdatePopup/Panel/DontShowAgain";
    EXPECT_EQ(game.Send({{"cmd", "find"}, {"path", box + "/Caption"}})["text"], "Remind me of updates");
    EXPECT_EQ(game.Send({{"cmd", "find"}, {"path", "PopupCanvas/UpdatePopup/Panel/Description"}})["text"],
              "Faster\ntowers");

    struct Case {
        bool ticked;
        int stored; // DONT_SHOW_UPDATE_AGAIN
    };
    // Entry i is the state after i clicks. The first is the untouched default, and the third shows
    // that a second click restores it.
    const Case cases[] = {{true, 0}, {false, 1}, {true, 0}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE("after " + std::to_string(i) + " clicks");
        if (i > 0) {
            ASSERT_TRUE(Click(game, box + "/CheckButton")["ok"]);
        }
        EXPECT_EQ(game.Send({{"cmd", "find"}, {"path", box + "/CheckButton/TickIcon"}})["active"], cases[i].ticked);
        EXPECT_EQ(game.Send({{"cmd", "get"}, {"key", "DONT_SHOW_UPDATE_AGAIN"}, {"type", "int"}})["value"],
                  cases[i].stored);
    }
}

// Steps 2.2 s, just past loading, and expects the hero skins to be the one popup open.
TEST(Screens, TheSkinButtonOpensTheHeroSkinScreen)
{
    TempDir dir;
    DriverProcess game(dir.Path());
    game.Send({{"cmd", "step"}, {"seconds", 2.2}});
    ASSERT_TRUE(Click(game, "Canvas/SkinButton")["ok"]);
    EXPECT_EQ(game.Send({{"cmd", "state"}})["popups"], json::array({"SkinHeroPopup"}));
}

// The flag lives in the game's configuration, so the test runs on a private copy of the assets and
// leaves the source tree unchanged.
TEST(Screens, TestButtonSetsTheLevelWhenTheTestFlagIsOn)
{
    TempDir dir;
    const std::filesystem::path assets = dir.Path() / "assets";
    std::filesystem::copy(BRIMVALE_SOURCE_DIR "/assets", assets, std::filesystem::copy_options::recursive);
    json config = json::parse(std::ifstream(assets / "config" / "game.json"));
    config["EnableTest"] = true;
    // The stream is a temporary that closes at the end of this statement, so the file is
    // completely written before the game starts.
    std::ofstream(assets / "config" / "game.json") << config.dump(2);

    DriverProcess game(dir.Path(), {"--assets", assets.string()});
    game.Send({{"cmd", "step"}, {"seconds", 2.2}});
    ASSERT_TRUE(Click(game, "Canvas/DebugButton")["ok"]);
    game.Send({{"cmd", "step"}, {"seconds", 0.4}});
    // Typed text carries no path, so the field has to be clicked first to receive it.
    ASSERT_TRUE(Click(game, "PopupCanvas/DebugPopup/Panel/LevelInput")["ok"]);
    ASSERT_TRUE(game.Send({{"cmd", "type"}, {"text", "5"}})["ok"]);
    ASSERT_TRUE(Click(game, "PopupCanvas/DebugPopup/Panel/OkButton")["ok"]);
    const json state = game.Send({{"cmd", "state"}});
    // The player types levels from 1 while the index counts from 0, so 5 is stored as 4.
    EXPECT_EQ(state["levelIndex"], 4);
    EXPECT_EQ(state["popups"], json::array());
}

TEST(Screens, TheShopOpensFromTheDockAndFromTheCoinCounter)
{
    TempDir dir;
    DriverProcess game(dir.Path());
    game.Send({{"cmd", "step"}, {"seconds", 2.2}});
    // The shop must close before the second opener is tried, since an open popup covers the menu.
    // No time is stepped after the close, so the menu has to answer again at once.
    for (const char* opener : {"Canvas/ShopButton", "Canvas/CoinCounter"}) {
        ASSERT_TRUE(Click(game, opener)["ok"]) << opener;
        EXPECT_EQ(game.Send({{"cmd", "state"}})["popups"], json::array({"ShopPopup"})) << opener;
        game.Send({{"cmd", "step"}, {"seconds", 0.4}});
        ASSERT_TRUE(Click(game, "PopupCanvas/ShopPopup/Panel/CloseButton")["ok"]);
    }
}

} // namespace brimvale::testing::screens_test
