/*
 * Follows the hero's movement from his first frame through running, dropping, jumping and climbing
 * to a win. A tap picks the move at once, so the cases read his state straight after Tap and then
 * step the scene to see the move carried out. Where something holds only in passing, such as the
 * floor he touches on the way down, the loop samples it at every step of 0.02 s. The last case
 * leaves levels out and measures the jump on a bare physics body.
 */
#include <gtest/gtest.h>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/level/LevelPlayFixture.h"
#include "game/level/anim/HeroAnim.h"
#include "game/level/builder/LevelBuilder.h"
#include "game/level/targets/Item.h"
#include "game/shell/events/EventController.h"

namespace brimvale::testing {
namespace {

using game::HeroState;
using game::LevelResult;
using namespace towers;

TEST_F(LevelPlayTest, TheHeroRestsOnHisFirstFrame)
{
    int waited = 0;
    // Subscribed before Play because the hero comes to rest during it; a later subscription would
    // miss the event and count 0.
    game::EventController::HeroWaited().Subscribe(this, "count", [&waited] { ++waited; });
    Json map = Map("Tower");
    Road(map, 1, "road", 1, 1, 10, true);
    HeroAt(map, 2, 2, 1);
    Thing(map, 3, "tower", "Tower", 9, 1);
    Play(map);
    EXPECT_EQ(Hero().HeroState, HeroState::Wait);
    EXPECT_EQ(Hero().HeroAnim->AnimTypeCurrent, game::AnimType::Idle);
    EXPECT_EQ(waited, 1);
    EXPECT_EQ(Level().IndexHandTutorial, 1);
    Step(1);
    EXPECT_NEAR(HeroPosition().y, 1, 0.05) << "he stands on his floor";
    EXPECT_EQ(game->Result, LevelResult::Playing);
}

TEST_F(LevelPlayTest, LevelsWithNothingToDoAreWonAtOnce)
{
    for (const char* target : {"None", "KillAll"}) {
        SCOPED_TRACE(target);
        Json map = Map(target);
        // The road holds no enemies, so a kill-all goal is already met when the level starts, just
        // as with no goal at all.
        Road(map, 1, "road", 1, 1, 10, true);
        HeroAt(map, 2, 2, 1);
        Play(map);
        EXPECT_EQ(game->Result, LevelResult::Won);
        EXPECT_EQ(Hero().HeroAnim->AnimTypeCurrent, game::AnimType::Win);
        EXPECT_NE(Hero().HeroState, HeroState::Wait);
        engine.DestroyAllObjects();
    }
}

TEST_F(LevelPlayTest, TapsBehindTheHeroOrWhileHeIsBusyAreIgnored)
{
    Json map = Map("Tower");
    Road(map, 1, "road", 1, 1, 10, true);
    HeroAt(map, 2, 5, 1);
    Thing(map, 3, "behind", "Chest", 3, 1);
    // Stands at the hero's own x of 5: a target must be ahead of him, and level with him is not
    // enough.
    Thing(map, 4, "level", "Chest", 5, 1);
    Thing(map, 5, "tower", "Tower", 10, 1);
    Play(map);
    Step(0.2);
    Tap(Named("behind"));
    Tap(Named("level"));
    EXPECT_EQ(Hero().HeroState, HeroState::Wait);
    Tap(Named("tower"));
    EXPECT_EQ(Hero().HeroState, HeroState::Run);
    Step(0.1);
    // Taken before the repeated tap. The target stays the same, so steady progress from here is
    // what shows the run was not restarted: 0.2 s at 5 units a second is 1 unit.
    const float x = HeroPosition().x;
    Tap(Named("tower"));
    EXPECT_EQ(Hero().HeroState, HeroState::Run);
    EXPECT_EQ(Hero().Target(), &Named("tower"));
    Step(0.2);
    EXPECT_NEAR(HeroPosition().x - x, 0.2 * 5, 0.15) << "he runs at the floor speed";
    // The tower is 5 units from his start, about one second's run, so this leaves ample time to
    // arrive and win.
    Step(2);
    EXPECT_EQ(game->Result, LevelResult::Won);
    const engine::Vec2 won = HeroPosition();
    Tap(Named("tower"));
    Step(0.5);
    EXPECT_EQ(Hero().HeroAnim->AnimTypeCurrent, game::AnimType::Win) << "after the win taps do nothing";
    EXPECT_NEAR(HeroPosition().x, won.x, 0.01);
}

TEST_F(LevelPlayTest, AHeroDropsFloorByFloorToAFloorThatLeadsToTheTarget)
{
    Json map = Stack("Goblin", 2);
    Enemy(map, 5, "goblin", 9, 1, "Goblin");
    Play(map);
    Step(0.2);
    Tap(Named("goblin"));
    EXPECT_EQ(Hero().HeroState, HeroState::JumpDown);
    // The target floor is the final one, two storeys down, although he lands on the middle floor
    // first.
    EXPECT_EQ(Hero().ElementsTarget(), &Segment("ground"));
    bool touchedMiddle = false;
    for (int i = 0; i < 200 && game->Result == LevelResult::Playing; ++i) {
        Step(0.02);
        // The middle floor is his for a short time only, so it is looked for after each step and
        // remembered; a check after the loop would find the ground.
        touchedMiddle = touchedMiddle || Hero().Elements.Get() == &Segment("middle");
    }
    EXPECT_TRUE(touchedMiddle) << "he lands on the middle floor on the way";
    EXPECT_EQ(game->Result, LevelResult::Won);
    EXPECT_NEAR(HeroPosition().y, 1, 0.1);
    // He ends short of the goblin's x, as he strikes from a distance and does not walk into him.
    EXPECT_LT(HeroPosition().x, 9);
}

// He rests a little above his floor (the physics' contact skin); the height to a target is
// reckoned from the floor all the same.
TEST_F(LevelPlayTest, ATargetUpToTwoUnitsLowerIsReachedByRunningOffTheLedge)
{
    struct Case {
        double ledge;
        HeroState move;
    };
    // With the ground at 1 the drops are 1.5, 2 and 2.5 units. The middle row is the limit itself
    // and still counts as a run; the last is beyond it and needs a jump down.
    const Case cases[] = {{2.5, HeroState::Run}, {3, HeroState::Run}, {3.5, HeroState::JumpDown}};
    for (const Case& c : cases) {
        SCOPED_TRACE("ledge at " + std::to_string(c.ledge));
        Json map = Map("Chest");
        Road(map, 1, "ledge", 1, c.ledge, 4, true);
        Road(map, 2, "ground", 1, 1, 14);
        HeroAt(map, 3, 2, c.ledge);
        Thing(map, 4, "chest", "Chest", 11, 1);
        Play(map);
        // Lets the hero settle on the ledge first. A drop measured from his resting height would
        // then exceed 2 in the middle row and pick the wrong move.
        Step(0.5);
        ASSERT_EQ(Hero().HeroState, HeroState::Wait);
        Tap(Named("chest"));
        EXPECT_EQ(Hero().HeroState, c.move);
        for (int i = 0; i < 300 && game->Result == LevelResult::Playing; ++i) {
            Step(0.02);
        }
        EXPECT_EQ(game->Result, LevelResult::Won);
        engine.DestroyAllObjects();
    }
}

TEST_F(LevelPlayTest, AHeroJumpsUpTwoFloorsAndTheFloorAboveTurnsSolidHalfASecondAfterTakeOff)
{
    Json map = Stack("Chest", 0);
    Thing(map, 5, "chest", "Chest", 9, 7);
    Play(map);
    Step(0.2);
    Tap(Named("chest"));
    EXPECT_EQ(Hero().HeroState, HeroState::JumpUp);
    EXPECT_EQ(Hero().ElementsTarget(), &Segment("top"));
    engine::Collider& middle = *Segment("middle").GetObject().GetComponent<engine::Collider>();
    // Take-off comes with the jump's hit event; the floor above is still off then.
    double tookOff = -1;
    // Watches for upward speed above 1 to find take-off, accurate to one step of 0.02 s. The time
    // starts at -1, so the assertion after the loop catches a jump that never came.
    for (int i = 0; i < 100 && tookOff < 0; ++i) {
        Step(0.02);
        if (Hero().Rigidbody2D->Velocity().y > 1) {
            tookOff = engine.Time();
        }
    }
    ASSERT_GT(tookOff, 0);
    EXPECT_FALSE(middle.IsEnabled());
    // Brackets the half second: still off 0.45 s after the observed take-off, on by 0.55 s. The
    // margins absorb the step's delay in noticing it.
    Step(0.45);
    EXPECT_FALSE(middle.IsEnabled());
    Step(0.1);
    EXPECT_TRUE(middle.IsEnabled());
    EXPECT_GT(HeroPosition().y, 4) << "he is above the middle floor when it turns solid";
    for (int i = 0; i < 300 && game->Result == LevelResult::Playing; ++i) {
        Step(0.02);
    }
    EXPECT_EQ(game->Result, LevelResult::Won);
    EXPECT_NEAR(HeroPosition().y, 7, 0.1);
}

TEST_F(LevelPlayTest, ATargetAStoreyUpThatNoFloorAboveLeadsToIsReachedByRunningUpTheStair)
{
    Json map = Map("Princess");
    Road(map, 1, "ground", 1, 1, 6, true);
    // A decoy at the princess's height: it spans x 2 to 5 and joins nothing, so jumping onto it
    // would not bring him to her.
    Road(map, 2, "shelf", 2, 4, 3);
    Stair(map, 3, "stair", 7, 1);
    Road(map, 4, "upper", 13, 4, 5);
    HeroAt(map, 5, 2, 1);
    Objects(map, "Characters").push_back(Point(6, "princess", "Princess", 16 * 100, MapY(4)));
    Play(map);
    Step(0.2);
    Tap(Named("princess"));
    EXPECT_EQ(Hero().HeroState, HeroState::Run);
    bool climbedAtStairSpeed = false;
    for (int i = 0; i < 400 && game->Result == LevelResult::Playing; ++i) {
        Step(0.02);
        // Speed is read while he is on the stair and in the climbing animation, so the floor speed
        // of 5 from before or after cannot spoil the check.
        if (Hero().Elements.Get() == &Segment("stair") && Hero().HeroAnim->AnimTypeCurrent == game::AnimType::RunUp) {
            climbedAtStairSpeed = climbedAtStairSpeed || Hero().Speed == 3.0f;
        }
    }
    EXPECT_TRUE(climbedAtStairSpeed);
    EXPECT_EQ(game->Result, LevelResult::Won);
    EXPECT_NEAR(HeroPosition().y, 4, 0.15);
}

// The body the builder gives the hero, pushed by the jump's force for one physics step.
TEST_F(LevelPlayTest, TheJumpLiftsTheHeroAboveTheNextFloorWithinHalfASecond)
{
    engine::Handle<engine::Object> hero = engine.CreateObject("Hero");
    auto body = hero->AddComponent<engine::Rigidbody2D>();
    body->SetMass(game::LevelBuilder::HeroMass);
    body->SetGravityScale(game::LevelBuilder::HeroGravityScale);
    // Radius and offset are equal, which puts the circle's lowest point at the object's origin;
    // the height measured below is thus that of his feet.
    hero->AddComponent<engine::CircleCollider2D>(0.25f, engine::Vec2{0, 0.25f});
    body->AddForce({0, game::Hero::JumpForce});
    engine.Advance(game::Hero::JumpUpDelay, 0.02);
    // 3.95 by the closed formula; Box2D's stepping lands a little lower.
    EXPECT_NEAR(hero->GetTransform().Position().y, 3.85, 0.05);
}

} // namespace
} // namespace brimvale::testing
