#pragma once

#include <optional>
#include <vector>

#include "game/shell/config/AchievementType.h"
#include "game/shell/config/DailyQuestType.h"
#include "game/shell/config/EnemyType.h"
#include "game/shell/config/SoundType.h"

namespace brimvale::game {

// What each kind of enemy sounds like and which quest and achievement counters killing it raises.
struct EnemyKind {
    SoundType AttackSound = SoundType::EnemyCut;
    // One is drawn at each death when there are several.
    std::vector<SoundType> DeathSounds;
    std::optional<DailyQuestType> DailyQuest;
    std::optional<AchievementType> Achievement;
};

const EnemyKind& EnemyKindOf(EnemyType type);

// How an enemy kind's attack effects move when it strikes (see Enemy::StartAttack).
enum class EnemyEffectMotion {
    None,             // the kind's effects are not played
    FlyToHero,        // play, fly to 1 up from the hero in 0.3 s, then switch off
    PlayThenStop,     // play, stop 2.2 s later
    BombAtHero,       // the goblin's bomb sound, then play at the hero
    PlayInPlace,      // play where it is
    AtHeroHead,       // place 1 up from the hero and play
    SnakeSpit,        // the second effect at the hero's head, the others in place
    SeaSpirit,        // the first flies to the hero, the second bursts on him, the rest do nothing
};

EnemyEffectMotion EnemyEffectMotionOf(EnemyType type);

} // namespace brimvale::game
