/*
 * Checks how the animation bridges turn a requested AnimType into a skeleton animation, and when
 * they run the callbacks handed to Play. Character builds an object with a target, a skeleton and
 * a bridge and links them; a test then calls Play, lets time pass with Run and reads the current
 * animation's name. The hero tests also arm the character and look at its movement state or the
 * attack picked. The fixture's `skeleton` refers to the character built last, so Playing speaks of
 * that one only.
 */
#include <gtest/gtest.h>

#include "engine/skeleton/SkeletonLoader.h"
#include "game/ShellFixture.h"
#include "game/level/anim/EnemyAnim.h"
#include "game/level/anim/HeroAnim.h"
#include "game/level/hero/Hero.h"
#include "game/level/hero/HeroItem.h"
#include "game/level/targets/Item.h"
#include "game/level/targets/TargetAnim.h"

namespace brimvale::testing {
namespace {

// A character with the stand-in hero skeleton (its animations carry the game's event names)
// and a bridge of type B, its first frame run.
class AnimBridgeTest : public ShellTest {
protected:
    template <class B>
    B& Character(const std::string& startAnimation, bool heroBody = false)
    {
        // The static belongs to one instantiation of the template, so the data is loaded once per
        // bridge type and shared by the characters of that type.
        static const auto data = engine::LoadSkeletonData(BRIMVALE_SOURCE_DIR "/tests/game/level/data", "skeletons/hero.json",
                                                          BRIMVALE_SOURCE_DIR "/tests/game/level/data/art");
        engine::Handle<engine::Object> object = engine.CreateObject("Character");
        // Tests that cast the target back to Hero need `heroBody`; with a plain TargetAnim their
        // dynamic_cast would give null.
        engine::Handle<game::TargetAnim> target =
            heroBody ? engine::Handle<game::TargetAnim>(object->AddComponent<game::Hero>())
                     : object->AddComponent<game::TargetAnim>();
        skeleton = object->AddComponent<engine::SkeletonAnimation>(data, engine::SkeletonStart("", startAnimation, true));
        target->SkeletonAnimation = skeleton;
        engine::Handle<B> bridge = object->AddComponent<B>();
        // Target and bridge refer to each other, and both links have to be in place before a test
        // calls Play.
        bridge->TargetAnim = target;
        target->Anim = bridge;
        return *bridge;
    }

    // Puts a weapon with `data` in the hero's hands.
    void Arm(game::Hero& hero, const game::ItemData& data)
    {
        engine::Handle<engine::Object> object = engine.CreateObject("Weapon");
        engine::Handle<game::Item> weapon = object->AddComponent<game::Item>();
        weapon->Data = data;
        // Every call adds another HeroItem component, so arm a hero once; the run cases build a
        // new character for each weapon.
        engine::Handle<game::HeroItem> items = hero.GetObject().AddComponent<game::HeroItem>();
        items->WeaponItem = weapon;
        hero.HeroItem = items;
    }

    std::string Playing() const { return std::string(skeleton->State().CurrentName()); }
    void Run(double seconds) { engine.Advance(seconds, 0.01); }

    engine::Handle<engine::SkeletonAnimation> skeleton;
};

TEST_F(AnimBridgeTest, IdleOnAFreshBridgeStartsNothingButKeepsTheCallbacks)
{
    game::EnemyAnim& anim = Character<game::EnemyAnim>("Attack");
    int hits = 0;
    anim.Play(game::AnimType::Idle, [&hits] { ++hits; });
    EXPECT_EQ(Playing(), "Attack") << "the authored starting animation stays";
    // Long enough to reach a hit event of Attack, the animation that plays although Idle was
    // requested.
    Run(0.25);
    EXPECT_EQ(hits, 1) << "the pending hit callback runs at the starting animation's hit";
}

TEST_F(AnimBridgeTest, RequestingTheRunningTypeOnlyReplacesTheCallbacks)
{
    game::EnemyAnim& anim = Character<game::EnemyAnim>("Idle");
    Run(0.05);
    std::vector<std::string> calls;
    anim.Play(game::AnimType::Attack, [&] { calls.push_back("first hit"); }, [&] { calls.push_back("first end"); });
    // Must stay short of the attack's first hit, or "first hit" would be recorded before the
    // callbacks are replaced.
    Run(0.1);
    // Taken just before the second request: a restart would put the track time back to 0.
    const double time = skeleton->State().Current()->TrackTime();
    anim.Play(game::AnimType::Attack, [&] { calls.push_back("second hit"); }, [&] { calls.push_back("second end"); },
              [&] { calls.push_back("second complete"); });
    EXPECT_DOUBLE_EQ(skeleton->State().Current()->TrackTime(), time) << "not restarted";
    // Runs past both hits and the end of the attack. No "first" entry may appear, because the
    // second request replaces the whole set of callbacks.
    Run(1.0);
    // Two hit events in the attack: the callback runs at the first only.
    EXPECT_EQ(calls, (std::vector<std::string>{"second hit", "second end", "second complete"}));
}

TEST_F(AnimBridgeTest, ACompletionOfALoopingAnimationRunsOnceAtTheEndOfTheFirstLoop)
{
    game::HeroAnim& anim = Character<game::HeroAnim>("Idle");
    int completions = 0;
    anim.Play(game::AnimType::Push, {}, {}, [&completions] { ++completions; });
    EXPECT_EQ(Playing(), "Push");
    // After 0.35 seconds the loop is still in its first pass and after 0.45 it has ended, so the
    // two checks enclose the moment of completion.
    Run(0.35);
    EXPECT_EQ(completions, 0);
    Run(0.1);
    EXPECT_EQ(completions, 1);
    // A loop lasts at most 0.45 seconds, so this covers at least four more ends, none of which may
    // run the callback again.
    Run(2.0);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Playing(), "Push");
}

// One run request and its outcome: `weaponRuns` goes into the weapon's HasRunWithWeapon, `played`
// is the skeleton animation and `speed` the hero's speed afterwards.
struct RunCase {
    const char* name;
    game::AnimType type;
    bool weaponRuns;
    const char* played;
    float speed;
};

TEST_F(AnimBridgeTest, RunsLetTheHeroMoveAtTheirFloorsSpeedAndEverythingElseStopsHim)
{
    // The weapon's flag swaps Run for RunWithWeapon at the same speed of 5. On the stair the flag
    // is set as well, yet RunUp plays, at 3.
    const RunCase cases[] = {
        {"road", game::AnimType::Run, false, "Run", 5.0f},
        {"road with a weapon that runs", game::AnimType::Run, true, "RunWithWeapon", 5.0f},
        {"stair", game::AnimType::RunUp, true, "RunUp", 3.0f},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        game::HeroAnim& anim = Character<game::HeroAnim>("Idle", true);
        auto* hero = dynamic_cast<game::Hero*>(anim.TargetAnim.Get());
        // Character links only TargetAnim, so the bridge's Hero handle is set here, before the
        // first Play.
        anim.Hero = engine::HandleTo(hero);
        game::ItemData weapon;
        weapon.HasRunWithWeapon = c.weaponRuns;
        Arm(*hero, weapon);
        // Cleared so that the speed checked below can only come from Play.
        hero->Speed = 0;
        anim.Play(c.type);
        EXPECT_EQ(Playing(), c.played);
        EXPECT_TRUE(hero->CanMove);
        EXPECT_EQ(hero->Speed, c.speed);
        anim.Play(game::AnimType::Jump);
        EXPECT_FALSE(hero->CanMove);
        EXPECT_EQ(Playing(), "Jump");
    }
}

TEST_F(AnimBridgeTest, AnAttackWithAWeaponPlaysOneOfItsAttacks)
{
    game::HeroAnim& anim = Character<game::HeroAnim>("Idle", true);
    auto* hero = dynamic_cast<game::Hero*>(anim.TargetAnim.Get());
    anim.Hero = engine::HandleTo(hero);
    game::ItemData axe;
    axe.Attacks = {"Attack2", "Attack3"};
    Arm(*hero, axe);
    anim.Play(game::AnimType::Attack);
    // Either name is accepted because the test does not fix the choice; what counts is that
    // AttackName and the playing animation agree.
    EXPECT_TRUE(anim.AttackName == "Attack2" || anim.AttackName == "Attack3") << anim.AttackName;
    EXPECT_EQ(Playing(), anim.AttackName);
}

} // namespace
} // namespace brimvale::testing
