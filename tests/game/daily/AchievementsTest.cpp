/*
 * Checks how achievements are counted, stored, claimed and rewarded with skins. Every test works
 * on a DailyRun over a database file in a temporary folder; Launch rebuilds the run on that same
 * file, so whatever is still there afterwards was really stored. Progress enters through the shell
 * hooks or IncreaseByType, and a claim pays through the run's coin flight, which needs engine time
 * before the coins arrive.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/daily/DailyRun.h"
#include "game/daily/achievements/Achievements.h"
#include "game/daily/quests/DailyQuests.h"
#include "game/progression/skins/SkinCollection.h"
#include "game/shell/ConfigController.h"
#include "game/shell/data/Data.h"
#include "game/shell/events/EventController.h"
#include "platform/TempFolder.h"

using namespace brimvale;
using namespace brimvale::game;
using brimvale::testing::DailyRun;

namespace {

// Relaunches use this same moment, so no day passes unless a test moves the clock itself.
const engine::LocalTime FirstStart = engine::MakeLocalTime(2026, 3, 14, 9, 30, 0);

class AchievementsTest : public ::testing::Test {
protected:
    void SetUp() override { Launch(); }

    void Launch()
    {
        // The old run has to be gone before a new one opens the same player.db. On the first call
        // there is nothing to reset.
        run.reset();
        run.emplace(folder / "player.db", FirstStart);
    }
    // Asks for the instance at each call rather than keeping it, since Launch replaces the run.
    Achievements& All() { return *Achievements::Instance(); }
    const ShellHooks& Hooks() { return run->services.Hooks; }
    // Returns a copy, yet that copy is no snapshot: one taken before a claim reports IsClaimed
    // afterwards. The type must exist in the configuration, as the result is dereferenced
    // unchecked.
    Achievement Of(AchievementType type) { return *All().GetDataByType(type); }

    // Only writes the stages' stored flags. The achievement counts move when
    // CheckCompleteCastleAchievements is called afterwards.
    void BuildWorld(WorldType type)
    {
        for (const WorldConfig& world : ConfigController::Universe().Worlds) {
            if (world.WorldType == type) {
                for (const CastleConfig& castle : world.Castles) {
                    for (const CastleLevel& stage : castle.Levels) {
                        Data::SetInt(stage.Id, 1);
                    }
                }
            }
        }
    }

    // Reaches and claims the next `count` world-completion achievements, letting the coins land.
    void ClaimWorlds(std::size_t count)
    {
        // Four kinds are listed and claimed runs on between calls, so a test can claim at most
        // four in total. ClaimWorlds(2) followed by ClaimWorlds(1) takes Earth and Desert, then
        // Iceland.
        const AchievementType kinds[] = {AchievementType::CompleteEarth, AchievementType::CompleteDesert,
                                         AchievementType::CompleteIceland, AchievementType::CompleteInferno};
        for (std::size_t i = 0; i < count; ++i, ++claimed) {
            All().IncreaseByType(kinds[claimed], 1);
            // A failed ASSERT leaves only this helper; the calling test carries on.
            ASSERT_TRUE(All().Claim(Of(kinds[claimed]).Id(), *run->flight));
            run->LetCoinsLand();
        }
    }

    std::size_t claimed = 0;
    // Declared before run and so destroyed after it, which lets the run finish with its database
    // before the folder goes.
    platform::tests::TempFolder folder;
    std::optional<DailyRun> run;
};

} // namespace

TEST_F(AchievementsTest, KillsAreStoredWithTheLevelIndexAndDroppedByAReplay)
{
    Hooks().IncreaseAchievementByType(AchievementType::WolfEnemy, 1);
    Hooks().IncreaseAchievementByType(AchievementType::WolfEnemy, 1);
    // Drops the two kills above, so the index set next has nothing to store and the count stays 0.
    Hooks().DiscardAchievementCounters();
    Data::SetIndexLevelCurrent(0);
    EXPECT_EQ(Of(AchievementType::WolfEnemy).NumberCurrent(), 0);

    Hooks().IncreaseAchievementByType(AchievementType::WolfEnemy, 1);
    Hooks().IncreaseAchievementByType(AchievementType::Chest, 1);
    EXPECT_EQ(Of(AchievementType::WolfEnemy).NumberTemp(), 1);
    EXPECT_EQ(Of(AchievementType::WolfEnemy).NumberCurrent(), 0);
    // Setting the index moves the pending counts into the stored ones and empties them; left in
    // place, they would be counted again with the next level.
    Data::SetIndexLevelCurrent(1);
    EXPECT_EQ(Of(AchievementType::WolfEnemy).NumberCurrent(), 1);
    EXPECT_EQ(Of(AchievementType::Chest).NumberCurrent(), 1);
    EXPECT_EQ(Of(AchievementType::WolfEnemy).NumberTemp(), 0);
    Launch();
    EXPECT_EQ(Of(AchievementType::WolfEnemy).NumberCurrent(), 1) << "never reset";
}

TEST_F(AchievementsTest, TheLevelReachedLagsOneLevelUntilTheHomeScreenAsks)
{
    Data::SetIndexLevelCurrent(4);
    Data::SetIndexLevelCurrent(5);
    // The second call leaves 4, the index set by the first one, although the index is 5 by now.
    EXPECT_EQ(Of(AchievementType::PlayToLevel).NumberCurrent(), 4);
    Hooks().IncreaseAchievementByType(AchievementType::PlayToLevel, 1); // as the home screen does
    EXPECT_EQ(Of(AchievementType::PlayToLevel).NumberCurrent(), 5);
}

// Castles are read from their stages' stored flags: every stage built completes a world.
TEST_F(AchievementsTest, EveryCompleteWorldCountsAtEachCheckAndTheQuestOnlyTheCurrentOne)
{
    Hooks().CheckCompleteCastleAchievements();
    EXPECT_EQ(Of(AchievementType::CompleteEarth).NumberCurrent(), 0);
    BuildWorld(WorldType::Earth);
    BuildWorld(WorldType::Desert);
    Hooks().CheckCompleteCastleAchievements();
    Hooks().CheckCompleteCastleAchievements();
    // Two checks give 2 for each finished world: a check adds one whenever it finds the world
    // complete, not just the first time.
    EXPECT_EQ(Of(AchievementType::CompleteEarth).NumberCurrent(), 2);
    EXPECT_EQ(Of(AchievementType::CompleteDesert).NumberCurrent(), 2);
    EXPECT_EQ(Of(AchievementType::CompleteInferno).NumberCurrent(), 0);

    run->engine.Wall().Set(FirstStart + std::chrono::hours(24 * 6)); // the list with CompleteEarth
    // Earth is complete as well, but with Desert as the current world its quest must stay at 0.
    Data::SetWorldCurrent(WorldType::Desert);
    Hooks().CheckCompleteCastleDailyQuests();
    EXPECT_EQ(DailyQuests::Instance()->GetItemByType(DailyQuestType::CompleteEarth)->NumberCurrent(), 0);
    Data::SetWorldCurrent(WorldType::Earth);
    Hooks().CheckCompleteCastleDailyQuests();
    EXPECT_EQ(DailyQuests::Instance()->GetItemByType(DailyQuestType::CompleteEarth)->NumberCurrent(), 1);
}

TEST_F(AchievementsTest, AClaimPaysThroughTheCoinFlightAndStaysClaimedAfterARestart)
{
    Data::SetCoinTotal(40);
    const Achievement earth = Of(AchievementType::CompleteEarth);
    EXPECT_FALSE(All().Claim(earth.Id(), *run->flight)) << "not reached yet";
    All().IncreaseByType(AchievementType::CompleteEarth, 1);
    EXPECT_TRUE(All().HasNoti());
    bool landed = false;
    ASSERT_TRUE(All().Claim(earth.Id(), *run->flight, run->from, [&] { landed = true; }));
    EXPECT_TRUE(earth.IsClaimed());
    EXPECT_FALSE(All().HasNoti());
    EXPECT_FALSE(All().Claim(earth.Id(), *run->flight)) << "once only";
    EXPECT_FALSE(All().Claim("NO_SUCH_ACHIEVEMENT", *run->flight));
    run->engine.Advance(0.3);
    // Partway through the flight the claim is already stored, while the total still lacks part of
    // the bonus.
    EXPECT_LT(Data::CoinTotal(), 40 + earth.Bonus()) << "the coins are still flying";
    run->LetCoinsLand();
    EXPECT_TRUE(landed);
    EXPECT_EQ(Data::CoinTotal(), 40 + earth.Bonus());

    Launch();
    EXPECT_TRUE(Of(AchievementType::CompleteEarth).IsClaimed());
    EXPECT_EQ(All().GetDatasIsClaimed().size(), 1u);
    EXPECT_EQ(Data::CoinTotal(), 40 + earth.Bonus());
    EXPECT_FALSE(All().Claim(earth.Id(), *run->flight));
}

// The shipped ladder offers skins at 3, 6 and 10 claimed achievements.
TEST_F(AchievementsTest, TheMilestoneOfferedAtItsExactCountGivesItsHeroSkin)
{
    ClaimWorlds(2);
    EXPECT_FALSE(All().MilestoneOffered());
    ClaimWorlds(1); // the third claim
    // The offer is a position in the ladder, not a number of claims: three claims offer milestone
    // 0.
    ASSERT_EQ(All().MilestoneOffered(), std::optional<std::size_t>(0));
    int redraws = 0;
    EventController::SkinPopupReseted().Subscribe(this, "redraw", [&] { ++redraws; });

    // The milestone's position also picks the skin, so milestone 0 gives the first achievement
    // skin.
    const SkinData skin = SkinCollection::SkinAchievements(ConfigController::Hero()).at(0);
    ASSERT_TRUE(All().ClaimMilestone(0));
    EXPECT_TRUE(SkinCollection::IsUnlocked(skin));
    EXPECT_EQ(Data::SkinHeroCurrent(), skin.SkinName);
    EXPECT_EQ(redraws, 1);
    // Three achievements are still claimed, so it is the taking of the milestone that ends the
    // offer.
    EXPECT_FALSE(All().MilestoneOffered());
    EXPECT_FALSE(All().ClaimMilestone(0)) << "taken once";
    // The ladder has positions 0 to 2, which makes 3 the first one outside it.
    EXPECT_FALSE(All().ClaimMilestone(3)) << "past the ladder";

    Launch();
    EXPECT_TRUE(All().IsMilestoneClaimed(0));
    EXPECT_FALSE(All().IsMilestoneClaimed(1));
}
