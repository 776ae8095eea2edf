// The designer's loop: `--level FILE --watch` rebuilds the level each time its file is saved,
// logs the level tool's verdict, and keeps the last good level when a save cannot be read.
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "WinLoopSteps.h"

namespace brimvale::testing::level_watch_test {

using namespace brimvale::testing::winloop;
using nlohmann::json;

namespace {

const std::filesystem::path Fixtures = BRIMVALE_SOURCE_DIR "/tests/tools/data/";

int WolfPower(const json& state)
{
    for (const json& enemy : state.at("level").at("enemies")) {
        if (enemy.at("type") == "Wolf") {
            return enemy.at("power").get<int>();
        }
    }
    return -1;
}

std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

void Write(const std::filesystem::path& file, const std::string& text)
{
    std::ofstream(file, std::ios::trunc) << text;
}

std::string Read(const std::filesystem::path& file)
{
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

TEST(LevelWatch, ASavedLevelIsRebuiltAndJudgedAndABrokenSaveKeepsTheLastGoodOne)
{
    TempDir data;
    TempDir drafts;
    const std::filesystem::path level = drafts.Path() / "draft.tmj";
    std::filesystem::copy_file(Fixtures / "solver/stranded_mended.tmj", level);
    DriverProcess game(data.Path(), {"--level", level.string(), "--watch"});
    ASSERT_TRUE(game.Send({{"cmd", "load"}, {"scene", "GameScene"}})["ok"]);
    Step(game, 0.5);
    EXPECT_EQ(WolfPower(State(game)), 1) << game.Log();
    EXPECT_NE(game.Log().find("level watch: draft.tmj: winnable [4 5 6], 2 winning orders; order trap [5] (2 in all); "
                              "greedy lost [5]; nearest lost [5]"),
              std::string::npos)
        << game.Log();

    // Saved as Tiled may save: a new file renamed over the old one.
    Write(drafts.Path() / "draft.tmj.new", Read(Fixtures / "judge/greedy_wins.tmj"));
    std::filesystem::rename(drafts.Path() / "draft.tmj.new", level);
    Step(game, 0.5);
    EXPECT_EQ(WolfPower(State(game)), 2);
    EXPECT_EQ(State(game)["hero"]["state"], "Wait");
    EXPECT_EQ(Count(game.Log(), "level watch: rebuilt draft.tmj"), 1u) << game.Log();
    EXPECT_NE(game.Log().find("greedy won [4 5 6]; nearest lost [5]"), std::string::npos) << game.Log();

    // A save the reader refuses, written in place: named in the log, and the level stays.
    Write(level, "{\"type\": \"map\"");
    Step(game, 0.5);
    EXPECT_NE(game.Log().find("level watch: draft.tmj cannot be read, the last good level stays: "), std::string::npos)
        << game.Log();
    EXPECT_EQ(Count(game.Log(), "level watch: rebuilt draft.tmj"), 1u);
    EXPECT_EQ(WolfPower(State(game)), 2);

    // Mended in place, it is rebuilt again.
    Write(level, Read(Fixtures / "solver/stranded_mended.tmj"));
    Step(game, 0.5);
    EXPECT_EQ(Count(game.Log(), "level watch: rebuilt draft.tmj"), 2u) << game.Log();
    EXPECT_EQ(WolfPower(State(game)), 1);
    EXPECT_EQ(game.Quit(), 0);
}

} // namespace brimvale::testing::level_watch_test
