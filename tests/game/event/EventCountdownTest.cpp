/*
 * Checks the event countdown's text and the running flag against the wall clock, first by calling
 * the countdown directly and then by letting it tick.
 */
#include "game/ShellFixture.h"
#include "game/event/HLWCountdown.h"
#include "game/event/HLWData.h"

using namespace brimvale;
using namespace brimvale::game;

namespace {

using EventCountdownTest = brimvale::testing::ShellTest;

} // namespace

// The countdown rewrites itself every second while it shows, and a new year opens the window again.
TEST_F(EventCountdownTest, ReadsTheTimeLeftUntilTheSecondOfDecember)
{
    struct Case {
        engine::LocalTime now;
        const char* text;
        bool running;
    };
    // Far from the end the text gives days and hours, near it a clock. The year's length counts: 2
    // December is day 336 of 2026, so 335 days remain on 1 January, and the leap year 2028 has one
    // more.
    const Case cases[] = {
        {engine::MakeLocalTime(2026, 12, 1, 23, 59, 59), "00:00:01", true},
        {engine::MakeLocalTime(2026, 12, 2, 0, 0, 0), "00:00:00", false},
        {engine::MakeLocalTime(2026, 1, 1, 0, 0, 0), "335d 0h", true},
        {engine::MakeLocalTime(2028, 1, 1, 0, 0, 0), "336d 0h", true},
    };
    engine::Handle<engine::Object> object = engine.CreateObject("Countdown");
    engine::Handle<engine::Text> text = object->AddComponent<engine::Text>();
    engine::Handle<HLWCountdown> countdown = object->AddComponent<HLWCountdown>(text);
    for (const Case& c : cases) {
        engine.Wall().Set(c.now);
        countdown->Countdown();
        EXPECT_EQ(text->Content, c.text) << engine::FormatIsoLocalTime(c.now);
        EXPECT_EQ(HLWData::IsRunning(), c.running) << engine::FormatIsoLocalTime(c.now);
    }

    // It ticks by itself while it shows, and stops while hidden.
    engine.Wall().Set(engine::MakeLocalTime(2026, 12, 1, 23, 59, 50));
    // Ten seconds are left at the start. After 1.5 + 3.0 seconds 5.5 remain, and the text reads
    // 05, so part of a second is dropped.
    engine.Advance(1.5);
    EXPECT_EQ(text->Content, "00:00:09");
    object->SetActive(false);
    engine.Advance(3.0);
    EXPECT_EQ(text->Content, "00:00:09");
    object->SetActive(true);
    EXPECT_EQ(text->Content, "00:00:05") << "showing again reads the time at once";
}
