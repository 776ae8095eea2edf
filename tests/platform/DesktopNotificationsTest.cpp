/*
 * Runs DesktopNotifications on an engine whose wall clock the tests set, and checks what it keeps
 * in its schedule file and what it sends to the desktop. The fixture supplies the temporary folder
 * and the engine; each test builds its DesktopNotifications over the same schedule file, so a
 * second instance stands for the next start of the game. The last test also puts a
 * NotificationServer on a private bus at the receiving end.
 */
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "LogCapture.h"
#include "NotificationServer.h"
#include "TempFolder.h"
#include "engine/core/Engine.h"
#include "platform/notifications/DesktopNotifications.h"

using namespace brimvale;
using namespace brimvale::platform;
using namespace brimvale::platform::tests;

namespace {

const std::filesystem::path Icons = BRIMVALE_SOURCE_DIR "/assets/art/notifications";

// Title, body and group all carry the channel, so an assertion on one of them tells which reminder
// it met.
LocalNotification Reminder(const std::string& channel, engine::LocalTime due,
                           std::optional<std::chrono::minutes> repeat = std::nullopt)
{
    LocalNotification n;
    n.Title = "Title of " + channel;
    n.Body = "Body of " + channel;
    n.Group = channel;
    n.DeliveryTime = due;
    n.SmallIcon = "icon_0";
    n.LargeIcon = "icon_1";
    n.RepeatInterval = repeat;
    return n;
}

class DesktopNotificationsTest : public ::testing::Test {
protected:
    // The due times in the tests count from this moment, 20:00 on 1 June 2026.
    DesktopNotificationsTest() { engine.Wall().Set(engine::MakeLocalTime(2026, 6, 1, 20, 0, 0)); }

    std::filesystem::path File() const { return NotificationScheduleFile(folder.Path()); }

    TempFolder folder;
    engine::Engine engine;
};

TEST_F(DesktopNotificationsTest, TheScheduleOutlivesTheRunAndTheNextStartTellsWhatCameDue)
{
    {
        // Destroyed at the end of this block, so the next instance knows only what the file holds.
        DesktopNotifications desktop(engine, File(), Icons);
        desktop.Schedule(Reminder("daily_quest_repeat", engine::MakeLocalTime(2026, 6, 1, 23, 59, 30)));
        desktop.Schedule(Reminder("channel_repeat", engine::MakeLocalTime(2026, 6, 2, 20, 0, 0), std::chrono::minutes(1440)))
            .Reschedule = true;
        desktop.Schedule(Reminder("daily_reward_repeat", engine::MakeLocalTime(2026, 6, 7, 23, 59, 30)));
    }
    // At 09:00 on 3 June the reminders of 1 June 23:59:30 and 2 June 20:00 have passed, while that
    // of 7 June has not: two came due, and all three are still scheduled.
    engine.Wall().Set(engine::MakeLocalTime(2026, 6, 3, 9, 0, 0));
    DesktopNotifications next(engine, File(), Icons);
    ASSERT_EQ(next.Scheduled().size(), 3u);
    EXPECT_EQ(next.Scheduled().front().Notification.Title, "Title of daily_quest_repeat");
    EXPECT_EQ(std::next(next.Scheduled().begin())->Notification.RepeatInterval, std::chrono::minutes(1440));
    ASSERT_EQ(next.CameDueWhileClosed().size(), 2u);
    EXPECT_EQ(next.CameDueWhileClosed()[0].Notification.Group, "daily_quest_repeat");
    EXPECT_EQ(next.CameDueWhileClosed()[1].Notification.Group, "channel_repeat");

    next.CancelAllScheduled();
    // Cancelling leaves the file in place with an empty list, so a later start has nothing to
    // bring back.
    EXPECT_EQ(nlohmann::json::parse(std::ifstream(File()))["scheduled"], nlohmann::json::array());
}

TEST_F(DesktopNotificationsTest, AScheduleThatDoesNotReadIsNamedAndStartsEmpty)
{
    struct Case {
        std::string text;
        std::string why;
    };
    // One text is not JSON at all; the other two parse but hold a value that is refused, and their
    // warning must name the notification by its id.
    const std::vector<Case> cases{
        {"not json", "parse error"},
        {R"({"scheduled":[{"id":1,"channel":"c","title":"t","body":"b","due":"tomorrow"}]})",
         "the due time \"tomorrow\" of notification 1 is not YYYY-MM-DDTHH:MM:SS"},
        {R"({"scheduled":[{"id":2,"channel":"c","title":"t","body":"b","due":"2026-06-01T10:00:00","repeatMinutes":0}]})",
         "notification 2 repeats every 0 minutes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The temporary stream truncates the last case's text and closes at the end of the
        // statement, so the file is complete before it is read.
        std::ofstream(File()) << c.text;
        // New for each case, so an earlier warning cannot satisfy the checks.
        LogCapture log;
        DesktopNotifications desktop(engine, File(), Icons);
        EXPECT_TRUE(desktop.Scheduled().empty());
        const std::string warning = log.At(spdlog::level::warn);
        EXPECT_NE(warning.find(File().string()), std::string::npos) << warning;
        EXPECT_NE(warning.find(c.why), std::string::npos) << warning;
    }
}

// Delivered over a session bus of the test's own to a notification service that records what
// it is sent, as a desktop's notification daemon would show it.
TEST_F(DesktopNotificationsTest, WhatIsDueIsShownOnTheDesktopOnlyInTheBackground)
{
    // Declared before the server, so the bus goes down only after the server has left it.
    PrivateSessionBus bus;
    if (bus.Address().empty()) {
        GTEST_SKIP() << "dbus-daemon did not start a session bus";
    }
    NotificationServer server(bus.Address());
    ASSERT_TRUE(server.Ready());
    // Set before DesktopNotifications exists, so that its connection goes to the private bus and
    // not to the machine's desktop.
    struct SessionAddress {
        explicit SessionAddress(const std::string& address) { setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1); }
        ~SessionAddress() { unsetenv("DBUS_SESSION_BUS_ADDRESS"); }
    } session(bus.Address());
    {
        DesktopNotifications desktop(engine, File(), Icons);
        desktop.Initialize({{"channel_repeat", "Nova", "Daily Newsletter"}});
        desktop.Schedule(Reminder("daily_quest_repeat", engine::MakeLocalTime(2026, 6, 1, 20, 0, 30)));
        desktop.Schedule(Reminder("channel_repeat", engine::MakeLocalTime(2026, 6, 1, 20, 0, 30), std::chrono::minutes(60)));
        desktop.Schedule(Reminder("daily_reward_repeat", engine::MakeLocalTime(2026, 6, 7, 23, 59, 30)));

        // It is now 20:00:40, past the 20:00:30 of two reminders. They must be held back, not
        // dropped: all three stay scheduled.
        engine.Advance(40); // due, but the player is looking at the game
        EXPECT_TRUE(server.ShownSoFar().empty());
        EXPECT_EQ(desktop.Scheduled().size(), 3u);

        engine.SetInBackground(true);
        // A short step in the background is enough to deliver both held reminders.
        engine.Advance(1.5);
        const auto shown = server.ShownSoFar();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0].summary, "Title of daily_quest_repeat");
        EXPECT_EQ(shown[0].body, "Body of daily_quest_repeat");
        // The bare icon names become .svg paths in the Icons folder: "icon_0" arrives as the icon,
        // "icon_1" as the image hint.
        EXPECT_EQ(shown[0].icon, (Icons / "icon_0.svg").string());
        EXPECT_EQ(shown[0].image, (Icons / "icon_1.svg").string());
        EXPECT_EQ(shown[1].summary, "Title of channel_repeat");
        ASSERT_EQ(desktop.Scheduled().size(), 2u) << "the one-time reminder is done";
        // The interval counts from the due time, not from the moment of showing: 20:00:30 plus 60
        // minutes is 21:00:30, although it was shown after 20:00:40.
        EXPECT_EQ(desktop.Scheduled().front().Notification.DeliveryTime, engine::MakeLocalTime(2026, 6, 1, 21, 0, 30))
            << "the repeating one comes back an interval later";

        desktop.DismissAllDisplayed();
        // Both shown notifications are closed, including the repeating one that is already
        // scheduled again.
        EXPECT_EQ(server.Closed(), 2);
    }
}

} // namespace
