/*
 * Checks that a menu badge lights and goes out with the condition of its feature. Each row of the
 * table gets its own database and DailyRun, puts the player into a state, attaches a ButtonNoti to
 * a button with a dot and looks at it twice: once after the first frame and once after a later
 * change. The last check asks ButtonNoti::Holds directly, so a badge left with an old answer shows
 * up.
 */
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/daily/DailyRun.h"
#include "game/daily/achievements/Achievements.h"
#include "game/daily/luckyspin/LuckySpinSpins.h"
#include "game/daily/quests/DailyQuests.h"
#include "game/shell/ConfigController.h"
#include "game/shell/data/Data.h"
#include "game/shell/events/EventController.h"
#include "game/shell/noti/ButtonNoti.h"
#include "platform/TempFolder.h"

using namespace brimvale;
using namespace brimvale::game;
using namespace std::chrono_literals;
using brimvale::testing::DailyRun;

namespace {

const engine::LocalTime FirstStart = engine::MakeLocalTime(2026, 3, 14, 9, 30, 0);

// Called from inside the rows' lambdas, so the configuration is asked only once that row's run
// exists. Owning exactly this amount must light the badge, which tests the boundary where coins
// equal the cost.
std::int32_t FirstEarthStageCost() { return ConfigController::Universe().Worlds.at(0).Castles.at(0).Levels.at(0).Cost; }

// Free skins are skipped, since a price of 0 would be affordable from the start. Prices of 0, 500
// and 300 give 300; with no priced coin skin the result is 0.
std::int32_t CheapestCoinSkin()
{
    std::optional<std::int32_t> cheapest;
    for (const SkinData& skin : ConfigController::Hero().SkinDatas) {
        if (skin.SkinType == SkinType::Coin && skin.Coin > 0 && (!cheapest || skin.Coin < *cheapest)) {
            cheapest = skin.Coin;
        }
    }
    return cheapest.value_or(0);
}

struct Case {
    NotiType type;
    std::function<void(DailyRun&)> before; // the player's state when the menu is built
    bool litAtFirst;
    std::function<void(DailyRun&)> change; // something the game does later, with the event it raises
    bool litAfter;
};

} // namespace

// Each badge asks its own feature when the menu is built, and again when the event that can
// change its answer is raised.
TEST(Badges, EachBadgeFollowsItsFeaturesConditionAndTheEventsThatChangeIt)
{
    // A callable that does nothing, because the loop calls before without testing it.
    const auto nothing = [](DailyRun&) {};
    const std::vector<Case> cases{
        {NotiType::Login, nothing, true, [](DailyRun&) { Data::SetPlayerId("P1"); }, false},
        {NotiType::Facebook, nothing, true,
         [](DailyRun&) {
             // The progress is stored before the event is raised, as the badge asks its condition
             // again when it hears the event.
             Data::SetJoinFbProgress(2);
             EventController::FacebookSuccess().Raise();
         },
         false},
        {NotiType::Universe, nothing, false, [](DailyRun&) { Data::SetCoinTotal(FirstEarthStageCost()); }, true},
        {NotiType::Build, nothing, false, [](DailyRun&) { Data::SetCoinTotal(FirstEarthStageCost()); }, true},
        {NotiType::Skin, nothing, false, [](DailyRun&) { Data::SetCoinTotal(CheapestCoinSkin()); }, true},
        {NotiType::Daily, nothing, true, [](DailyRun&) { Data::SetDailyRewardCurrent(1); Data::SetCoinTotal(1); }, false},
        // Log-ins are stored at once; the quest done announces itself, which the badge hears.
        {NotiType::DailyQuest, nothing, false,
         [](DailyRun&) { DailyQuests::Instance()->IncreaseByType(DailyQuestType::LogIntoTheGame, 1); }, true},
        {NotiType::AchievementDailyQuest, nothing, false,
         [](DailyRun&) { DailyQuests::Instance()->IncreaseByType(DailyQuestType::LogIntoTheGame, 1); }, true},
        // An achievement reached moves no coins: it shows at the next coin change.
        {NotiType::Achievement, nothing, false,
         [](DailyRun&) {
             // 1000 is meant to pass the target in one step; the coin change after it is what
             // makes the badge look again.
             Achievements::Instance()->IncreaseByType(AchievementType::ClaimDailyReward, 1000);
             Data::SetCoinTotal(1);
         },
         true},
        {NotiType::LuckySpin, [](DailyRun&) { LuckySpinSpins::SetStart(FirstStart - 9min); }, false,
         [](DailyRun& run) {
             // The start was set 9 minutes before FirstStart, so 10 minutes and 1 second have now
             // passed. The badge is dark at 9 minutes and lit here.
             run.engine.Wall().Set(FirstStart + 1min + 1s);
             Data::SetCoinTotal(1);
         },
         true},
        {NotiType::LuckySpin, nothing, true, [](DailyRun&) { LuckySpinSpins::SetStart(FirstStart); EventController::LuckySpinChanged().Raise(); }, false},
        {NotiType::Halloween, nothing, false, [](DailyRun&) { Data::SetCoinTotal(1000000); }, false},
        {static_cast<NotiType>(42), nothing, false, [](DailyRun&) { Data::SetCoinTotal(1000000); }, false},
    };
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const Case& c = cases[k];
        // The index tells rows of the same type apart, such as the two for LuckySpin.
        SCOPED_TRACE(std::string(NotiTypeName(c.type)) + " (case " + std::to_string(k) + ")");
        platform::tests::TempFolder folder;
        DailyRun run(folder / "player.db", FirstStart);
        c.before(run);
        engine::Handle<engine::Object> button = run.engine.CreateObject("Button");
        engine::Handle<engine::Object> dot = button->CreateChild("Noti");
        engine::Handle<ButtonNoti> badge = button->AddComponent<ButtonNoti>(c.type, dot);
        run.engine.Frame(0.01);
        EXPECT_EQ(badge->IsLit(), c.litAtFirst) << "when the menu is built";
        c.change(run);
        // No frame runs between the change and this check, so the badge must have followed the
        // event itself.
        EXPECT_EQ(badge->IsLit(), c.litAfter) << "after the change";
        EXPECT_EQ(ButtonNoti::Holds(c.type), c.litAfter) << "the badge shows what its condition says";
    }
}
