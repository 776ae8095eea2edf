#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/shell/config/AchievementType.h"

namespace brimvale::game {

struct AchievementData {
    AchievementType Type = AchievementType::NormalEnemy;
    std::string Id;   // prefix of the persistent keys; unique among achievements, milestones and quests
    std::string Text; // title; every "{}" stands for NumberTarget
    std::string Sprite;
    std::int32_t NumberTarget = 0;
    std::int32_t Bonus = 0; // coins paid on claim
    // The running level's count is kept by the achievements, in memory from 0 at every start,
    // never here and never in the file: an authored value would leak progress into every install.
};

// A milestone: when the count of claimed achievements reaches Number, the n-th milestone
// offers the n-th achievement skin of the hero.
struct AchievementTargetData {
    std::int32_t Number = 0;
    std::string Id; // prefix of the claimed key
};

struct AchievementConfig {
    std::vector<AchievementData> AchievementDatas; // display order
    std::vector<AchievementTargetData> AchievementTargetDatas;
};

} // namespace brimvale::game
