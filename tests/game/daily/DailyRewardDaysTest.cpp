/*
 * Checks how a day number, counted from zero, becomes its coins, its skin and its claim key. Both
 * tests build the same small calendar, in which no two coin values are equal, so a wrong index
 * shows up as a wrong amount.
 */
#include <vector>

#include "game/ShellFixture.h"
#include "game/daily/rewards/DailyRewardDays.h"
#include "game/shell/ConfigController.h"

using namespace brimvale;
using namespace brimvale::game;

namespace {

class DailyRewardDaysTest : public brimvale::testing::ShellTest {
protected:
    DailyRewardConfig Calendar() const
    {
        DailyRewardConfig calendar;
        calendar.DailyRewards = {10, 11, 12, 13, 14, 15, 16, 20, 21, 22, 23, 24, 25, 26};
        calendar.DailyRewardsLoop = {100, 101, 102, 103, 104, 105, 106};
        calendar.DailyRewardsSkin = {6, 10, 13};
        return calendar;
    }
};

TEST_F(DailyRewardDaysTest, TheFirstCycleIsAuthoredDayByDayAndTheLoopFollowsIt)
{
    const DailyRewardConfig calendar = Calendar();
    struct Case {
        int day;
        int coins;
        bool loopWeek;
        bool skinDay;
    };
    // The first cycle covers days 0 to 13, so day 14 starts the loop at 100, and day 27 gives 27 %
    // 7 = 6, hence 106 again. Day 20 also sits at index 6 of its week but is no skin day: the skin
    // list counts days of the first cycle.
    const std::vector<Case> cases{
        {0, 10, false, false}, {6, 16, false, true},   {10, 23, false, true},
        {13, 26, false, true}, {14, 100, true, false}, {20, 106, true, false},
        {27, 106, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("day " + std::to_string(c.day));
        const bool loop = DailyRewardDays::IsLoopWeek(calendar, DailyRewardDays::WeekStart(c.day));
        EXPECT_EQ(loop, c.loopWeek);
        EXPECT_EQ(DailyRewardDays::Coins(calendar, c.day, loop), c.coins);
        EXPECT_EQ(DailyRewardDays::IsSkinDay(calendar, c.day, loop), c.skinDay);
    }
}

TEST_F(DailyRewardDaysTest, TheNthSkinDayGivesTheNthDailySkinAndASkinDayWithoutOneGivesNone)
{
    const DailyRewardConfig calendar = Calendar();
    const SkinConfig& hero = ConfigController::Hero();
    // Days 6, 10 and 13 stand at positions 0, 1 and 2 of DailyRewardsSkin, and that position picks
    // the daily skin.
    EXPECT_EQ(DailyRewardDays::SkinOf(calendar, hero, 6, false)->SkinName, "hero_cowboy");
    EXPECT_EQ(DailyRewardDays::SkinOf(calendar, hero, 10, false)->SkinName, "hero_astronaut");
    EXPECT_FALSE(DailyRewardDays::SkinOf(calendar, hero, 13, false)) << "only two daily skins are authored";
    EXPECT_FALSE(DailyRewardDays::SkinOf(calendar, hero, 5, false));
    EXPECT_EQ(DailyRewardDays::ClaimKey(12), "DAILY_REWARD12");
}

} // namespace
