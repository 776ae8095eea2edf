/*
 * Tests the time texts, the child clearing and the connection check in Util, together with the
 * label that counts down to the new day. The tests set the fixture's wall clock or device by hand,
 * so the expected texts are exact. The label test joins the pieces: it sets the clock, lets the
 * component write its text on a frame and then moves time on by a second.
 */
#include "game/ShellFixture.h"
#include "engine/ui/Text.h"
#include "game/shell/Util.h"
#include "game/shell/noti/CountdownBeforeNewDay.h"

using namespace brimvale;
using namespace brimvale::game;
using namespace std::chrono;
using UtilTest = brimvale::testing::ShellTest;

TEST_F(UtilTest, EndOfDayCountdownStopsOneSecondShortOfMidnight)
{
    // Counts to 23:59:59, not to midnight: from 18:52:50 that leaves 5 hours, 7 minutes and 9
    // seconds. The last row is 0.4 seconds past the end and must show zeros rather than go
    // negative.
    const std::vector<std::pair<engine::LocalTime, std::string>> cases{
        {engine::MakeLocalTime(2026, 6, 1, 0, 0, 0), "23:59:59"},
        {engine::MakeLocalTime(2026, 6, 1, 18, 52, 50), "05:07:09"},
        {engine::MakeLocalTime(2026, 6, 1, 23, 59, 58), "00:00:01"},
        {engine::MakeLocalTime(2026, 6, 1, 23, 59, 59) + milliseconds(400), "00:00:00"},
    };
    for (const auto& [now, text] : cases) {
        engine.Wall().Set(now);
        EXPECT_EQ(Util::SecondsToTimeFormatBeforeNewDay(), text) << engine::FormatIsoLocalTime(now);
    }
}

TEST_F(UtilTest, FormatTimeShowsDaysAndHoursOrAClock)
{
    // From 24 hours on the text changes to days and hours and drops the rest, so 53 hours 10
    // minutes is 2 days and 5 hours. A negative span is shown as zero.
    const std::vector<std::pair<Util::Span, std::string>> cases{
        {duration_cast<Util::Span>(hours(24)), "1d 0h"},
        {duration_cast<Util::Span>(hours(53) + minutes(10)), "2d 5h"},
        {duration_cast<Util::Span>(hours(23) + minutes(5) + seconds(9)), "23:05:09"},
        {Util::Span(0), "00:00:00"},
        {duration_cast<Util::Span>(seconds(-30)), "00:00:00"},
    };
    for (const auto& [span, text] : cases) {
        EXPECT_EQ(Util::FormatTime(span), text) << span.count();
    }
}

TEST_F(UtilTest, ClearDestroysEveryChildAtOnce)
{
    auto list = engine.CreateObject("List");
    // Handles are kept so that the test can tell destroyed rows from rows that were only detached
    // from the list.
    std::vector<engine::Handle<engine::Object>> rows;
    for (int i = 0; i < 3; ++i) {
        rows.push_back(list->CreateChild("Row" + std::to_string(i)));
    }
    // No frame follows before the checks, so children whose destruction was put off to the end of
    // a frame would fail them.
    Util::Clear(*list);
    EXPECT_EQ(list->ChildCount(), 0u);
    for (const auto& row : rows) {
        EXPECT_FALSE(row.IsAlive());
    }
}

TEST_F(UtilTest, NotInternetFollowsTheDevice)
{
    device.Reachable = false;
    EXPECT_TRUE(Util::NotInternet());
    device.Reachable = true;
    EXPECT_FALSE(Util::NotInternet());
}

TEST_F(UtilTest, TheDaysCountdownLabelFillsEveryMarkOfItsPatternAndTicksEachSecond)
{
    // Half a second away from a full one: 5:07:09.5 remain and the fraction is cut off. The short
    // first frame and the one-second step therefore stay clear of the points where the text
    // changes.
    engine.Wall().Set(engine::MakeLocalTime(2026, 6, 1, 18, 52, 49) + milliseconds(500));
    auto text = engine.CreateObject("Countdown")->AddComponent<engine::Text>();
    engine::Object& label = text->GetObject();
    // The pattern has two marks and both must get the same time.
    label.AddComponent<CountdownBeforeNewDay>(text, "Ends in {} ({})");
    engine.Frame(0.01);
    EXPECT_EQ(text->Content, "Ends in 05:07:09 (05:07:09)");
    engine.Advance(1.0);
    EXPECT_EQ(text->Content, "Ends in 05:07:08 (05:07:08)");
}
