/*
 * Plays fights on a single road and checks who wins, how the winner's power changes, where the
 * hero stops and when a kill-all level ends. A case describes its level as Json, hands it to Play,
 * steps briefly so the hero can settle, taps an enemy and runs the scene on before reading the
 * result. Lookups by name come after Play, because they refer to the objects it builds. The second
 * fixture leaves levels out and drives a lone counting component by physics steps and spans of
 * time.
 */
#include <gtest/gtest.h>

#include "game/level/LevelPlayFixture.h"
#include "engine/time/GameClock.h"
#include "game/level/floors/HierarchyWalk.h"
#include "game/level/targets/Enemy.h"

namespace brimvale::testing {
namespace {

using game::HeroState;
using game::LevelResult;
using namespace towers;

// One road; the hero at 2 and whatever the case puts to his right.
class CombatTest : public LevelPlayTest {
protected:
    Json Road(const std::string& target, int heroPower) { return OneRoad(target, heroPower, 16); }

    game::Enemy& EnemyNamed(const std::string& name) { return *Named(name).GetComponent<game::Enemy>(); }
};

struct FightCase {
    const char* name;
    int hero;
    // May be negative: the fight then compares its size but still adds the signed number, so 6
    // against -5 wins and leaves 6 + (-5) = 1.
    int enemy;
    LevelResult result;
    int power; // the hero's power once it is over
};

TEST_F(CombatTest, TheHeroWinsOnlyWhenStrictlyStrongerThanTheEnemysNumberAndTakesItIn)
{
    const FightCase cases[] = {
        {"equal powers lose", 5, 5, LevelResult::Lost, 5},
        {"one more wins and adds", 6, 5, LevelResult::Won, 11},
        {"a negative enemy is beaten by its size and lowers him", 6, -5, LevelResult::Won, 1},
        {"a negative enemy as big as him still wins", 5, -5, LevelResult::Lost, 5},
    };
    for (const FightCase& c : cases) {
        SCOPED_TRACE(c.name);
        Json map = Road("KillAll", c.hero);
        Enemy(map, 3, "brute", 8, 1, "None", c.enemy);
        Play(map);
        Step(0.2);
        Tap(Named("brute"));
        PlayOut();
        EXPECT_EQ(game->Result, c.result);
        EXPECT_EQ(Hero().Damage, c.power);
        // Checked in both directions, so a lost fight must also leave the enemy alive.
        EXPECT_EQ(EnemyNamed("brute").IsDead(), c.result == LevelResult::Won);
        // The next row builds a level with the same object names; clearing the old one first keeps
        // Named from finding the last round's brute.
        engine.DestroyAllObjects();
    }
}

TEST_F(CombatTest, TheHeroStopsWhereHisAttackBoxMeetsTheEnemy)
{
    Json map = Road("KillAll", 3);
    Enemy(map, 3, "brute", 8, 1, "None", 1);
    Play(map);
    Step(0.2);
    Tap(Named("brute"));
    // Small steps bound the overshoot: at 5 units a second, 0.02 s covers 0.1, which the tolerance
    // of 0.11 below allows for. The limit of 200 ends the loop even if he never stops.
    for (int i = 0; i < 200 && Hero().CanMove; ++i) {
        Step(0.02);
    }
    // Default range 1.5 plus half the enemy's body: he stops 1.9 short, within one step.
    EXPECT_NEAR(Hero().GetTransform().Position().x, 8 - 1.9, 0.11);
}

TEST_F(CombatTest, TheRunningHeroFightsTheFirstEnemyInHisWayWhateverWasTapped)
{
    Json map = Road("Goblin", 4);
    // The guard at 6 stands between the hero at 2 and the goblin at 11. Since 4 does not beat 9,
    // meeting him shows up as a loss.
    Enemy(map, 3, "guard", 6, 1, "None", 9);
    Enemy(map, 4, "goblin", 11, 1, "Goblin", 1);
    Play(map);
    Step(0.2);
    Tap(Named("goblin"));
    PlayOut();
    EXPECT_EQ(game->Result, LevelResult::Lost) << "the guard of 9 stood between him and the goblin";
    EXPECT_FALSE(EnemyNamed("goblin").IsDead());
}

TEST_F(CombatTest, AKillAllLevelIsWonByTheLastKillAndNotBefore)
{
    Json map = Road("KillAll", 5);
    Enemy(map, 3, "first", 6, 1, "None", 1);
    Enemy(map, 4, "second", 11, 1, "None", 2);
    Play(map);
    Step(0.2);
    Tap(Named("first"));
    PlayOut();
    EXPECT_EQ(game->Result, LevelResult::Playing);
    // Back at rest he accepts a new tap. His power is now 5 + 1 = 6, and the second kill makes it
    // 6 + 2 = 8.
    EXPECT_EQ(Hero().HeroState, HeroState::Wait);
    EXPECT_EQ(Hero().Damage, 6);
    Tap(Named("second"));
    PlayOut();
    EXPECT_EQ(game->Result, LevelResult::Won);
    EXPECT_EQ(Hero().Damage, 8);
}

TEST_F(CombatTest, ADeadEnemyLeavesItsFloorAndLosesEveryCollider)
{
    Json map = Road("KillAll", 5);
    Enemy(map, 3, "brute", 8, 1, "None", 1);
    Play(map);
    Step(0.2);
    // Both references are taken before the fight and read after it, so this relies on a dead
    // enemy's object staying in existence.
    game::Enemy& brute = EnemyNamed("brute");
    game::Elements& ground = Segment("ground");
    ASSERT_EQ(ground.Enemies.size(), 1u);
    Tap(Named("brute"));
    PlayOut();
    EXPECT_TRUE(brute.IsDead());
    EXPECT_TRUE(ground.Enemies.empty());
    EXPECT_TRUE(game::ComponentsInChildren<engine::Collider>(brute.GetObject()).empty()) << "its tap area went too";
    EXPECT_EQ(Level().Enemies.size(), 1u) << "the level keeps its dead";
}

// The counting animation, on a bare character.
class CountTest : public LevelPlayTest {
protected:
    game::TargetAnim& Counter()
    {
        engine::Handle<engine::Object> object = engine.CreateObject("Counter");
        counter = object->AddComponent<game::TargetAnim>();
        // A frame of zero length takes the new component through its first frame without moving
        // the clock, so the timings in the cases start from zero.
        engine.Frame(0.0);
        return *counter;
    }
    void PhysicsStep() { engine.Advance(engine::GameClock::FixedDeltaTime); }

    engine::Handle<game::TargetAnim> counter;
};

TEST_F(CountTest, ACountMovesOneAPhysicsStepAndRunsItsActionOnce)
{
    game::TargetAnim& c = Counter();
    int done = 0;
    c.DoCounter(3, 5, [&done] { ++done; });
    PhysicsStep();
    EXPECT_EQ(c.Damage, 4);
    PhysicsStep();
    EXPECT_EQ(c.Damage, 5);
    EXPECT_EQ(done, 0) << "the count ends on the step that finds it arrived";
    PhysicsStep();
    EXPECT_EQ(done, 1);
    engine.Advance(0.5);
    EXPECT_EQ(done, 1) << "the cut-off finds nothing left to do";
}

TEST_F(CountTest, ALongCountJumpsToItsEndAtTheCutOff)
{
    game::TargetAnim& c = Counter();
    int done = 0;
    c.DoCounter(10, 500, [&done] { ++done; });
    // Going from 10 to 500 one at a time would need 490 steps. The two spans bracket the cut-off
    // instead: still counting at 0.28 s, finished by 0.32 s.
    engine.Advance(0.28);
    EXPECT_GT(c.Damage, 10);
    EXPECT_LT(c.Damage, 500);
    engine.Advance(0.04);
    EXPECT_EQ(c.Damage, 500);
    EXPECT_EQ(done, 1);
}

TEST_F(CountTest, ACountBelowZeroEndsAtZeroAndANewCountReplacesTheOld)
{
    game::TargetAnim& c = Counter();
    int first = 0;
    c.DoCounter(2, -7, [&first] { ++first; });
    // Started without an action, so the counter named first could only rise through the replaced
    // count. Heading from 2 to -7, the number stops at 0.
    c.DoCounter(2, -7);
    engine.Advance(0.4);
    EXPECT_EQ(c.Damage, 0);
    EXPECT_EQ(first, 0) << "the replaced count's action is dropped";
}

} // namespace
} // namespace brimvale::testing
