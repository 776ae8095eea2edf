/*
 * Sends the hero into weapons, traps, chests, a ghost wolf and a princess, and checks what each
 * does to his power, his gear and the level's result. Items are written into the map as
 * Tiled-style objects with properties, then met by tapping them and running the scene on. A tower
 * at the far end serves as an unmet goal, which keeps the level playing while an item is examined.
 * Several cases stop partway through an animation, because an item's effects arrive at different
 * moments: some on contact, some when an animation ends.
 */
#include <gtest/gtest.h>

#include "engine/skeleton/Skin.h"
#include "game/level/LevelPlayFixture.h"
#include "game/level/anim/HeroAnim.h"
#include "game/level/anim/Trap.h"
#include "game/level/combat/PowerArithmetic.h"
#include "game/level/hero/HeroAttack.h"
#include "game/level/hero/HeroItem.h"
#include "game/level/targets/Enemy.h"
#include "game/level/targets/Item.h"
#include "game/shell/Services.h"

namespace brimvale::testing {
namespace {

using game::HeroState;
using game::LevelResult;
using namespace towers;

// One long road with the hero at 2; a tower far right keeps a level going while he rests.
class ItemsTest : public LevelPlayTest {
protected:
    Json Road(const std::string& target, int heroPower) { return OneRoad(target, heroPower, 30); }

    static void Weapon(Json& map, int id, const std::string& name, double x, Json properties)
    {
        // Positions are given in world units and stored in map pixels, 100 to a unit; MapY turns
        // the road's height of 1 into the map's own vertical coordinate.
        Objects(map, "Items").push_back(Point(id, name, "Weapon", x * 100, MapY(1), std::move(properties)));
    }

    static void Trap(Json& map, int id, const std::string& name, double x, int damage, const std::string& trapType)
    {
        Objects(map, "Traps").push_back(Point(id, name, "Trap", x * 100, MapY(1),
                                              {Property("Damage", "int", damage),
                                               EnumProperty("ItemName", "ItemName", trapType),
                                               EnumProperty("TrapType", "TrapType", trapType)}));
    }

    game::Item& ItemNamed(const std::string& name) { return *Named(name).GetComponent<game::Item>(); }
    game::HeroItem& Worn() { return *Hero().HeroItem; }
};

struct PowerCase {
    const char* name;
    int hero;
    int damage;
    // At 0 the weapon adds its damage; above 0 it multiplies and the damage plays no part, as the
    // row of 7 times 2 with a damage of 1 gives 14, not 15.
    double x;
    int power;
};

TEST_F(ItemsTest, AWeaponAddsItsNumberOrMultipliesWhenItsXIsPositive)
{
    const PowerCase cases[] = {
        {"a sword of 10", 7, 10, 0, 17},
        {"times two", 7, 1, 2, 14},
        {"times a half, truncated", 7, 1, 0.5, 3},
        {"a harmful weapon shows 0, never less", 3, -8, 0, 0},
    };
    for (const PowerCase& c : cases) {
        SCOPED_TRACE(c.name);
        Json map = Road("Tower", c.hero);
        Weapon(map, 3, "blade", 6, {Property("Damage", "int", c.damage), Property("X", "float", c.x)});
        Thing(map, 4, "tower", "Tower", 20, 1);
        Play(map);
        Step(0.2);
        Tap(Named("blade"));
        PlayOut();
        EXPECT_EQ(game->Result, LevelResult::Playing) << "a weapon never kills";
        EXPECT_EQ(Hero().Damage, c.power);
        EXPECT_TRUE(ItemNamed("blade").IsUsedUp());
        engine.DestroyAllObjects();
    }
}

// A hero of the largest authored power doubling his way past 32 bits is held at the maximum, as
// the level tool's model holds him, and the next gain still counts from there.
TEST_F(ItemsTest, APowerBeyondThirtyTwoBitsIsHeldAtTheMaximum)
{
    Json map = Road("Tower", game::MaxAuthoredPower);
    // The first scroll multiplies the authored maximum by 100, which still fits. The tome
    // multiplies by 100 again and passes the limit, so the power is held there.
    Weapon(map, 3, "scroll", 6, {Property("X", "float", 100)});
    Weapon(map, 5, "tome", 8, {Property("X", "float", 100)});
    Weapon(map, 6, "thorn", 10, {Property("Damage", "int", -game::MaxAuthoredPower)});
    Thing(map, 4, "tower", "Tower", 20, 1);
    Play(map);
    Step(0.2);
    Tap(Named("scroll"));
    PlayOut();
    EXPECT_EQ(Hero().Damage, 100 * game::MaxAuthoredPower);
    Tap(Named("tome"));
    PlayOut();
    EXPECT_EQ(Hero().Damage, game::MaxPower);
    Tap(Named("thorn"));
    PlayOut();
    // Subtracting from exactly the maximum shows that the held value is the one stored, with no
    // hidden excess and no wrapped number behind it.
    EXPECT_EQ(Hero().Damage, game::MaxPower - game::MaxAuthoredPower);
}

struct TrapCase {
    const char* name;
    const char* trapType;
    int hero;
    LevelResult result;
    int power;
};

TEST_F(ItemsTest, ATrapCostsPowerAndKillsAtZero)
{
    const TrapCase cases[] = {
        {"thorn -10 against 7", "Thorn", 7, LevelResult::Lost, 0},
        {"thorn -10 against 12", "Thorn", 12, LevelResult::Playing, 2},
        {"bow -10 against 12", "Bow", 12, LevelResult::Playing, 2},
        {"wall -10 against 10", "Wall", 10, LevelResult::Lost, 0},
        {"bomb -10 against 11", "Bomb", 11, LevelResult::Playing, 1},
    };
    for (const TrapCase& c : cases) {
        SCOPED_TRACE(c.name);
        Json map = Road("Tower", c.hero);
        Trap(map, 3, "trap", 6, -10, c.trapType);
        Thing(map, 4, "tower", "Tower", 20, 1);
        Play(map);
        Step(0.2);
        Tap(Named("trap"));
        PlayOut();
        EXPECT_EQ(game->Result, c.result);
        EXPECT_EQ(Hero().Damage, c.power);
        if (c.result == LevelResult::Playing) {
            // A survivor must come back to rest, or he would not accept his next tap.
            EXPECT_EQ(Hero().HeroState, HeroState::Wait);
        } else {
            EXPECT_EQ(Hero().HeroAnim->AnimTypeCurrent, game::AnimType::Die) << "nothing plays over his fall";
        }
        engine.DestroyAllObjects();
    }
}

TEST_F(ItemsTest, AThornLetsTheHeroRunOnWhileItStrikes)
{
    Json map = Road("Tower", 12);
    // Costs 1 of his 12, so he survives and the distance he covers is that of a living runner.
    Trap(map, 3, "thorn", 6, -1, "Thorn");
    Thing(map, 4, "tower", "Tower", 20, 1);
    Play(map);
    Step(0.2);
    Tap(Named("thorn"));
    // The run-on is measured from the step at which this first turns true, and the strike's whole
    // 2 units are still ahead then. Here it marks the start of the strike, not its end.
    for (int i = 0; i < 200 && !ItemNamed("thorn").Trap->HasCompleteAnim(); ++i) {
        Step(0.02);
    }
    const float met = Hero().GetTransform().Position().x;
    PlayOut();
    // The stand-in thorn strikes for 0.4 s, at the run's 5 units a second.
    EXPECT_NEAR(Hero().GetTransform().Position().x - met, 2.0, 0.15);
}

TEST_F(ItemsTest, ABombIsUsedUpTheMomentItIsMet)
{
    Json map = Road("Tower", 9);
    Trap(map, 3, "bomb", 6, -3, "Bomb");
    Thing(map, 4, "tower", "Tower", 20, 1);
    Play(map);
    Step(0.2);
    Tap(Named("bomb"));
    game::Item& bomb = ItemNamed("bomb");
    // Stops at the first step on which the bomb counts as used up, since the point is what else is
    // true at that very moment.
    for (int i = 0; i < 200 && !bomb.IsUsedUp(); ++i) {
        Step(0.02);
    }
    ASSERT_TRUE(bomb.IsUsedUp());
    EXPECT_EQ(Hero().HeroAnim->AnimTypeCurrent, game::AnimType::HugHead) << "used up before his animation ends";
    EXPECT_TRUE(Segment("ground").Items.size() == 1) << "only the tower is left on the floor";
    // Being used up and leaving the floor's list take effect at once, but the colliders go later,
    // so a frame must pass before they are checked.
    Frame();
    EXPECT_FALSE(bomb.Collider2D) << "its colliders go at the end of the frame";
    PlayOut();
    // 9 - 3 = 6, read after the animation has played out.
    EXPECT_EQ(Hero().Damage, 6);
}

TEST_F(ItemsTest, ASecondWeaponReplacesTheFirstInLookRangeAndAttacks)
{
    Json map = Road("Tower", 5);
    // The two weapons differ in name, attack and range, so a property left over from the sword
    // would show up in the checks after the axe.
    Weapon(map, 3, "sword", 6,
           {Property("Damage", "int", 1), Property("Name", "string", "weapon_sword"), Property("Attacks", "string", "Attack2"),
            Property("Range", "float", 1.2)});
    Weapon(map, 4, "axe", 10,
           {Property("Damage", "int", 1), EnumProperty("ItemName", "ItemName", "Axe"), Property("Name", "string", "weapon_axe"),
            Property("Attacks", "string", "Attack3"), Property("Range", "float", 2.0)});
    Thing(map, 5, "tower", "Tower", 20, 1);
    Play(map);
    Step(0.2);
    Tap(Named("sword"));
    PlayOut();
    EXPECT_EQ(Worn().WeaponName, "weapon_sword");
    // The weapon's range becomes the width of the attack box, which is what decides where he stops
    // in front of an enemy.
    EXPECT_FLOAT_EQ(Hero().HeroAttack->BoxCollider2D->Size().x, 1.2f);
    Tap(Named("axe"));
    PlayOut();
    EXPECT_EQ(Worn().WeaponName, "weapon_axe");
    EXPECT_EQ(Worn().WeaponItem.Get(), &ItemNamed("axe"));
    EXPECT_FLOAT_EQ(Hero().HeroAttack->BoxCollider2D->Size().x, 2.0f);
    // The stand-in axe is wider than the sword: the skin worn is the axe's.
    const engine::Skin* skin = Hero().SkeletonAnimation->GetSkeleton().CurrentSkin();
    ASSERT_NE(skin, nullptr);
    // Attachments are looked up by slot index, so the slot's name is resolved through the
    // skeleton's data first.
    const int slot = Hero().SkeletonAnimation->GetSkeleton().Data().FindSlot("weapon");
    const engine::Attachment* held = skin->GetAttachment(slot, "weapon");
    ASSERT_NE(held, nullptr);
    EXPECT_FLOAT_EQ(held->Width, 0.3f);
    // The axe lists a single attack, which makes the random choice predictable.
    EXPECT_EQ(ItemNamed("axe").GetRandomAttack("Attack"), "Attack3");
}

TEST_F(ItemsTest, AChestLevelIsWonWhenTheLidHasOpenedAfterTheHerosOpening)
{
    Json map = Road("Chest", 5);
    Thing(map, 3, "chest", "Chest", 6, 1);
    Play(map);
    Step(0.2);
    Tap(Named("chest"));
    for (int i = 0; i < 200 && Hero().HeroAnim->AnimTypeCurrent != game::AnimType::Open; ++i) {
        Step(0.02);
    }
    // The stand-in hero opens for 0.5 s, then the lid for 0.6 s.
    Step(0.45);
    EXPECT_FALSE(ItemNamed("chest").IsUsedUp());
    Step(0.1);
    EXPECT_TRUE(ItemNamed("chest").IsUsedUp());
    EXPECT_EQ(game->Result, LevelResult::Playing);
    Step(0.5);
    EXPECT_EQ(game->Result, LevelResult::Playing);
    Step(0.15);
    EXPECT_EQ(game->Result, LevelResult::Won);
    EXPECT_EQ(Hero().Damage, 5) << "a chest changes no power";
}

TEST_F(ItemsTest, AnOpenedChestShowsTheConfiguredCoinBurstAboveIt)
{
    Json map = Road("Chest", 5);
    Thing(map, 3, "chest", "Chest", 6, 1);
    Play(map);
    Step(0.2);
    Tap(Named("chest"));
    for (int i = 0; i < 200 && !ItemNamed("chest").IsUsedUp(); ++i) {
        Step(0.02);
    }
    // Well inside the lid's 0.6 s, so the burst is looked at while the level is still playing.
    Step(0.35);
    // Read from the configuration so the test follows a changed effect. It must not be empty, as
    // the burst is then searched for by this name among what belongs to the chest.
    const std::string& name = game::Services().Config.Game->FXCoinChest;
    ASSERT_FALSE(name.empty());
    engine::Object* burst = Find(Named("chest"), name);
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->GetTransform().LocalPosition(), (engine::Vec2{0, 1}));
    EXPECT_TRUE(burst->GetComponent<engine::ParticleEmitter>());
}

TEST_F(ItemsTest, AKillAllLevelIsNotEndedByItems)
{
    Json map = Road("KillAll", 5);
    Weapon(map, 3, "sword", 6, {Property("Damage", "int", 2)});
    Enemy(map, 4, "brute", 12, 1, "None", 3);
    Play(map);
    Step(0.2);
    Tap(Named("sword"));
    PlayOut();
    // Taking the sword raises him to 7 but leaves the brute standing, so the goal is not met until
    // the fight, which 7 wins against 3.
    EXPECT_EQ(game->Result, LevelResult::Playing);
    Tap(Named("brute"));
    PlayOut();
    EXPECT_EQ(game->Result, LevelResult::Won);
}

TEST_F(ItemsTest, AWolfGhostHandsTheHeroItsItemWhenItDies)
{
    // A nested property: the item's own fields sit inside its value, separate from the damage of
    // the ghost that carries it.
    Json map = Road("Tower", 5);
    Json carried = {{"name", "Item"},
                    {"type", "class"},
                    {"propertytype", "CarriedItem"},
                    {"value", {{"Damage", 4}, {"Name", "weapon_sword"}}}};
    Objects(map, "Characters")
        .push_back(Point(3, "ghostwolf", "Enemy", 8 * 100, MapY(1),
                         {Property("Damage", "int", 2), EnumProperty("EnemyType", "EnemyType", "WolfGhost"), carried}));
    Thing(map, 4, "tower", "Tower", 20, 1);
    Play(map);
    Step(0.2);
    Tap(Named("ghostwolf"));
    PlayOut();
    EXPECT_EQ(Worn().WeaponName, "weapon_sword");
    // The ghost's 2 is taken in like any beaten enemy's number, then the carried weapon adds 4: 5
    // + 2 + 4 = 11.
    EXPECT_EQ(Hero().Damage, 5 + 2 + 4);
    EXPECT_EQ(Hero().HeroState, HeroState::Wait);
}

TEST_F(ItemsTest, FreeingThePrincessWinsAPrincessLevel)
{
    Json map = Road("Princess", 5);
    // Listed among the characters, yet she is read back as an item below and is used up when
    // freed.
    Objects(map, "Characters").push_back(Point(3, "princess", "Princess", 8 * 100, MapY(1)));
    Play(map);
    Step(0.2);
    Tap(Named("princess"));
    PlayOut();
    EXPECT_EQ(game->Result, LevelResult::Won);
    EXPECT_TRUE(ItemNamed("princess").IsUsedUp());
}

} // namespace
} // namespace brimvale::testing
