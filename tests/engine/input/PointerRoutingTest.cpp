/*
 * Checks who gets a pointer event, the UI or the world, and how long the input state lasts. The
 * control log and the world hooks share one list, so its entries show both the receiver and the
 * order. Events are injected first and take effect in the next frame, which also ends the
 * one-frame flags of the frame before.
 */
#include <gtest/gtest.h>

#include "engine/input/InputFixture.h"

using namespace brimvale::engine;
using namespace brimvale::engine::tests;

using Log = std::vector<std::string>;

namespace {

class PointerRoutingTest : public InputFixture {};

} // namespace

TEST_F(PointerRoutingTest, TheUiHearsThePointerBeforeTheWorld)
{
    MakeButton(*canvas, "Back", {0, 0});
    MakeButton(*canvas, "Front", {100, 0}); // overlaps the right part of Back, drawn after it
    Object& label = MakeUi(*canvas, "Label", {0.5f, 0.5f}, {300, 100}, {0, 600});
    label.AddComponent<Image>(Color::White()); // stops the pointer, answers nothing

    struct Case {
        const char* label;
        Vec2 at;
        Log heard;
    };
    // Back spans x from -150 to 150 and Front from -50 to 250: -120 lies on Back alone, 120 on
    // both.
    const Case cases[] = {
        {"a button alone", At({-120, 0}), {"Back.enter", "Back.down", "Back.up", "Back.click"}},
        {"the topmost of two", At({120, 0}), {"Front.enter", "Front.down", "Front.up", "Front.click"}},
        {"an image with no control", At({0, 600}), {}},
        {"nothing on the canvas", At({0, -600}), {"world.down", "world.up"}},
    };
    for (const Case& c : cases) {
        log.clear();
        Tap(c.at);
        input.InjectMove({0, 0}); // the mouse moves off, so the next case starts from nothing
        Frame();
        // Moving off adds a leave for a button that was hit; the cases list only the tap itself.
        std::erase_if(log, [](const std::string& s) { return s.ends_with(".leave"); });
        EXPECT_EQ(log, c.heard) << c.label;
    }
}

TEST_F(PointerRoutingTest, WorldPressesArriveInWorldCoordinatesWithTheirMoves)
{
    // 96 px per metre; the camera centred on (3, 1).
    camera->GetTransform().SetLocalPosition({3, 1});
    // 96 pixels right is one metre and 192 pixels up is two, so (3, 1) becomes (4, 3): screen y
    // grows downwards, world y upwards.
    input.InjectPointerDown({270 + 96, 480 - 192});
    Frame();
    EXPECT_NEAR(lastWorld.x, 4, 1e-4);
    EXPECT_NEAR(lastWorld.y, 3, 1e-4);
    ASSERT_TRUE(input.PointerWorldPosition().has_value());
    EXPECT_NEAR(input.PointerWorldPosition()->x, 4, 1e-4);
    EXPECT_TRUE(input.Pointer().Pressed);
    EXPECT_TRUE(input.Pointer().Held);
    EXPECT_FALSE(input.Pointer().PressOnUi);

    // A world press stays the world's even when it slides over a button.
    MakeButton(*canvas, "Button", {0, 0});
    input.InjectMove(At({0, 0}));
    input.InjectPointerUp(At({0, 0}));
    Frame();
    // One move only: the release comes where the pointer already is, and the button hears neither
    // enter nor up.
    EXPECT_EQ(log, (Log{"world.down", "world.move", "world.up"}));
    EXPECT_TRUE(input.Pointer().Released);
    EXPECT_FALSE(input.Pointer().Held);
    Frame();
    EXPECT_FALSE(input.Pointer().Released); // "this frame" only
}

TEST_F(PointerRoutingTest, BackIsReadForOneFrame)
{
    input.InjectBack();
    Frame();
    EXPECT_TRUE(input.BackPressed());
    Frame();
    EXPECT_FALSE(input.BackPressed());
}

TEST_F(PointerRoutingTest, InjectedEventsWaitForTheNextPoll)
{
    MakeButton(*canvas, "Button", {0, 0});
    input.InjectPointerDown(At({0, 0}));
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(input.Pointer().Held);
    Frame();
    // Without a release the press stays open, so no up or click follows.
    EXPECT_EQ(log, (Log{"Button.enter", "Button.down"}));
}
