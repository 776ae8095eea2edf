/*
 * Drives a button through pointer events and checks its scale, callbacks and click sound. Pressing
 * starts a shrink tween and raises onPress; releasing restores the scale, plays the sound and
 * clicks only if the pointer is still over the button. The fixture lets one frame pass first,
 * since the button takes its resting scale then.
 */
#include "engine/ui/UiRect.h"
#include "game/ShellFixture.h"
#include "game/level/motion/ScaleAnimation.h"
#include "game/shell/sound/SoundController.h"
#include "game/shell/ui/ButtonCustom.h"

using namespace brimvale;
using namespace brimvale::game;

namespace {

class ButtonTest : public brimvale::testing::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        managers->AddComponent<SoundController>();
        auto object = engine.CreateObject("Button");
        object->AddComponent<engine::UiRect>(engine::Vec2{600, 170});
        button = object->AddComponent<ButtonCustom>();
        button->onClick = [this] { ++clicks; };
        button->onPress = [this] { ++presses; };
        engine.Frame(0.01); // Start remembers the resting scale
        // Drops whatever was logged during set-up, so the tests can compare the whole list of
        // sounds.
        services.Log.Clear();
    }

    engine::Vec2 Scale() const { return button->GetTransform().LocalScale(); }

    engine::Handle<ButtonCustom> button;
    // The same default event serves for every call: enter and leave tell the button whether the
    // pointer is over it, not a position.
    engine::PointerEvent at{};
    int clicks = 0;
    int presses = 0;
};

} // namespace

TEST_F(ButtonTest, PressShrinksReleaseOverItClicks)
{
    button->OnPointerEnter(at);
    button->OnPointerDown(at);
    // Long enough for the press tween to reach its end at 0.9 of the resting scale.
    engine.Advance(0.05);
    EXPECT_FLOAT_EQ(Scale().x, 0.9f);
    button->OnPointerUp(at);
    EXPECT_EQ(Scale(), (engine::Vec2{1, 1}));
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(services.Log.Sounds, (std::vector<std::string>{"ButtonClick"}));
}

TEST_F(ButtonTest, ReleaseAfterSlidingOffSoundsAndRestoresButDoesNotClick)
{
    button->OnPointerEnter(at);
    button->OnPointerDown(at);
    button->OnPointerLeave(at);
    button->OnPointerUp(at);
    engine.Advance(0.05); // the press tween must not shrink it again afterwards
    EXPECT_EQ(Scale(), (engine::Vec2{1, 1}));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(services.Log.Sounds, (std::vector<std::string>{"ButtonClick"}));
}

TEST_F(ButtonTest, CannotClickMeansNoShrinkNoSoundNoEvents)
{
    button->canClick = false;
    button->OnPointerEnter(at);
    button->OnPointerDown(at);
    engine.Advance(0.05);
    button->OnPointerUp(at);
    EXPECT_EQ(Scale(), (engine::Vec2{1, 1}));
    // Both counters only go up, so a sum of 0 means neither callback ran.
    EXPECT_EQ(presses + clicks, 0);
    EXPECT_TRUE(services.Log.Sounds.empty());
}

TEST_F(ButtonTest, ReleaseStopsOnlyThePressSoAPulseSwingsOn)
{
    // Puts a second tween on the object the press tween uses. A release that stopped everything on
    // that object would end the pulse too.
    button->GetObject().AddComponent<ScaleAnimation>();
    engine.Advance(0.1); // the pulse starts on its first frame
    button->OnPointerEnter(at);
    button->OnPointerDown(at);
    engine.Advance(0.05);
    button->OnPointerUp(at);
    EXPECT_TRUE(engine.Tweens().IsTweening(&button->GetObject()));
    // The pulse turns back and forth on its own: still under way two swings later.
    engine.Advance(2.0);
    // IsTweening asks about the object as a whole. The press tween would have run out long before
    // this, so only the pulse can still answer true.
    EXPECT_TRUE(engine.Tweens().IsTweening(&button->GetObject()));
    EXPECT_EQ(clicks, 1);
}
