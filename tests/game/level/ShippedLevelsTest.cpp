/*
 * Checks the level files in the assets folder themselves rather than maps made up for a test. Each
 * .tmj file there must load, and each name in the configuration's level list must match one of
 * those files. The movement levels are also held to a table of expected layouts: a level is
 * loaded, its goal object is looked up by name, and its floor, target and height are compared with
 * the hero's. Editing one of those maps may therefore call for a change to its row.
 */
#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/level/LevelMaps.h"
#include "game/level/format/LevelError.h"
#include "game/level/format/LevelFile.h"

namespace brimvale::game {
namespace {

using namespace level_testing;

std::vector<std::filesystem::path> ShippedLevels() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(ShippedLevelDir())) {
        if (entry.path().extension() == ".tmj") {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no set order; sorting makes failures come out in the same order on
    // each run.
    std::sort(files.begin(), files.end());
    return files;
}

TEST(ShippedLevelsTest, EveryLevelLoads) {
    const auto files = ShippedLevels();
    // With an empty folder the loop below would check nothing and still pass.
    ASSERT_FALSE(files.empty());
    for (const auto& file : files) {
        try {
            LoadLevelFile(file);
        } catch (const LevelError& error) {
            // Unlike FAIL, this does not leave the test, so one run reports all the levels that
            // LevelError rejects.
            ADD_FAILURE() << error.what();
        }
    }
}

TEST(ShippedLevelsTest, EveryEntryOfTheLevelListIsAShippedLevel) {
    const auto config = nlohmann::json::parse(std::ifstream(BRIMVALE_SOURCE_DIR "/assets/config/game.json"));
    const auto files = ShippedLevels();
    ASSERT_GT(config.at("Levels").size(), 10u) << "the levels from the tenth on are drawn from once the list is played";
    for (const auto& entry : config.at("Levels")) {
        const auto name = entry.get<std::string>();
        // Only the last part of the path is compared, so a list entry has to be a bare file name
        // with its extension.
        EXPECT_TRUE(std::any_of(files.begin(), files.end(), [&](const auto& f) { return f.filename() == name; })) << name;
    }
}

// What each movement level is there to exercise, pinned by its layout: the hero's floor,
// the target's floor, and how far the target lies below the hero (a storey is 3 units; the
// hero runs to anything within 2).
struct MovementCase {
    std::string file;
    LevelTarget target;
    std::string heroFloor;
    std::string goal; // the thing that carries the target, by name; empty for None
    std::string goalFloor;
    // The hero's height minus the goal's, in units: 6 is a goal two storeys below, -3 one storey
    // above.
    float drop;
};

// The file name up to the dot also names the test. In the last row goalFloor and drop are not
// looked at, since its goal is empty.
const MovementCase kMovementCases[] = {
    {"movement_run.tmj", LevelTarget::Tower, "ground", "tower", "ground", 0},
    {"movement_stair_up.tmj", LevelTarget::Princess, "ground", "princess", "upper", -3},
    {"movement_drop.tmj", LevelTarget::Goblin, "top", "goblin", "ground", 6},
    {"movement_jump_up.tmj", LevelTarget::Chest, "ground", "chest", "top", -6},
    {"movement_far_target.tmj", LevelTarget::Tower, "ground", "tower", "upper", -3},
    {"movement_none.tmj", LevelTarget::None, "ground", "", "", 0},
};

struct Goal {
    // Index into the level's Segments of the floor the goal stands on.
    std::size_t segment;
    engine::Vec2 position;
    LevelTarget carries;
};

// Enemies are searched first, then items, then princesses, and the first match wins, so a goal's
// name should be unique among them. Items keep their target inside the item data, the other two on
// the definition itself.
std::optional<Goal> FindGoal(const LevelDefinition& level, const std::string& name) {
    for (const auto& e : level.Enemies) {
        if (e.Source.Name == name)
            return Goal{e.At.Segment, e.At.Position, e.LevelTarget};
    }
    for (const auto& i : level.Items) {
        if (i.Source.Name == name)
            return Goal{i.At.Segment, i.At.Position, i.Item.LevelTarget};
    }
    for (const auto& p : level.Princesses) {
        if (p.Source.Name == name)
            return Goal{p.At.Segment, p.At.Position, p.LevelTarget};
    }
    return std::nullopt;
}

class MovementLevelTest : public ::testing::TestWithParam<MovementCase> {};

TEST_P(MovementLevelTest, HasTheLayoutItExercises) {
    const auto& c = GetParam();
    const LevelDefinition level = LoadLevelFile(ShippedLevelDir() / c.file);
    EXPECT_EQ(level.LevelTarget, c.target);
    EXPECT_EQ(level.Segments[level.Hero.At.Segment].Source.Name, c.heroFloor);
    // A level without a target has no goal to find, so only its target and the hero's floor are
    // checked.
    if (c.goal.empty()) {
        return;
    }
    const auto goal = FindGoal(level, c.goal);
    // Has to stop the test here, because the checks below dereference the result.
    ASSERT_TRUE(goal) << c.goal;
    EXPECT_EQ(goal->carries, c.target);
    EXPECT_EQ(level.Segments[goal->segment].Source.Name, c.goalFloor);
    EXPECT_FLOAT_EQ(level.Hero.At.Position.y - goal->position.y, c.drop);
    EXPECT_GT(goal->position.x, level.Hero.At.Position.x) << "the hero only moves right";
}

// Test names may not contain a dot, so the extension is cut off: movement_run.tmj becomes
// movement_run.
INSTANTIATE_TEST_SUITE_P(Levels, MovementLevelTest, ::testing::ValuesIn(kMovementCases),
                         [](const auto& named) { return named.param.file.substr(0, named.param.file.find('.')); });

} // namespace
} // namespace brimvale::game
