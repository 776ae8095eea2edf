#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DriverProcess.h"

// What a player does around one level through the driver: wait for ads, win, watch a video,
// continue. Each step reports a failure where it happened, so a test reads as the play itself.
namespace brimvale::testing::winloop {

using nlohmann::json;

inline const std::string WinPanel = "PopupCanvas/WinPopup/Panel/";
inline const std::string LosePanel = "PopupCanvas/LosePopup/Panel/";
inline const std::string ContinueButton = WinPanel + "TapToContinueButton";
inline const std::string VideoButton = WinPanel + "ClaimX5Button";
inline const std::string CloseAd = "AdView/CloseAdButton";

inline json Step(DriverProcess& game, double seconds)
{
    return game.Send({{"cmd", "step"}, {"seconds", seconds}});
}

inline json State(DriverProcess& game)
{
    return game.Send({{"cmd", "state"}});
}

inline json Find(DriverProcess& game, const std::string& path)
{
    return game.Send({{"cmd", "find"}, {"path", path}});
}

inline bool Active(DriverProcess& game, const std::string& path)
{
    return Find(game, path).value("active", false);
}

inline json Click(DriverProcess& game, const std::string& path)
{
    return game.Send({{"cmd", "click"}, {"path", path}});
}

inline json Ads(DriverProcess& game)
{
    return game.Send({{"cmd", "ads"}});
}

// Steps a tenth of a second at a time until `done` holds; false when `seconds` pass first.
inline bool StepUntil(DriverProcess& game, double seconds, const std::function<bool()>& done)
{
    for (double waited = 0; waited <= seconds; waited += 0.1) {
        if (done()) {
            return true;
        }
        Step(game, 0.1);
    }
    return done();
}

// The ads bind once the remote configuration is applied: its fetch starts half a second after
// the first frame and, under the driver, answers before the next frame.
inline bool AdsBoundWithin(DriverProcess& game, double seconds)
{
    return StepUntil(game, seconds, [&] { return Ads(game)["bound"] == true; });
}

// Remote thresholds under which every continue may show an interstitial; sent before the
// game's one fetch, half a second after its first frame.
inline void OpenTheInterstitialGate(DriverProcess& game)
{
    game.Send({{"cmd", "remoteConfig"},
               {"values",
                {{"FIRST_OPEN_COUNT_LEVEL_WIN_TURN_ON_ADS", "1"},
                 {"COUNT_LEVEL_WIN_SHOW_ADS", "1"},
                 {"INTERSTITIAL_TIME_LEVEL_COMPLETED", "0"}}}});
}

// Playing only once a video is ready keeps the ad requests of a level load the same every run.
inline void WaitForLoadedVideo(DriverProcess& game)
{
    ASSERT_TRUE(AdsBoundWithin(game, 1)) << "the ads never bound:\n" << game.Log();
    ASSERT_TRUE(StepUntil(game, 5, [&] { return Ads(game)["rewardLoaded"] == true; })) << Ads(game);
}

// The map id of what the level now played asks for.
inline int GoalId(const json& state)
{
    const json& level = state.at("level");
    for (const char* list : {"enemies", "items"}) {
        for (const json& thing : level.at(list)) {
            if (thing.at("target") == level.at("target")) {
                return thing.at("id").get<int>();
            }
        }
    }
    ADD_FAILURE() << "no goal in " << state.dump();
    return -1;
}

// Whether the enemy with map id `id` has died, in a "state" answer.
inline bool Dead(const json& state, int id)
{
    for (const json& enemy : state["level"]["enemies"]) {
        if (enemy["id"] == id) {
            return enemy["dead"].get<bool>();
        }
    }
    return false;
}

// Taps the enemy with map id `id` and waits until it has died and the hero waits again.
inline void Kill(DriverProcess& game, int id)
{
    ASSERT_TRUE(game.Send({{"cmd", "tap"}, {"target", id}})["ok"]);
    ASSERT_TRUE(StepUntil(game, 8, [&] {
        const json state = State(game);
        return Dead(state, id) && state["hero"]["state"] == "Wait";
    })) << State(game);
}

// Taps the goal of the level now played and waits until the win screen offers to continue.
inline void WinCurrentLevel(DriverProcess& game)
{
    const json state = State(game);
    ASSERT_TRUE(state.contains("level")) << "no level is played: " << state;
    if (state["level"]["result"] == "playing") {
        ASSERT_TRUE(game.Send({{"cmd", "tap"}, {"target", GoalId(state)}})["ok"]);
    }
    ASSERT_TRUE(StepUntil(game, 12, [&] { return Active(game, ContinueButton); })) << State(game);
}

// Loads the game screen, as its play button does, and lets the level start.
inline void Play(DriverProcess& game)
{
    ASSERT_TRUE(game.Send({{"cmd", "load"}, {"scene", "GameScene"}})["ok"]);
    Step(game, 0.5);
}

// Plays the video that is on screen to its end and closes it.
inline void WatchVideo(DriverProcess& game)
{
    ASSERT_EQ(Ads(game)["adShowing"], true);
    ASSERT_TRUE(StepUntil(game, 10, [&] { return Find(game, "AdView/Countdown")["text"] == "Thanks for watching"; }));
    ASSERT_TRUE(Click(game, CloseAd)["ok"]);
}

// Names of the analytics events in a driver "log" answer or a list read from the file.
inline std::vector<std::string> Names(const json& events)
{
    std::vector<std::string> names;
    for (const json& event : events) {
        names.push_back(event.at("name").get<std::string>());
    }
    return names;
}

// A copy of the game's assets whose level list is `levels` (names under assets/levels or paths).
inline std::filesystem::path AssetsWithLevels(const std::filesystem::path& dir, const json& levels)
{
    const std::filesystem::path assets = dir / "assets";
    std::filesystem::copy(BRIMVALE_SOURCE_DIR "/assets", assets, std::filesystem::copy_options::recursive);
    json config = json::parse(std::ifstream(assets / "config" / "game.json"));
    config["Levels"] = levels;
    std::ofstream(assets / "config" / "game.json") << config.dump(2);
    return assets;
}

// A setting of the games started while it lives, overridden through their environment;
// a null value leaves the setting alone.
class SettingOverride {
public:
    SettingOverride(const char* variable, const char* value) : variable_(value != nullptr ? variable : nullptr)
    {
        if (variable_ != nullptr) {
            setenv(variable_, value, 1);
        }
    }
    SettingOverride(const SettingOverride&) = delete;
    SettingOverride& operator=(const SettingOverride&) = delete;
    ~SettingOverride()
    {
        if (variable_ != nullptr) {
            unsetenv(variable_);
        }
    }

private:
    const char* variable_;
};

} // namespace brimvale::testing::winloop
