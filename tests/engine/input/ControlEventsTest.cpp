/*
 * Drives controls with injected pointer events and reads one shared log to pin down which moments
 * they hear and in what order. Injected events are acted on when a frame runs, so a step or tap is
 * followed by one. The world hooks write to the same log, so a press that misses the controls
 * shows up there as a world entry. Later tests add a listener that destroys its own object, a drag
 * taken over by a scroll list, and handlers that throw.
 */
#include <algorithm>
#include <stdexcept>

#include <gtest/gtest.h>

#include "../../platform/LogCapture.h"

#include "engine/input/InputFixture.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/LayoutGroup.h"

using namespace brimvale::engine;
using namespace brimvale::engine::tests;

using Log = std::vector<std::string>;

namespace {

class ControlEventsTest : public InputFixture {};

} // namespace

TEST_F(ControlEventsTest, APressOnAControlRaisesItsMomentsInOrder)
{
    MakeButton(*canvas, "Button", {0, 0});
    const Vec2 on = At({0, 0});
    // 250 pixels below the centre, while the button reaches only 50 pixels down from it.
    const Vec2 off = At({0, 500});
    struct Step {
        enum Kind { Down, Move, Up } kind;
        Vec2 at;
    };
    struct Case {
        const char* label;
        std::vector<Step> steps;
        Log heard;
    };
    const Case cases[] = {
        {"tap", {{Step::Down, on}, {Step::Up, on}}, {"Button.enter", "Button.down", "Button.up", "Button.click"}},
        {"slide off and release", {{Step::Down, on}, {Step::Move, off}, {Step::Up, off}},
         {"Button.enter", "Button.down", "Button.leave", "Button.up"}},
        {"slide off and back", {{Step::Down, on}, {Step::Move, off}, {Step::Move, on}, {Step::Up, on}},
         {"Button.enter", "Button.down", "Button.leave", "Button.enter", "Button.up", "Button.click"}},
        {"released elsewhere without a move", {{Step::Down, on}, {Step::Up, off}},
         {"Button.enter", "Button.down", "Button.leave", "Button.up"}},
        // A press that went to the world stays the world's; the release first slides there.
        {"pressed elsewhere and released on it", {{Step::Down, off}, {Step::Up, on}},
         {"world.down", "world.move", "world.up"}},
    };
    for (const Case& c : cases) {
        log.clear();
        for (const Step& s : c.steps) {
            if (s.kind == Step::Down) {
                input.InjectPointerDown(s.at);
            } else if (s.kind == Step::Move) {
                input.InjectMove(s.at);
            } else {
                input.InjectPointerUp(s.at);
            }
            // One frame per step, so a move is handled on its own and not together with the press
            // or release beside it.
            Frame();
        }
        // Parks the pointer off the button, so the next case starts without a hover and hears its
        // own enter. Where the pointer was still on the button this adds a leave, which is not
        // part of the case and is dropped below.
        input.InjectMove(off);
        Frame();
        if (!log.empty() && log.back() == "Button.leave") {
            log.pop_back(); // the closing move off the button
        }
        EXPECT_EQ(log, c.heard) << c.label;
    }
}

TEST_F(ControlEventsTest, ListenersBesideTheControlHearTheSameMoments)
{
    RecordingControl& button = MakeButton(*canvas, "Button", {0, 0});
    int clicks = 0;
    button.Listeners.Click = [&](const PointerEvent&) { ++clicks; };
    Tap(At({0, 0}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log.back(), "Button.click"); // the moment first, then the listener
}

TEST_F(ControlEventsTest, AControlMayDestroyItselfWhenClicked)
{
    RecordingControl& button = MakeButton(*canvas, "Button", {0, 0});
    // A handle that can still be asked whether the object is alive after it is gone; the reference
    // to the control cannot be used then.
    auto object = button.GetObject().Self();
    // Up comes before click, so the object vanishes halfway through the release and the click must
    // not be delivered to it.
    button.Listeners.Up = [&](const PointerEvent&) { engine.DestroyNow(*object); };
    Tap(At({0, 0}));
    EXPECT_FALSE(object.IsAlive());
    EXPECT_EQ(log, (Log{"Button.enter", "Button.down", "Button.up"}));
    // With the button gone, the same spot belongs to the world.
    Tap(At({0, 0}));
    EXPECT_EQ(log.back(), "world.up");
}

TEST_F(ControlEventsTest, DraggingAListScrollsItAndCancelsTheClick)
{
    // A 600 x 400 list with a column of five 600 x 200 buttons: 600 units of it can scroll.
    Object& listObject = MakeUi(*canvas, "List", {0.5f, 0.5f}, {600, 400});
    listObject.AddComponent<Image>(Color::Black());
    auto list = listObject.AddComponent<ScrollList>();
    auto content = listObject.CreateChild("Content");
    content->AddComponent<UiRect>()->SizeDelta = {600, 0};
    auto column = content->AddComponent<VerticalLayout>();
    // The content starts with no height; the column gives it that of its five items, 5 x 200 =
    // 1000 units, against a window of 400.
    column->FitContent = true;
    for (int i = 0; i < 5; ++i) {
        MakeButton(*content, "Item" + std::to_string(i), {}, {600, 200});
    }
    list->SetContent(*content);
    Frame(); // laid out once

    const Vec2 start = At({0, -100}); // on Item0, the top 200 units of the list
    input.InjectPointerDown(start);
    Frame();
    for (int step = 1; step <= 10; ++step) {
        // Ten moves of 10 pixels, one per frame, so the list sees a steady drag and has a speed to
        // keep when the pointer lets go.
        input.InjectMove(start - Vec2{0, 10.0f * static_cast<float>(step)}); // 100 px up = 200 units
        Frame();
    }
    EXPECT_NEAR(content->GetComponent<UiRect>()->AnchoredPosition().y, -200, 1);
    input.InjectPointerUp(start - Vec2{0, 100});
    Frame();
    // The item loses the pointer once the list takes the drag over: it hears leave before up, and
    // no click.
    EXPECT_EQ(log, (Log{"Item0.enter", "Item0.down", "Item0.leave", "Item0.up"}));
    EXPECT_GT(list->Velocity().Length(), 0); // released while moving: it glides on

    // Time enough for the glide to die out; the speed must then be exactly zero, not just small.
    engine.Advance(3);
    EXPECT_EQ(list->Velocity(), Vec2(0, 0));
    const float rested = content->GetComponent<UiRect>()->AnchoredPosition().y;
    EXPECT_LE(rested, -200);
    EXPECT_GE(rested, -600); // never past the end

    // A button scrolled out of the list's window cannot be pressed through the clip.
    log.clear();
    // This point is 100 units above the list's top edge at -200. Wherever the glide ended, from
    // -200 to -600, the content's top lies at -400 or higher, so an item is under the tap and only
    // the clip keeps it from being clicked.
    Tap(At({0, -300}));
    EXPECT_TRUE(std::none_of(log.begin(), log.end(), [](const std::string& s) { return s.ends_with("click"); }));
}

TEST_F(ControlEventsTest, AFaultInAClickOrAWorldTapIsLoggedOnceAndSwitchesItOff)
{
    brimvale::platform::tests::LogCapture faults;
    RecordingControl& button = MakeButton(*canvas, "Button", {0, 0});
    button.Listeners.Click = [](const PointerEvent&) { throw std::runtime_error("no such popup"); };
    Tap(At({0, 0}));
    EXPECT_FALSE(button.IsEnabled());
    Tap(At({0, 0})); // a switched-off control hears nothing more
    // The control notes its click before the listener throws, so the first tap leaves one entry
    // and the second adds none.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Button.click"), 1);

    // Only the up hook is set here, so a world tap faults at its release.
    input.SetWorldHooks({{}, {}, [](Vec2) { throw std::runtime_error("no hero"); }});
    Tap(At({0, 600}));
    Tap(At({0, 600}));
    // The whole captured text is compared, so a second report from either pair of taps would fail
    // here.
    EXPECT_EQ(faults.At(spdlog::level::err), "fault in OnPointerClick of Canvas/Button (RecordingControl): no such popup\n"
                                             "fault in a world tap of no owner: no hero\n");
}
