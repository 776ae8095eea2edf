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

// One quest of one day's list.
struct DailyQuestDayItem {
    // The kind's text and icon in DailyQuestDatas of the same asset. Not authored: the
    // daily quests link it each time they take a new day. It points into the owning
    // DailyQuestConfig, which lives as long as the game and is never copied.
    const DailyQuestData* dailyQuestData = nullptr;
    DailyQuestType Type = DailyQuestType::NormalEnemy;
    std::string Id; // prefix of the persistent keys; unique among quests, achievements and milestones
    std::int32_t NumberTarget = 0;
    std::int32_t Bonus = 0; // coins paid on claim
    // The running level's count: in memory from 0 at every start, never read from the file.
    std::int32_t NumberTemp = 0;
};

struct DailyQuestDay {
    std::vector<DailyQuestDayItem> DailyQuestDayItems;
};

struct DailyQuestConfig {
    std::vector<DailyQuestData> DailyQuestDatas;
    std::vector<DailyQuestDay> DailyQuestDays; // the cycle of daily lists, one per day
};

} // namespace brimvale::game
