#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "game/level/LevelMaps.h"
#include "game/level/format/LevelError.h"
#include "game/level/format/LevelFile.h"

namespace brimvale::game {
namespace {

using namespace level_testing;

bool TiledIsInstalled() { return std::system("command -v tiled > /dev/null 2>&1") == 0; }

// Designers edit the levels in Tiled 1.8, so what Tiled writes back must read as the same
// level. Tiled's command line saves without the project, which drops every "propertytype";
// the reader must not mind. Tiled's settings go to the scratch folder, not the user's.
TEST(TiledRoundTripTest, EveryShippedLevelReadsTheSameAfterTiledSavesIt) {
    if (!TiledIsInstalled()) {
        GTEST_SKIP() << "Tiled is not installed (Debian package tiled)";
    }
    const ScratchLevelFolder folder;
    const std::string env = "QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME='" + folder.Path().string() +
                            "' XDG_DATA_HOME='" + folder.Path().string() + "' XDG_RUNTIME_DIR='" +
                            folder.Path().string() + "' ";
    for (const auto& entry : std::filesystem::directory_iterator(ShippedLevelDir())) {
        if (entry.path().extension() != ".tmj") {
            continue;
        }
        const auto saved = folder.Path() / entry.path().filename();
        const std::string command =
            env + "tiled --export-map json '" + entry.path().string() + "' '" + saved.string() + "' > /dev/null 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        try {
            LevelDefinition original = LoadLevelFile(entry.path());
            original.File = saved.generic_string();
            EXPECT_EQ(LoadLevelFile(saved), original) << entry.path();
        } catch (const LevelError& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

} // namespace
} // namespace brimvale::game
