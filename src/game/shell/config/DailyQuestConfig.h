#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/shell/config/DailyQuestType.h"

namespace brimvale::game {

// Text and icon of one kind of quest, shared by every day that uses the kind.
struct DailyQuestData {
    DailyQuestType Type = DailyQuestType::NormalEnemy;
    std::string Text; // title; every "{}" stands for the quest's target
    std::string Sprite;
};

// One quest of one day's list. Its run-time state (the running level's count, the link to its
// kind's text and icon) is kept by the daily quests, not here: the published assets are read-only.
struct DailyQuestDayItem {
    DailyQuestType Type = DailyQuestType::NormalEnemy;
    std::string Id; // prefix of the persistent keys; unique among quests, achievements and milestones
    std::int32_t NumberTarget = 0;
    std::int32_t Bonus = 0; // coins paid on claim
};

struct DailyQuestDay {
    std::vector<DailyQuestDayItem> DailyQuestDayItems;
};

struct DailyQuestConfig {
    std::vector<DailyQuestData> DailyQuestDatas;
    std::vector<DailyQuestDay> DailyQuestDays; // the cycle of daily lists, one per day
};

} // namespace brimvale::game
