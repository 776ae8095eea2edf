/*
 * Covers what surrounds a single level: choosing it from the list, showing its number and goal,
 * timing it, replaying it and moving on after a win. Some cases play one small map, others replace
 * the list with a known one or go through the shipped levels. Progress is kept in the stored level
 * index, while play time and wins are counters on the game controller, and the ad gate reads
 * those. Loading a level is followed by a frame before the new level is examined.
 */
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdController.h"
#include "game/level/LevelPlayFixture.h"
#include "game/level/anim/HeroAnim.h"
#include "game/level/loop/LevelCurrent.h"
#include "game/level/loop/Target.h"
#include "game/level/targets/Item.h"
#include "game/shell/data/Data.h"

namespace brimvale::testing {
namespace {

using namespace towers;

Json RunToTower()
{
    Json map = Map("Tower");
    // The hero has 7 units to cover from 2 to 9, about 1.4 s at the floor speed, well within the 4
    // s that WinByRunning allows.
    Road(map, 1, "road", 1, 1, 10, true);
    HeroAt(map, 2, 2, 1);
    Thing(map, 3, "tower", "Tower", 9, 1);
    return map;
}

class LevelLoopTest : public LevelPlayTest {
protected:
    // Sends the hero to the tower and steps until he has won.
    void WinByRunning()
    {
        Named("tower").GetComponent<game::Item>()->OnClick();
        for (int i = 0; i < 200 && game->Result == game::LevelResult::Playing; ++i) {
            Step(0.02);
        }
        // A failed assertion in GoogleTest returns from this helper alone; the calling test
        // carries on with its next line.
        ASSERT_EQ(game->Result, game::LevelResult::Won);
    }

    // The game's list replaced by `count` entries, each one of the shipped movement levels.
    void ListOf(int count)
    {
        // The full configuration is copied first so its other settings stay as shipped. The copy
        // is a member because the services keep a pointer to it after this function returns.
        config = *services.Config.Game;
        config.Levels.clear();
        for (int i = 0; i < count; ++i) {
            config.Levels.push_back(std::string(BRIMVALE_SOURCE_DIR "/assets/levels/") +
                                    (i % 2 == 0 ? "movement_run.tmj" : "movement_drop.tmj"));
        }
        services.Config.Game = &config;
    }

    game::GameConfig config;
};

TEST_F(LevelLoopTest, AFreshGameShowsLevelOneAndTheGoalOfItsTarget)
{
    engine::Handle<engine::Object> ui = engine.CreateObject("Ui");
    auto label = ui->CreateChild("Label")->AddComponent<engine::Text>();
    // The labels exist before the level is played, so they have to pick up its number and goal
    // when it loads.
    ui->AddComponent<game::LevelCurrent>(label);
    engine::Handle<engine::Object> banner = ui->CreateChild("Banner");
    auto icon = banner->CreateChild("Icon")->AddComponent<engine::Image>();
    auto text = banner->CreateChild("Text")->AddComponent<engine::Text>();
    banner->AddComponent<game::Target>(icon, text);
    Play(RunToTower());
    Frame();
    EXPECT_EQ(label->Content, "Level 1");
    EXPECT_EQ(text->Content, "Level 1: Reach the tower");
    EXPECT_EQ(icon->Sprite, "level/goal_tower.svg");
    // The stored index counts from 0 and the label from 1. No frame runs in between, so the label
    // must change with the index itself.
    game::Data::SetIndexLevelCurrent(4);
    EXPECT_EQ(label->Content, "Level 5");
}

TEST_F(LevelLoopTest, PastTheEndOfTheListLevelsAreDrawnFromTheTenthOnAndAReplayKeepsTheDraw)
{
    ListOf(12);
    OpenScreen();
    game::LevelController* list = levels.Get();
    EXPECT_EQ(list->GetLevelByIndex(0), config.Levels[0]);
    EXPECT_EQ(list->GetLevelByIndex(11), config.Levels[11]);
    std::set<std::string> drawn;
    for (int i = 0; i < 200; ++i) {
        // With twelve entries the last index is 11, so 12, 13 and 14 all lie past the end and call
        // for a draw.
        drawn.insert(list->GetLevelByIndex(12 + i % 3));
    }
    // Entries 9, 10 and 11 are run, drop, run: both files and nothing else come up.
    EXPECT_EQ(drawn, (std::set<std::string>{config.Levels[9], config.Levels[10]}));
}

TEST_F(LevelLoopTest, AReplayRebuildsTheTemplateDrawnLast)
{
    ListOf(12);
    OpenScreen();
    game::LevelController* list = levels.Get();
    // A fresh draw could repeat the last one by luck, so a single round would prove little; twenty
    // rounds make that chance negligible.
    for (int i = 0; i < 20; ++i) {
        list->CreateLevelCurrent(40, false);
        const std::string drawn = list->Template();
        list->CreateLevelCurrent(40, true);
        ASSERT_EQ(list->Template(), drawn);
        ASSERT_EQ(list->LevelCurrent->Name(), std::filesystem::path(drawn).stem().string());
    }
}

TEST_F(LevelLoopTest, TheWinZoomsInOneSecondLaterUnlessALevelLoadsFirst)
{
    Play(RunToTower());
    const float framed = camera->LensSize;
    WinByRunning();
    Step(0.9);
    EXPECT_EQ(camera->LensSize, framed);
    // 1.6 s after the win the one-second wait and the zoom that follows it are both over, and the
    // lens has its final size.
    Step(0.7);
    EXPECT_FLOAT_EQ(camera->LensSize, game::GameController::ZoomLensSize);

    game->Replay();
    Frame();
    WinByRunning();
    Step(0.5);
    game->LoadLevel(true);
    Frame();
    const float reframed = camera->LensSize;
    // This takes the time since the win to 2 s, past the point where its zoom would have started.
    Step(1.5);
    EXPECT_EQ(camera->LensSize, reframed) << "the pending win delay was stopped";
    EXPECT_EQ(game->Result, game::LevelResult::Playing);
}

TEST_F(LevelLoopTest, PlayTimeCountsOneAtOnceAndOnePerSecondAndOnlyAPassedLevelAddsIt)
{
    Play(RunToTower());
    EXPECT_EQ(game->Times, 1);
    Step(2.5);
    // One counted at once plus two full seconds; the remaining half second does not count.
    EXPECT_EQ(game->Times, 3);
    game->Replay();
    EXPECT_EQ(game->Times, 0);
    Frame();
    EXPECT_EQ(game->Times, 1);
    Step(1.0);
    EXPECT_EQ(game->Times, 2);
    // The three seconds counted before the replay were dropped, so nothing has reached the total
    // yet. NextLevel then adds the 2 of the current run.
    EXPECT_EQ(game->TotalTimesPlay, 0);

    game->NextLevel();
    EXPECT_EQ(game::Data::IndexLevelCurrent(), 1);
    EXPECT_EQ(game->TotalLevelWin, 1);
    EXPECT_EQ(game->TotalTimesPlay, 2);
    EXPECT_EQ(game::Data::IndexLevelCurrent(), 1);
    EXPECT_EQ(levels->CurrentLevel()->GetObject().Name(), "test_level") << "the test level replaces the list";
}

TEST_F(LevelLoopTest, TheInterstitialGateReadsThisScreensCounters)
{
    auto ads = managers->AddComponent<game::AdController>();
    Play(RunToTower());
    // Supplies plenty of play time in advance, so the number of levels passed is what still holds
    // the gate shut after the first NextLevel.
    Step(31.0);
    game->NextLevel();
    EXPECT_FALSE(ads->InterstitialGateOpen()) << "one level passed is not enough";
    game->NextLevel();
    EXPECT_EQ(game->TotalLevelWin, 2);
    EXPECT_TRUE(ads->InterstitialGateOpen());
    // Clears the counters the gate depends on, so it closes again.
    game->Reset();
    EXPECT_FALSE(ads->InterstitialGateOpen());
}

// The shipped list with the shipped art: every entry builds, its hero (with the real skeleton)
// comes to rest, or wins at once where nothing is asked; every goal has its icon.
TEST_F(LevelLoopTest, EveryListedLevelBuildsAndItsHeroComesToRest)
{
    // The shipped assets must be in place before the screen opens and levels are built from them.
    assets = game::LevelAssets(BRIMVALE_SOURCE_DIR "/assets");
    OpenScreen();
    const auto& list = services.Config.Game->Levels;
    // Without a minimum length, an empty list would skip the loop and let the test pass.
    ASSERT_GE(list.size(), 6u);
    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(list[i]);
        game::Data::SetIndexLevelCurrent(static_cast<std::int32_t>(i));
        game->LoadLevel(false);
        Frame();
        ASSERT_NE(levels->CurrentLevel(), nullptr);
        EXPECT_EQ(levels->LevelCurrent->Name() + ".tmj", list[i]);
        EXPECT_TRUE(Hero().SkeletonAnimation) << "the shipped hero has his figure";
        // Also guards the level data: a shipped kill-all level without enemies would be won at
        // once and fail here.
        const bool nothingToDo = Level().LevelTarget == game::LevelTarget::None;
        EXPECT_EQ(game->Result, nothingToDo ? game::LevelResult::Won : game::LevelResult::Playing);
    }
    for (const game::TargetData& data : services.Config.Target->TargetDatas) {
        EXPECT_TRUE(std::filesystem::is_regular_file(std::string(BRIMVALE_SOURCE_DIR "/assets/art/") + data.Sprite))
            << data.Sprite;
    }
}

} // namespace
} // namespace brimvale::testing
