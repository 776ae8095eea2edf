/*
 * Checks that the player's data outlives a killed process, that an unreadable store is kept under
 * another name, and that a bad configuration value stops the game with a useful log. Each test
 * prepares a directory, starts the game on it and judges by answers, files or log text.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace brimvale::testing::durability_test {

using nlohmann::json;

TEST(Durability, WritesThatReturnedSurviveAKill)
{
    TempDir dir;
    {
        DriverProcess game(dir.Path());
        // Each answer is awaited before the next write, so every one of these writes has returned
        // by the time of the kill. The values run from 0 to 343 and differ by key, so mixed-up
        // keys would show.
        for (int i = 0; i < 50; ++i) {
            ASSERT_TRUE(game.Send({{"cmd", "set"}, {"key", "KEY" + std::to_string(i)}, {"int", i * 7}})["ok"]);
        }
        ASSERT_TRUE(game.Send({{"cmd", "set"}, {"key", "NAME"}, {"string", "Ser Brim|GB"}})["ok"]);
        // Kill and not Quit, so that no orderly shutdown gets a chance to save anything late.
        game.Kill();
    }
    DriverProcess again(dir.Path());
    for (int i = 0; i < 50; ++i) {
        const json answer = again.Send({{"cmd", "get"}, {"key", "KEY" + std::to_string(i)}, {"type", "int"}});
        ASSERT_EQ(answer["value"], i * 7) << i;
    }
    EXPECT_EQ(again.Send({{"cmd", "get"}, {"key", "NAME"}, {"type", "string"}})["value"], "Ser Brim|GB");
}

TEST(Durability, CorruptStoreIsMovedAsideAndTheGameStartsFresh)
{
    TempDir dir;
    const std::string garbage = "this was never a database, but the player may want it back";
    // The unnamed stream is closed at the end of this statement, so the bytes are in the file
    // before the game opens it.
    std::ofstream(dir.Path() / "player.db") << garbage;

    DriverProcess game(dir.Path());
    const json state = game.Send({{"cmd", "state"}});
    ASSERT_TRUE(state["ok"]) << game.Log();
    EXPECT_EQ(state["levelIndex"], 0);
    ASSERT_TRUE(game.Send({{"cmd", "set"}, {"key", "COIN_TOTAL"}, {"int", 10}})["ok"]);

    int asideFiles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("player.db.corrupt-", 0) == 0) {
            ++asideFiles;
            std::ifstream in(entry.path());
            // The extra parentheses around the first argument keep this from being parsed as a
            // function declaration.
            std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(kept, garbage);
            EXPECT_NE(game.Log().find(name), std::string::npos) << game.Log();
        }
    }
    // Also guards the checks in the loop, which would pass unseen if no file had matched the
    // prefix.
    EXPECT_EQ(asideFiles, 1);
}

TEST(Durability, BrokenConfigurationStopsStartUpNamingFileAndField)
{
    TempDir dir;
    const std::filesystem::path assets = dir.Path() / "assets";
    std::filesystem::copy(BRIMVALE_SOURCE_DIR "/assets", assets, std::filesystem::copy_options::recursive);
    std::ofstream(assets / "config" / "game.json") << R"({"DurationPopup": "slow"})";

    DriverProcess game(dir.Path(), {"--assets", assets.string()});
    // The constructor returns even though start-up fails; the failure first reaches the test when
    // a command gets no answer.
    EXPECT_THROW(game.Send({{"cmd", "state"}}), std::runtime_error);
    const std::string log = game.Log();
    EXPECT_NE(log.find("game.json"), std::string::npos) << log;
    EXPECT_NE(log.find("DurationPopup"), std::string::npos) << log;
}

} // namespace brimvale::testing::durability_test
