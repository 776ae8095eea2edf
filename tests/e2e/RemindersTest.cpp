#include <csignal>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "platform/PrivateSessionBus.h"
#include "WinLoopSteps.h"

namespace brimvale::testing::reminders_test {

using namespace brimvale::testing::winloop;
using nlohmann::json;
using brimvale::platform::tests::PrivateSessionBus;

namespace {

json Reminders(DriverProcess& game)
{
    return State(game)["notifications"];
}

// Channel -> due time of what is scheduled.
std::map<std::string, std::string> DueByChannel(const json& list)
{
    std::map<std::string, std::string> due;
    for (const json& n : list) {
        due[n.at("channel").get<std::string>()] = n.at("due").get<std::string>();
    }
    return due;
}

json ToBackground(DriverProcess& game, bool background)
{
    return game.Send({{"cmd", "app"}, {"background", background}});
}

} // namespace

// Going to the background schedules the daily "come back" and both reminders at the minutes
// the day leaves; coming back takes everything back.
TEST(Reminders, TheBackgroundSchedulesThemAndTheForegroundCancelsThem)
{
    TempDir dir;
    DriverProcess game(dir.Path(), {"--now", "2026-06-01T12:00:00"});
    Step(game, 3); // the home screen
    ASSERT_TRUE(game.Send({{"cmd", "clock"}, {"now", "2026-06-01T20:00:30"}})["ok"]);

    const json away = ToBackground(game, true);
    ASSERT_TRUE(away["ok"]) << away;
    const json reminders = Reminders(game);
    EXPECT_EQ(reminders["inBackground"], true);
    EXPECT_EQ(DueByChannel(reminders["scheduled"]),
              (std::map<std::string, std::string>{{"channel_repeat", "2026-06-02T20:00:30"},
                                                  {"daily_quest_repeat", "2026-06-01T23:59:30"},
                                                  {"daily_reward_repeat", "2026-06-07T23:59:30"}}));
    for (const json& n : reminders["scheduled"]) {
        EXPECT_EQ(n["repeatMinutes"], n["channel"] == "channel_repeat" ? json(1440) : json()) << n;
        EXPECT_FALSE(n["title"].get<std::string>().empty()) << n;
    }

    ASSERT_TRUE(ToBackground(game, false)["ok"]);
    EXPECT_EQ(Reminders(game)["scheduled"], json::array());
    EXPECT_FALSE(game.Send({{"cmd", "app"}, {"background", "yes"}})["ok"]);
}

// The schedule outlives the run: the next start tells what came due while the game was closed.
TEST(Reminders, TheNextStartKnowsWhatCameDueWhileTheGameWasClosed)
{
    TempDir dir;
    {
        DriverProcess game(dir.Path(), {"--now", "2026-06-01T20:00:30"});
        Step(game, 3);
        ASSERT_TRUE(ToBackground(game, true)["ok"]);
        ASSERT_EQ(game.Quit(), 0);
    }
    const json file = json::parse(std::ifstream(dir.Path() / "notifications.json"));
    ASSERT_EQ(file["scheduled"].size(), 3u) << file;

    DriverProcess game(dir.Path(), {"--now", "2026-06-03T09:00:00"});
    Step(game, 0.1);
    const json reminders = Reminders(game);
    std::set<std::string> cameDue;
    for (const json& n : reminders["cameDueWhileClosed"]) {
        cameDue.insert(n["channel"].get<std::string>());
    }
    EXPECT_EQ(cameDue, (std::set<std::string>{"channel_repeat", "daily_quest_repeat"})) << reminders;
    EXPECT_EQ(reminders["scheduled"], json::array()) << "a start takes the old schedule back";
    EXPECT_NE(game.Log().find("came due at 2026-06-01T23:59:33 while the game was closed"), std::string::npos)
        << game.Log();
}

// Delivery goes over the session bus to the desktop's notification service. On a bus with no
// such service the call fails: the game says so once and keeps the schedule for later.
TEST(Reminders, WithoutANotificationServiceTheScheduleIsKept)
{
    PrivateSessionBus bus;
    if (bus.Address().empty()) {
        GTEST_SKIP() << "dbus-daemon did not start a session bus";
    }
    SettingOverride session("DBUS_SESSION_BUS_ADDRESS", bus.Address().c_str());
    TempDir dir;
    DriverProcess game(dir.Path(), {"--now", "2026-06-01T20:00:30"});
    Step(game, 3);
    ASSERT_TRUE(ToBackground(game, true)["ok"]);
    // Past the quest reminder's time, while the game waits in the background.
    ASSERT_TRUE(game.Send({{"cmd", "clock"}, {"now", "2026-06-02T00:00:00"}})["ok"]);
    Step(game, 3);
    Step(game, 3);

    const std::string log = game.Log();
    const std::string warning = "the desktop's notification service cannot be reached";
    const auto first = log.find(warning);
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find(warning, first + 1), std::string::npos) << "said once";
    EXPECT_NE(log.find("org.freedesktop.Notifications", first), std::string::npos) << "the call reached the bus: " << log;
    EXPECT_EQ(DueByChannel(Reminders(game)["scheduled"]).count("daily_quest_repeat"), 1u) << "kept";
}

} // namespace brimvale::testing::reminders_test
