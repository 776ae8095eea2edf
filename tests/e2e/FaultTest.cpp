/*
 * Provokes one fault each in an update, a timed call and a tween, and checks that the game reports
 * it and keeps running. The state answer gives the last fault and the running count while the game
 * is up. The log is read after quitting and must agree with both.
 */
#include <string>

#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace brimvale::testing::fault_test {

using nlohmann::json;

namespace {

// Counts matches that don't overlap, as each search resumes after the whole of the last match:
// "aa" is found once in "aaa". The part must not be empty, or the search would never move on.
std::size_t Occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

} // namespace

TEST(Faults, AFaultInAFrameIsLoggedOnceAndTheGameGoesOn)
{
    TempDir dir;
    DriverProcess game(dir.Path(), {"--now", "2026-06-01T12:00:00"});
    const std::string deadHandle = ": use of a handle whose target was destroyed";
    const std::vector<std::pair<std::string, std::string>> faults{
        {"update", "Update of DriverFault (FaultProbe)"},
        {"timer", "a timed call of DriverFault (FaultProbe)"},
        {"tween", "a tween of DriverFault"},
    };
    for (const auto& [in, where] : faults) {
        ASSERT_TRUE(game.Send({{"cmd", "fault"}, {"in", in}})["ok"]) << in;
        game.Send({{"cmd", "step"}, {"seconds", 0.2}});
        EXPECT_EQ(game.Send({{"cmd", "state"}})["faults"]["last"], where + deadHandle) << in;
    }
    // Three commands, three faults: one that came back in a later frame would push the count
    // higher.
    EXPECT_EQ(game.Send({{"cmd", "state"}})["faults"]["count"], 3);

    // The loading screen still hands over to the home screen, whose buttons still answer.
    game.Send({{"cmd", "step"}, {"seconds", 2.0}});
    EXPECT_EQ(game.Send({{"cmd", "state"}})["scene"], "HomeScene");
    ASSERT_TRUE(game.Send({{"cmd", "click"}, {"path", "Canvas/SettingsButton"}})["ok"]);
    EXPECT_EQ(game.Send({{"cmd", "state"}})["popups"], json::array({"SettingPopup"}));
    EXPECT_EQ(game.Send({{"cmd", "state"}})["faults"]["count"], 3);

    const json bad = game.Send({{"cmd", "fault"}, {"in", "render"}});
    EXPECT_EQ(bad["ok"], false);
    EXPECT_EQ(bad["error"], "\"in\" must be \"update\", \"timer\" or \"tween\"");
    EXPECT_EQ(game.Quit(), 0);

    const std::string log = game.Log();
    for (const auto& [in, where] : faults) {
        EXPECT_EQ(Occurrences(log, "fault in " + where + deadHandle), 1u) << log;
    }
    // With one line for each of the three places above, a total of 3 leaves no room for a fault
    // logged from anywhere else.
    EXPECT_EQ(Occurrences(log, "fault in "), 3u) << log;
    EXPECT_EQ(Occurrences(log, "cannot start"), 0u) << log;
}

} // namespace brimvale::testing::fault_test
