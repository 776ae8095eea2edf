/*
 * Builds JSON snapshots of the daily quests and the achievements for the driver. Both functions go
 * through the run's singleton, walk its items and read each value through the item's accessors, so
 * stored and temporary counts appear side by side. They change no counts or claims.
 */
#include "game/daily/DailyState.h"

#include "game/daily/achievements/Achievements.h"
#include "game/daily/quests/DailyQuests.h"
#include "game/shell/ConfigController.h"
#include "game/shell/data/Data.h"

namespace brimvale::game {

nlohmann::json DailyQuestsState()
{
    DailyQuests* quests = DailyQuests::Instance();
    if (quests == nullptr) {
        // Converts to a JSON null, which tells a missing component apart from an empty list.
        return nullptr;
    }
    // Made an array from the start, so a day with no quests gives [] and not null.
    nlohmann::json items = nlohmann::json::array();
    for (const DailyQuest& quest : quests->DayCurrent()) {
        items.push_back({{"id", quest.Id()},
                         {"type", std::string(ToString(quest.Type()))},
                         {"title", quest.Title()},
                         {"count", quest.NumberCurrent()},
                         {"temp", quest.NumberTemp()},
                         {"target", quest.NumberTarget()},
                         {"bonus", quest.Bonus()},
                         {"claimed", quest.IsClaimed()},
                         {"shownNoti", quest.IsShownNoti()}});
    }
    return {{"day", Data::TotalDays()}, {"list", quests->DayIndex()}, {"quests", items}};
}

nlohmann::json AchievementsState()
{
    Achievements* achievements = Achievements::Instance();
    if (achievements == nullptr) {
        return nullptr;
    }
    nlohmann::json items = nlohmann::json::array();
    for (const Achievement& achievement : achievements->All()) {
        items.push_back({{"id", achievement.Id()},
                         {"type", std::string(ToString(achievement.Type()))},
                         {"count", achievement.NumberCurrent()},
                         {"temp", achievement.NumberTemp()},
                         {"target", achievement.NumberTarget()},
                         {"bonus", achievement.Bonus()},
                         {"claimed", achievement.IsClaimed()}});
    }
    nlohmann::json milestones = nlohmann::json::array();
    const auto& ladder = ConfigController::Achievement().AchievementTargetDatas;
    // The index matters as well as the record, since IsMilestoneClaimed takes a position in this
    // same ladder.
    for (std::size_t i = 0; i < ladder.size(); ++i) {
        milestones.push_back(
            {{"id", ladder[i].Id}, {"number", ladder[i].Number}, {"claimed", achievements->IsMilestoneClaimed(i)}});
    }
    // The top-level "claimed" is the number of achievements claimed, whereas "claimed" inside an
    // item or a milestone is a flag.
    return {{"items", items}, {"claimed", achievements->GetDatasIsClaimed().size()}, {"milestones", milestones}};
}

} // namespace brimvale::game
