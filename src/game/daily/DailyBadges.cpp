/*
 * Fills the shell's table of badge conditions for the daily features. Each condition is a function
 * that looks up its data when it is called, so the table can be filled before the components
 * exist; until then the quest and achievement badges stay dark.
 */
#include "game/daily/DailyBadges.h"

#include "engine/core/Engine.h"
#include "game/daily/achievements/Achievements.h"
#include "game/daily/luckyspin/LuckySpinSpins.h"
#include "game/daily/quests/DailyQuests.h"
#include "game/daily/rewards/DailyRewardDays.h"
#include "game/shell/Services.h"

namespace brimvale::game {

namespace {

void Set(ShellHooks& hooks, NotiType type, std::function<bool()> condition)
{
    // The enum's value is the index into the table, and a second call for the same type replaces
    // the first.
    hooks.HasNoti[static_cast<std::size_t>(type)] = std::move(condition);
}

} // namespace

void FillDailyBadges(ShellHooks& hooks)
{
    Set(hooks, NotiType::Daily, [] { return DailyRewardDays::HasNoti(); });
    Set(hooks, NotiType::Achievement, [] {
        Achievements* achievements = Achievements::Instance();
        return achievements != nullptr && achievements->HasNoti();
    });
    Set(hooks, NotiType::DailyQuest, [] {
        DailyQuests* quests = DailyQuests::Instance();
        return quests != nullptr && quests->HasNoti();
    });
    // Lit once a whole period has passed since the start, or before the wheel was ever opened.
    Set(hooks, NotiType::LuckySpin, [] {
        const auto start = LuckySpinSpins::Start();
        // The empty start is tested first, so it is not dereferenced. The comparison is strict: at
        // exactly start plus Period the badge is still dark.
        return !start || *start + LuckySpinSpins::Period < Services().Engine().Wall().Now();
    });
}

} // namespace brimvale::game
