/*
 * Gives each sound a fixed integer and a word, held in a table whose positions are those integers.
 * ToString goes from value to word by index, and SoundTypeFromString goes back by searching from
 * the start. Because the integers serve as positions, a new sound belongs at the end, with its
 * word added last, the array size raised and the size assertion moved to it.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/shell/config/EnumNames.h"

namespace brimvale::game {

// Names every sound of the game; the clip table of the sound controller is indexed by it, so
// values keep their places even where nothing plays them (DragonStart, PrincessStart).
enum class SoundType : std::int32_t {
    // The value a SoundData holds until its own type is set.
    BackgroundInGame = 0,
    BackgroundHome = 1,
    BackgroundCastle = 2,
    ButtonClick = 3,
    Win = 4,
    Lose = 5,
    OpenPopup = 6,
    HeroHit = 7,
    HeroCut = 8,
    HeroUpLevel = 9,
    HeroDie = 10,
    HeroYeah = 11,
    EnemyHit = 12,
    EnemyCut = 13,
    EnemyShoot = 14,
    EnemyBite = 15,
    OpenChest = 16,
    BlockWallBreak = 17,
    HeroDownLevel = 18,
    EnemyDie = 19,
    HeroPickSword = 20,
    EnemyDogDie = 21,
    EnemyDie2 = 22,
    EnemyDie3 = 23,
    DemonAttack = 24,
    // Variants do not follow their first sound: HeroHit is 7, HeroHit2 is 25 and HeroHit3 is 26.
    // Adding 1 to HeroHit gives HeroCut, so variants have to be picked by name.
    HeroHit2 = 25,
    HeroHit3 = 26,
    HeroCut2 = 27,
    HeroCut3 = 28,
    HeroPushWall = 29,
    BearDie = 30,
    DragonDie = 31,
    DragonStart = 32,
    PickKey = 33,
    PickFood = 34,
    PickGloves = 35,
    PickShield = 36,
    DragonGoldDie = 37,
    DragonGoldAttack = 38,
    FireDie = 39,
    FireAttack = 40,
    PoliceStickDie = 41,
    PoliceStickAttack = 42,
    SpiderDie = 43,
    SpiderAttack = 44,
    YetiDie = 45,
    YetiAttack = 46,
    // ItemName::Knife is 7, which is HeroHit here, so an item's value cannot serve as its sound.
    Knife = 47,
    Bomb = 48,
    Trap = 49,
    Bow = 50,
    ButtonStart = 51,
    Gloves = 52,
    // There is no plain "Axe", and that word gives nullopt; the numbered names must be written in
    // full.
    Axe1 = 53,
    Axe2 = 54,
    EnemyGoblinDie = 55,
    PrincessStart = 56,
    BombGoblin = 57,
    KappaDie = 58,
    GoblinKappaAttack = 59,
    Elemental = 60,
    Mace = 61,
    Pollaxe = 62,
    // Its partner Bow is 50, thirteen places earlier.
    Bow2 = 63,
    BuildItem = 64,
    BuildItemDone = 65,
    CoinMove = 66,
    PumpkinJump = 67,
    LuckySpinHit = 68,
    LuckySpinRotate = 69,
};

template <>
struct EnumNames<SoundType> {
    static constexpr std::string_view TypeName = "SoundType";
    static constexpr std::array<std::string_view, 70> Names{
        "BackgroundInGame", "BackgroundHome", "BackgroundCastle", "ButtonClick", "Win", "Lose",
        "OpenPopup", "HeroHit", "HeroCut", "HeroUpLevel", "HeroDie", "HeroYeah", "EnemyHit",
        "EnemyCut", "EnemyShoot", "EnemyBite", "OpenChest", "BlockWallBreak", "HeroDownLevel",
        "EnemyDie", "HeroPickSword", "EnemyDogDie", "EnemyDie2", "EnemyDie3", "DemonAttack",
        "HeroHit2", "HeroHit3", "HeroCut2", "HeroCut3", "HeroPushWall", "BearDie", "DragonDie",
        "DragonStart", "PickKey", "PickFood", "PickGloves", "PickShield", "DragonGoldDie",
        "DragonGoldAttack", "FireDie", "FireAttack", "PoliceStickDie", "PoliceStickAttack",
        "SpiderDie", "SpiderAttack", "YetiDie", "YetiAttack", "Knife", "Bomb", "Trap", "Bow",
        "ButtonStart", "Gloves", "Axe1", "Axe2", "EnemyGoblinDie", "PrincessStart", "BombGoblin",
        "KappaDie", "GoblinKappaAttack", "Elemental", "Mace", "Pollaxe", "Bow2", "BuildItem",
        "BuildItemDone", "CoinMove", "PumpkinJump", "LuckySpinHit", "LuckySpinRotate"
    };
};
// LuckySpinRotate is 69, so the table must hold 70 words.
static_assert(EnumCount<SoundType> == static_cast<std::size_t>(SoundType::LuckySpinRotate) + 1);
static_assert(NamesAreDistinct(EnumNames<SoundType>::Names));

constexpr std::string_view ToString(SoundType value) { return EnumToString(value); }

constexpr std::optional<SoundType> SoundTypeFromString(std::string_view name) {
    return EnumFromString<SoundType>(name);
}

} // namespace brimvale::game
