/*
 * Answers per-kind questions about enemies by EnemyType: sounds with quest and achievement
 * counters come from a table indexed by the enum's value, and the effect motion comes from a
 * switch. Both only read constant data, and both answer for an unlisted value too, with the Enemy
 * row or with None. The table depends on the numbering of the enum, the switch only on its names.
 */
#include "game/level/combat/EnemyKinds.h"

#include <array>
#include <cstddef>

namespace brimvale::game {

namespace {

using S = SoundType;
using Q = DailyQuestType;
using A = AchievementType;

// Has to be defined before Kinds: the rows copy this vector during static initialization, which
// runs in order of definition within a source file.
const std::vector<SoundType> EnemyDeaths{S::EnemyDie, S::EnemyDie2, S::EnemyDie3};

// In the order of EnemyType's values.
const std::array<EnemyKind, 23> Kinds{{
    {S::DemonAttack, {S::BearDie}, Q::BearEnemy, A::BearEnemy},          // Bear
    {S::DemonAttack, {S::BearDie}, {}, {}},                              // Buynip
    {S::DemonAttack, EnemyDeaths, Q::DemonEnemy, A::DemonEnemy},         // Demon
    {S::DemonAttack, {S::DragonDie}, Q::DragonEnemy, A::DragonEnemy},    // Dragon
    {S::DragonGoldAttack, {S::DragonGoldDie}, Q::DragonGold, {}},        // DragonGold
    {S::DemonAttack, {S::DragonDie}, {}, {}},                            // DragonHead
    {S::EnemyCut, EnemyDeaths, {}, {}},                                  // Enemy
    {S::DemonAttack, {S::BearDie}, {}, {}},                              // EnemyHorn
    {S::FireAttack, {S::FireDie}, Q::Fire, {}},                          // Fire
    {S::EnemyHit, EnemyDeaths, Q::GhostEnemy, A::GhostEnemy},            // Ghost
    {S::GoblinKappaAttack, {S::EnemyGoblinDie}, {}, {}},                 // Goblin
    {S::DemonAttack, {S::BearDie}, {}, {}},                              // IceDragon
    {S::DemonAttack, {S::BearDie}, {}, {}},                              // Jung
    {S::GoblinKappaAttack, {S::KappaDie}, {}, {}},                       // Kappa
    {S::DemonAttack, {S::BearDie}, {}, {}},                              // PoisonSnake
    {S::PoliceStickAttack, {S::PoliceStickDie}, Q::PoliceStick, {}},     // PoliceStick
    {S::SpiderAttack, {S::SpiderDie}, Q::Spider, {}},                    // Spider
    {S::DemonAttack, {S::BearDie}, {}, {}},                              // Umibozu
    {S::DemonAttack, {S::BearDie}, {}, {}},                              // Wendigo
    {S::EnemyBite, {S::EnemyDogDie}, Q::WolfEnemy, A::WolfEnemy},        // Wolf
    {S::EnemyBite, {S::EnemyDogDie}, {}, {}},                            // WolfGhost
    {S::YetiAttack, {S::YetiDie}, Q::Yeti, {}},                          // Yeti
    {S::EnemyShoot, EnemyDeaths, Q::NormalEnemy, A::NormalEnemy},        // EnemyNormal
}};

} // namespace

const EnemyKind& EnemyKindOf(EnemyType type)
{
    // A new EnemyType value needs its row at the same position in Kinds. A value past the end,
    // such as 23, gets the Enemy row, and a negative one would too, because the cast turns it into
    // a huge index.
    const auto index = static_cast<std::size_t>(type);
    return index < Kinds.size() ? Kinds[index] : Kinds[static_cast<std::size_t>(EnemyType::Enemy)];
}

EnemyEffectMotion EnemyEffectMotionOf(EnemyType type)
{
    // The kinds listed here are the ones for which effects::EnemyAttack returns effects, so a kind
    // added to one switch needs its case in the other.
    switch (type) {
    case EnemyType::Dragon:
    case EnemyType::DragonGold:
    case EnemyType::IceDragon:
        return EnemyEffectMotion::FlyToHero;
    case EnemyType::DragonHead:
        return EnemyEffectMotion::PlayThenStop;
    case EnemyType::Goblin:
        return EnemyEffectMotion::BombAtHero;
    case EnemyType::Jung:
        return EnemyEffectMotion::PlayInPlace;
    case EnemyType::Kappa:
        return EnemyEffectMotion::AtHeroHead;
    case EnemyType::PoisonSnake:
        return EnemyEffectMotion::SnakeSpit;
    case EnemyType::Umibozu:
        return EnemyEffectMotion::SeaSpirit;
    default:
        return EnemyEffectMotion::None;
    }
}

} // namespace brimvale::game
