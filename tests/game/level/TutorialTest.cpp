#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/level/LevelPlayFixture.h"
#include "game/level/motion/HammerAnimation.h"
#include "game/level/motion/WavyAnimation.h"
#include "game/level/tutorial/HandTutorial.h"

namespace brimvale::testing {
namespace {

using game::level_testing::EnumProperty;
using game::level_testing::Objects;
using game::level_testing::Point;
using game::level_testing::Property;

class TutorialTest : public LevelPlayTest {
protected:
    std::vector<engine::Object*> Hands()
    {
        std::vector<engine::Object*> hands;
        engine::Object& root = *levels->LevelCurrent;
        for (std::size_t i = 0; i < root.ChildCount(); ++i) {
            if (root.Child(i).Name() == "Hand" && root.Child(i).IsAlive()) {
                hands.push_back(&root.Child(i));
            }
        }
        return hands;
    }
};

// The step counter starts at 1: both marks of step 1 show their hand at the hero's first rest,
// half a unit above the mark and playing; the mark of step 0 has passed and never shows.
TEST_F(TutorialTest, EveryHandOfTheStepShowsAtTheRestAndAPassedStepNever)
{
    Json map = game::level_testing::SmallLevel();
    map["properties"].push_back(Property("IndexHandTutorial", "int", 1));
    Objects(map, "Tutorial") = {Point(11, "first", "HandTutorial", 600, 200, {Property("Index", "int", 1)}),
                                Point(12, "second", "HandTutorial", 300, 200, {Property("Index", "int", 1)}),
                                Point(13, "passed", "HandTutorial", 400, 200, {Property("Index", "int", 0)})};
    Play(map);
    const auto hands = Hands();
    ASSERT_EQ(hands.size(), 2u);
    const engine::Vec2 above = Named("first").GetTransform().LocalPosition() + engine::Vec2{0, 0.5f};
    EXPECT_EQ(hands[0]->GetTransform().LocalPosition(), above);
    EXPECT_EQ(hands[0]->GetComponent<engine::SkeletonAnimation>()->State().CurrentName(), "Tap");
    EXPECT_EQ(Level().IndexHandTutorial, 2);
    Step(1);
    EXPECT_EQ(Hands().size(), 2u); // no release, no change
}

// The hint stays until a tap sends the hero to a target.
TEST_F(TutorialTest, TheHintHidesWhenATapSendsTheHero)
{
    Json map = game::level_testing::SmallLevel();
    Json hint = Point(11, "hint", "TextTutorial", 100, 50);
    hint.erase("point");
    hint["width"] = 400;
    hint["height"] = 50;
    hint["text"] = {{"text", "Tap the tower"}, {"wrap", true}};
    Objects(map, "Tutorial") = {hint};
    Play(map);
    Step(0.5);
    EXPECT_TRUE(Named("hint").ActiveSelf());
    Tap(Named("tower"));
    Frame();
    EXPECT_FALSE(Named("hint").ActiveSelf());
}

// A decoration stands its picture on its point and moves it as authored; one whose art is
// missing is left out.
TEST_F(TutorialTest, DecorationsStandOnTheirPointAndMove)
{
    Json map = game::level_testing::SmallLevel();
    Objects(map, "Decorations") = {
        Point(11, "banner", "Decoration", 500, 100,
              {Property("Art", "string", "block.svg"), EnumProperty("Motion", "MotionType", "Float"),
               Property("Amount", "float", 0.5)}),
        Point(12, "hammer", "Decoration", 300, 100,
              {Property("Art", "string", "block.svg"), EnumProperty("Motion", "MotionType", "Swing")}),
        Point(13, "lost", "Decoration", 300, 100, {Property("Art", "string", "nowhere.svg")})};
    Play(map);
    engine::Object& banner = Named("banner");
    ASSERT_EQ(banner.ChildCount(), 1u);
    engine::Object& art = banner.Child(0);
    EXPECT_TRUE(art.GetComponent<engine::SpriteRenderer>());
    ASSERT_TRUE(art.GetComponent<game::WavyAnimation>());
    EXPECT_FLOAT_EQ(art.GetComponent<game::WavyAnimation>()->Offset, 0.5f);
    Step(0.7);
    EXPECT_NEAR(art.GetTransform().LocalPosition().y, 0.5f, 0.05); // near the top of its float
    EXPECT_TRUE(Named("hammer").Child(0).GetComponent<game::HammerAnimation>());
    EXPECT_EQ(Find(*levels->LevelCurrent, "lost"), nullptr);
}

} // namespace
} // namespace brimvale::testing
