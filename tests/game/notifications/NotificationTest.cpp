/*
 * Sets the wall clock by hand, asks for notifications and reads back what the desktop service
 * holds as scheduled. Requests come from the console by channel id, from the reminders controller,
 * or from sending the engine to the background and stepping a frame. Due times are counted from
 * the clock, so a test sets it before it asks. Nothing waits for real time to pass.
 */
#include <set>
#include <string>
#include <vector>

#include "game/ShellFixture.h"
#include "game/notifications/NotificationConsole.h"
#include "game/notifications/NotificationController.h"
#include "game/notifications/NotificationUtility.h"
#include "game/notifications/NotificationsSetup.h"
#include "game/shell/data/Data.h"
#include "game/shell/data/FirstStartDate.h"
#include "platform/LogCapture.h"
#include "platform/TempFolder.h"
#include "platform/notifications/DesktopNotifications.h"

using namespace brimvale;
using namespace brimvale::game;

namespace {

// The game's console and controller on the managers, as a run installs them, over the desktop
// service with its schedule file in a fresh folder.
class NotificationTest : public brimvale::testing::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        desktop = std::make_unique<platform::DesktopNotifications>(engine, platform::NotificationScheduleFile(folder.Path()),
                                                                   BRIMVALE_SOURCE_DIR "/assets/art/notifications");
        // The service is in place before the builders below run, so what they put on the managers
        // can find it from the start.
        services.Notifications = desktop.get();
        SubsystemInstall install(services);
        InstallNotifications(install);
        for (const auto& build : install.Managers()) {
            build(*managers);
        }
        engine.Frame(0.01);
        console = managers->GetComponent<NotificationConsole>().Get();
        reminders = NotificationController::Instance();
    }

    void TearDown() override
    {
        // The objects go first, while the service they were built over is still there; then the
        // plain pointer is cleared. The service itself is freed later, with the fixture's members.
        engine.DestroyAllObjects();
        services.Notifications = nullptr;
    }

    // The due time of what is scheduled on `channel`, or "" when nothing is.
    std::string DueOn(const std::string& channel) const
    {
        // The first match in the schedule's order wins, so a second entry on the same channel
        // would go unseen. Where that matters, the tests also check the number of entries.
        for (const auto& pending : desktop->Scheduled()) {
            if (pending.Notification.Group == channel) {
                return engine::FormatIsoLocalTime(pending.Notification.DeliveryTime);
            }
        }
        return "";
    }

    std::set<std::string> Channels() const
    {
        std::set<std::string> channels;
        for (const auto& pending : desktop->Scheduled()) {
            channels.insert(pending.Notification.Group);
        }
        return channels;
    }

    void StartedAt(const engine::LocalTime& firstStart, const engine::LocalTime& now)
    {
        // The first start is stored as text and the clock is set apart from it; the distance
        // between the two is the day number that Data::TotalDays gives.
        Data::SetDateTimeStart(FormatFirstStartDate(firstStart));
        engine.Wall().Set(now);
    }

    // Declared before the service, so it is destroyed after it and the schedule file's folder
    // outlasts its user.
    platform::tests::TempFolder folder;
    std::unique_ptr<platform::DesktopNotifications> desktop;
    NotificationConsole* console = nullptr;
    NotificationController* reminders = nullptr;
};

TEST_F(NotificationTest, TheQuestReminderIsDueAtTheLastWholeMinuteBeforeTheDayEnds)
{
    engine.Wall().Set(engine::MakeLocalTime(2026, 3, 14, 20, 0, 30));
    // From 20:00:30 to midnight is 239.5 minutes, cut to 239. Adding 239 minutes to 20:00:30 gives
    // 23:59:30, so the reminder still falls on the same day.
    EXPECT_EQ(NotificationController::MinutesBeforeNewDay(), 239);
    reminders->CheckDailyQuestRepeat();
    EXPECT_EQ(DueOn("daily_quest_repeat"), "2026-03-14T23:59:30");
    ASSERT_EQ(desktop->Scheduled().size(), 1u);
    const auto& quest = desktop->Scheduled().front().Notification;
    EXPECT_EQ(quest.Title, "Daily quests end soon");
    EXPECT_EQ(quest.SmallIcon, "icon_0");
    EXPECT_EQ(quest.LargeIcon, "icon_1");
    EXPECT_FALSE(quest.RepeatInterval);

    // As a repeating structure it would come back every 239 minutes.
    console->structures[3].type = TypeNoti::Repeat;
    reminders->CheckDailyQuestRepeat();
    ASSERT_TRUE(desktop->Scheduled().back().Notification.RepeatInterval);
    EXPECT_EQ(desktop->Scheduled().back().Notification.RepeatInterval->count(), 239);
}

TEST_F(NotificationTest, TheRewardReminderWaitsForTheNextSkinDay)
{
    // A changed copy of the calendar, so the configured one keeps its own skin days.
    DailyRewardConfig calendar = *services.Config.DailyReward;
    calendar.DailyRewardsSkin = {2, 5, 9};
    services.Config.DailyReward = &calendar;
    const auto firstStart = engine::MakeLocalTime(2026, 3, 10, 8, 0, 0);
    struct Case {
        int day; // whole days since the first start
        std::string due;
    };
    // r from 20:00:30 is 239 minutes: the reminder comes at 23:59:30 of the skin day.
    const std::vector<Case> cases{{3, "2026-03-15T23:59:30"}, {5, "2026-03-15T23:59:30"}, {6, "2026-03-19T23:59:30"},
                                  {0, "2026-03-12T23:59:30"}, {10, ""}};
    // Day 3 is 13 March and waits for day 5, 15 March. Day 5 is itself a skin day and counts; day
    // 6 goes on to day 9, 19 March. After day 9 none is left, so day 10 schedules nothing.
    for (const Case& c : cases) {
        SCOPED_TRACE("day " + std::to_string(c.day));
        desktop->CancelAllScheduled();
        StartedAt(firstStart, firstStart + std::chrono::days(c.day) + std::chrono::hours(12) +
                                  std::chrono::seconds(30));
        ASSERT_EQ(Data::TotalDays(), c.day);
        reminders->CheckDailyRewardRepeat();
        EXPECT_EQ(DueOn("daily_reward_repeat"), c.due);
    }
}

TEST_F(NotificationTest, TheBackgroundSchedulesTheAutomaticStructuresAndBothRemindersAndTheForegroundTakesThemBack)
{
    engine.Wall().Set(engine::MakeLocalTime(2026, 3, 14, 20, 0, 30));
    // This entry exists before the background pass. Three entries afterwards, not four, show that
    // the pass replaced it.
    reminders->CheckDailyQuestRepeat();
    engine.SetInBackground(true);
    engine.Frame(0.01);
    EXPECT_EQ(Channels(), (std::set<std::string>{"channel_repeat", "daily_quest_repeat", "daily_reward_repeat"}));
    EXPECT_EQ(desktop->Scheduled().size(), 3u) << "the pass replaces what was scheduled before";
    EXPECT_EQ(DueOn("channel_repeat"), "2026-03-15T20:00:30");
    EXPECT_EQ(DueOn("daily_quest_repeat"), "2026-03-14T23:59:30");
    EXPECT_EQ(DueOn("daily_reward_repeat"), "2026-03-20T23:59:30"); // day 6 of the shipped calendar

    engine.SetInBackground(false);
    engine.Frame(0.01);
    EXPECT_TRUE(desktop->Scheduled().empty());
}

TEST_F(NotificationTest, RequestsByIdFollowTheStructure)
{
    platform::tests::LogCapture log;
    engine.Wall().Set(engine::MakeLocalTime(2026, 3, 14, 10, 0, 0));
    console->UpdateDeliveryTimeBy("channel_repeat", 5); // automatic: only the background schedules it
    console->UpdateDeliveryTimeBy("no_such_channel", 5);
    EXPECT_TRUE(desktop->Scheduled().empty());
    EXPECT_NE(log.At(spdlog::level::warn).find("id: no_such_channel not exist! please check again!"), std::string::npos);

    // Here -1 does not mean a minute back, to 09:59: the due time comes out as 12:00, two hours
    // ahead.
    console->UpdateDeliveryTimeBy("channel_event", -1);
    EXPECT_EQ(DueOn("channel_event"), "2026-03-14T12:00:00");
    EXPECT_EQ(desktop->Scheduled().front().Notification.Title, "") << "a structure without texts sends empty ones";
}

TEST_F(NotificationTest, ARandomTextIsNeverTheLastOfSeveral)
{
    const std::vector<NotificationData> three{{"a", ""}, {"b", ""}, {"c", ""}};
    std::set<std::string> picked;
    // With 200 draws, missing one of two equally likely texts is practically impossible, so the
    // set shows that "a" and "b" both come up and "c" does not.
    for (int i = 0; i < 200; ++i) {
        picked.insert(NotificationUtility::PickRandom(three).title);
    }
    EXPECT_EQ(picked, (std::set<std::string>{"a", "b"}));
    // A single text is also the last one, yet it is picked. An empty list gives an empty title.
    EXPECT_EQ(NotificationUtility::PickRandom({{"only", "one"}}).title, "only");
    EXPECT_EQ(NotificationUtility::PickRandom({}).title, "");
}

} // namespace
