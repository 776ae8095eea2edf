/*
 * Builds the level's effect recipes from two bases: Burst throws out a set number of particles at
 * once and gets a removal time fitted to their life, while Orb emits steadily and stays with its
 * owner. Kept turns a recipe into one that waits to be played and is not removed by time. The
 * public functions pick colours, shapes and numbers, then override single settings, so an override
 * has to follow the base call. Nothing is spawned here; SpawnEffect does that from the returned
 * recipe.
 */
#include "game/level/effects/EffectCatalogue.h"

#include <string>
#include <utility>

namespace brimvale::game::effects {

namespace {

using engine::Color;

constexpr const char* Spark = "effects/spark.svg";
constexpr const char* Star = "effects/star.svg";
constexpr const char* Puff = "effects/puff.svg";
constexpr const char* Drop = "effects/drop.svg";
constexpr const char* Coin = "effects/coin.svg";
constexpr const char* Ember = "effects/ember.svg";
constexpr const char* Leaf = "effects/leaf.svg";
constexpr const char* Shard = "effects/shard.svg";

// Callers pass an end colour with zero alpha when the particles should fade out; unlike Orb, this
// function leaves the alpha as given.
Effect Burst(const char* name, int count, float speed, float life, float size, Color start, Color end,
             std::vector<std::string> shapes)
{
    Effect e;
    e.Name = name;
    e.Shapes = std::move(shapes);
    e.Settings.GrowFor = 0.15f;
    e.Settings.Burst = count;
    e.Settings.Duration = 0.01f;
    e.Settings.Speed = speed;
    e.Settings.SpeedSpread = speed * 0.5f;
    e.Settings.Lifetime = life;
    e.Settings.LifetimeSpread = life * 0.3f;
    // The art is drawn with soft edges and a margin: a textured particle needs more room than a
    // flat square of the same weight.
    e.Settings.StartSize = size * 1.6f;
    // With the start size above, a size of 0.2 shrinks from 0.32 to 0.08 over a particle's life.
    e.Settings.EndSize = size * 0.4f;
    e.Settings.StartColor = start;
    e.Settings.EndColor = end;
    // Outlasts the particles, so that none vanishes in mid-flight: for a life of 0.5 the lifetime
    // plus its spread is 0.65 s, and removal comes at 0.8 s. A caller that lengthens Lifetime
    // afterwards has to raise this as well.
    e.RemoveAfter = life * 1.4 + 0.1;
    return e;
}

// An effect that stays on its owner, silent until the owner plays it.
Effect Kept(Effect e)
{
    // Both settings are needed. Clearing only PlayOnStart would leave the removal time set by
    // Burst running, and the copy could be gone before its owner plays it.
    e.PlayOnStart = false;
    e.RemoveAfter = 0;
    return e;
}

// A ball of particles that travels as one: a missile, a fireball, a thrown star.
Effect Orb(const char* name, Color core, Color edge, float size, std::vector<std::string> shapes = {Ember})
{
    Effect e;
    e.Name = name;
    e.Shapes = std::move(shapes);
    e.Settings.Burst = 6;
    // At 60 particles a second living 0.25 s each, about 15 are alive at a time, which keeps the
    // ball dense while it moves; the burst of 6 fills it at the start.
    e.Settings.Rate = 60;
    e.Settings.Duration = 0;
    e.Settings.Speed = 0.4f;
    e.Settings.SpeedSpread = 0.3f;
    e.Settings.Lifetime = 0.25f;
    e.Settings.StartSize = size * 1.5f;
    e.Settings.EndSize = size * 0.45f;
    e.Settings.StartColor = core;
    // The alpha is cleared here, so callers pass a plain edge colour.
    e.Settings.EndColor = edge.WithAlpha(0);
    return Kept(e);
}

} // namespace

Effect SelectTarget()
{
    Effect e = Burst("FXSelectEnemy", 14, 2.2f, 0.45f, 0.14f, Color::Hex(0xFFE97A), Color::Hex(0xFFC21A).WithAlpha(0), {Star, Spark});
    // Replaces the spreads set by Burst. With no lifetime spread the particles all live 0.45 s, so
    // removal at 0.6 s is late enough, where Burst would have chosen 0.73 s.
    e.Settings.SpeedSpread = 1.0f;
    e.Settings.LifetimeSpread = 0;
    e.Settings.EndSize = 0;
    e.RemoveAfter = 0.6;
    return e;
}

Effect IncreaseDamage()
{
    Effect e = Burst("IncreaseDamage", 18, 1.6f, 0.7f, 0.16f, Color::Hex(0xFFE97A), Color::Hex(0xFFC21A).WithAlpha(0), {Star, Spark});
    e.Settings.Direction = 90;
    e.Settings.Spread = 70;
    // Positive, so the particles speed up along +y as they go, the opposite of the falling drops
    // in Blood.
    e.Settings.Gravity = {0, 1.5f};
    return e;
}

Effect PickItem()
{
    Effect e = Burst("PickItem", 16, 2.0f, 0.5f, 0.14f, Color::Hex(0xFFFFFF), Color::Hex(0x7FD4FF).WithAlpha(0), {Spark, Star});
    return e;
}

Effect Blood()
{
    Effect e = Burst("Blood", 16, 2.6f, 0.55f, 0.13f, Color::Hex(0xD8243A), Color::Hex(0x8A1022).WithAlpha(0), {Drop});
    e.Settings.Direction = 60;
    e.Settings.Spread = 100;
    e.Settings.Gravity = {0, -9};
    // The owner holds this emitter and plays it at a hit, so it must neither start by itself nor
    // time out.
    return Kept(e);
}

Effect CoinChest()
{
    Effect e = Burst("FXCoinChest", 22, 4.0f, 0.9f, 0.2f, Color::White(), Color::White().WithAlpha(0), {Coin});
    // Taken from the start size that Burst has already scaled: 0.2 gives 0.32 at the start and
    // 0.256 at the end, where Burst alone would shrink the coins to 0.08.
    e.Settings.EndSize = e.Settings.StartSize * 0.8f;
    e.Settings.Direction = 90;
    e.Settings.Spread = 80;
    e.Settings.Gravity = {0, -8};
    e.Settings.SpinSpread = 180;
    return e;
}

Effect UsedUp(ItemName name)
{
    Effect e;
    switch (name) {
    case ItemName::Wall:
        e = Burst("Rubble", 24, 3.0f, 0.7f, 0.2f, Color::Hex(0xB9A48A), Color::Hex(0x7A6650).WithAlpha(0), {Shard, Puff});
        e.Settings.Gravity = {0, -10};
        e.Settings.EmitRadius = 0.4f;
        break;
    case ItemName::Bomb:
        e = Burst("Blast", 30, 3.5f, 0.5f, 0.28f, Color::Hex(0xFFF1A8), Color::Hex(0xE8541E).WithAlpha(0), {Ember, Puff, Spark});
        break;
    default:
        e = Burst("Puff", 12, 1.2f, 0.45f, 0.18f, Color::Hex(0xFFFFFF).WithAlpha(0.8f), Color::Hex(0xFFFFFF).WithAlpha(0), {Puff});
        break;
    }
    // Applies to all three cases, so whoever spawns one of these has to play it and end its life;
    // the removal time from Burst no longer counts.
    return Kept(e);
}

Effect Glow(ItemName name)
{
    // The colour for items without a case below.
    Color color = Color::Hex(0xFFF4B0);
    switch (name) {
    case ItemName::Fire: color = Color::Hex(0xFF8A3D); break;
    case ItemName::Ice: color = Color::Hex(0x9BE7FF); break;
    case ItemName::Electric: color = Color::Hex(0xFFF05A); break;
    case ItemName::Poison: color = Color::Hex(0x8EE05A); break;
    case ItemName::HolyWater: color = Color::Hex(0xBFE9FF); break;
    default: break;
    }
    Effect e;
    e.Name = "Fx";
    e.Shapes = {Spark, Ember};
    e.Settings.GrowFor = 0.3f;
    e.Settings.Burst = 0;
    // One particle every 0.2 s, each living 1 s, leaves about five in view at a time.
    e.Settings.Rate = 5;
    e.Settings.Duration = 0;
    e.Settings.Speed = 0.35f;
    e.Settings.Direction = 90;
    e.Settings.Spread = 60;
    e.Settings.EmitRadius = 0.35f;
    e.Settings.Lifetime = 1.0f;
    e.Settings.StartSize = 0.16f;
    e.Settings.EndSize = 0.0f;
    e.Settings.StartColor = color;
    e.Settings.EndColor = color.WithAlpha(0);
    // Not passed through Kept: the glow starts by itself, since PlayOnStart keeps its default, but
    // it lasts until its owner removes it.
    e.RemoveAfter = 0;
    return e;
}

// The order within each list is part of the contract, because EnemyEffectMotionOf picks motions
// that treat the first and second effect differently.
std::vector<Effect> EnemyAttack(EnemyType type)
{
    switch (type) {
    case EnemyType::Dragon:
        return {Orb("Fireball", Color::Hex(0xFFD34D), Color::Hex(0xE8541E), 0.3f)};
    case EnemyType::DragonGold:
        return {Orb("GoldFire", Color::Hex(0xFFF3A0), Color::Hex(0xF5A623), 0.32f)};
    case EnemyType::IceDragon:
        return {Orb("IceBreath", Color::Hex(0xE6FAFF), Color::Hex(0x5CC8F0), 0.3f)};
    case EnemyType::DragonHead: {
        Effect breath = Orb("FireBreath", Color::Hex(0xFFD34D), Color::Hex(0xE8541E), 0.25f);
        // Turns the ball into a narrow jet towards -x. At speed 4 for 0.4 s a particle gets about
        // 1.6 units far.
        breath.Settings.Direction = 180;
        breath.Settings.Spread = 25;
        breath.Settings.Speed = 4;
        breath.Settings.Lifetime = 0.4f;
        return {breath};
    }
    case EnemyType::Goblin: {
        // Already kept by UsedUp, so only the name changes; any change to the bomb's blast shows
        // here too.
        Effect blast = UsedUp(ItemName::Bomb);
        blast.Name = "GoblinBomb";
        return {blast};
    }
    case EnemyType::Jung: {
        Effect leaves = Burst("Leaves", 14, 2.0f, 0.6f, 0.14f, Color::Hex(0x6BCB4A), Color::Hex(0x2E8B3A).WithAlpha(0), {Leaf});
        return {Kept(leaves)};
    }
    case EnemyType::Kappa: {
        Effect splash = Burst("Splash", 18, 2.2f, 0.5f, 0.14f, Color::Hex(0xBFEFFF), Color::Hex(0x3FA9E0).WithAlpha(0), {Drop});
        return {Kept(splash)};
    }
    case EnemyType::PoisonSnake: {
        Effect hiss = Burst("Hiss", 8, 0.8f, 0.5f, 0.12f, Color::Hex(0xC9F27A), Color::Hex(0x6BAF2E).WithAlpha(0), {Puff});
        Effect spit = Burst("Venom", 16, 1.8f, 0.6f, 0.15f, Color::Hex(0xA6E84A), Color::Hex(0x4E8F1E).WithAlpha(0), {Drop});
        // The spit has to stay second: SnakeSpit places the second effect at the hero's head and
        // plays the others in place.
        return {Kept(hiss), Kept(spit)};
    }
    case EnemyType::Umibozu: {
        Effect wave = Orb("Wave", Color::Hex(0x9AD8FF), Color::Hex(0x2B5F9E), 0.3f);
        Effect drench = Burst("Drench", 20, 2.4f, 0.55f, 0.15f, Color::Hex(0xBFEFFF), Color::Hex(0x2B5F9E).WithAlpha(0), {Drop});
        // The wave has to come first, since SeaSpirit flies the first effect to the hero and
        // bursts the second on him.
        return {wave, Kept(drench)};
    }
    default:
        return {};
    }
}

std::vector<Effect> WeaponFxs(ItemName name)
{
    switch (name) {
    case ItemName::Archery:
        return {Orb("Arrow", Color::Hex(0xFFFFFF), Color::Hex(0xC9B18A), 0.12f)};
    case ItemName::Shuriken:
        return {Orb("Shuriken", Color::Hex(0xE6EEF5), Color::Hex(0x7A8CA0), 0.14f)};
    case ItemName::Axe: {
        // These two are plain bursts, not kept ones: a spawned copy plays at once and removes
        // itself, the chop after 0.59 s and the swing after 0.52 s. The other weapons get orbs,
        // which wait to be played.
        Effect chop = Burst("AxeChop", 14, 2.4f, 0.35f, 0.12f, Color::Hex(0xFFFFFF), Color::Hex(0xFFD34D).WithAlpha(0), {Spark});
        Effect swing = Burst("AxeSwing", 10, 1.5f, 0.3f, 0.1f, Color::Hex(0xFFFFFF), Color::Hex(0xB0C4D8).WithAlpha(0), {Spark});
        return {chop, swing};
    }
    case ItemName::Fire:
        return {Orb("FireBolt", Color::Hex(0xFFD34D), Color::Hex(0xE8541E), 0.26f)};
    case ItemName::Ice:
        return {Orb("IceBolt", Color::Hex(0xE6FAFF), Color::Hex(0x5CC8F0), 0.26f)};
    case ItemName::Electric:
        return {Orb("Spark", Color::Hex(0xFFFBD0), Color::Hex(0xFFE23A), 0.22f)};
    case ItemName::Poison:
        return {Orb("PoisonBolt", Color::Hex(0xD8F7A0), Color::Hex(0x5FAE2A), 0.26f)};
    case ItemName::Katana: {
        return {Orb("Slash", Color::Hex(0xFFFFFF), Color::Hex(0x9FD9FF), 0.16f)};
    }
    default:
        return {};
    }
}

} // namespace brimvale::game::effects
