/*
 * Wires the daily features into a run. Quests and achievements become components on the managers,
 * and the shell reaches them through hooks, so it need not know their classes. Badges, state
 * fields, daily rewards, the lucky spin and the popups are then added to the same install.
 */
#include "game/daily/DailySetup.h"

#include "game/daily/DailyBadges.h"
#include "game/daily/DailyState.h"
#include "game/daily/achievements/Achievements.h"
#include "game/daily/luckyspin/LuckySpinSetup.h"
#include "game/daily/quests/DailyQuests.h"
#include "game/daily/rewards/DailyRewardsSetup.h"
#include "game/shell/Services.h"

namespace brimvale::game {

namespace {

// A hook that reaches the run's component of T, if there is one yet.
template <class T, class... Args>
auto OnInstance(void (T::*method)(Args...))
{
    // The instance is looked up at each call rather than captured here, so a hook can be set
    // before its component exists; a call made that early does nothing. Args is deduced from the
    // method, which lets one helper serve hooks with different parameters.
    return [method](Args... args) {
        if (T* instance = T::Instance()) {
            (instance->*method)(args...);
        }
    };
}

} // namespace

void InstallDaily(SubsystemInstall& install, std::vector<PopupTemplate> popups)
{
    install.AddManager([](engine::Object& managers) {
        managers.AddComponent<DailyQuests>();
        managers.AddComponent<Achievements>();
    });

    // Held by reference, so the assignments below change the install's own hooks and not a copy.
    ShellHooks& hooks = install.Hooks();
    hooks.IncreaseDailyQuestByType = OnInstance(&DailyQuests::IncreaseByType);
    hooks.CommitDailyQuestCounters = OnInstance(&DailyQuests::UpdateNumberCurrent);
    hooks.DiscardDailyQuestCounters = OnInstance(&DailyQuests::ResetNumberTemp);
    hooks.CheckCompleteCastleDailyQuests = OnInstance(&DailyQuests::CheckCompleteCastle);
    hooks.ResetDailyQuests = OnInstance(&DailyQuests::Reset);

    hooks.IncreaseAchievementByType = OnInstance(&Achievements::IncreaseByType);
    hooks.CommitAchievementCounters = OnInstance(&Achievements::UpdateNumberCurrent);
    hooks.DiscardAchievementCounters = OnInstance(&Achievements::ResetNumberTemp);
    hooks.CheckCompleteCastleAchievements = OnInstance(&Achievements::CheckCompleteCastle);

    FillDailyBadges(hooks);

    // Passed as functions, so the state is built from the live components when it is asked for.
    install.AddState("dailyQuests", [] { return DailyQuestsState(); });
    install.AddState("achievements", [] { return AchievementsState(); });

    InstallDailyRewards(install);
    InstallLuckySpin(install);
    install.AddPopups(std::move(popups));
}

} // namespace brimvale::game
