#pragma once

#include <filesystem>

namespace brimvale::game::level_tool {

// How fast the hero runs, in world units per second: along a road and up a stair. The game
// takes them from its configuration (GameConfig SpeedRun and SpeedRunUp), and so does the
// model, so a change of tuning moves the stops and run-throughs the tool predicts with it.
struct RunSpeeds {
    float Road = 0;
    float Stair = 0;
};

// Reads them from `assetRoot`/config with the game's own configuration reader; a configuration
// the game would refuse is refused here too (ConfigError naming the file and field).
RunSpeeds LoadRunSpeeds(const std::filesystem::path& assetRoot);

} // namespace brimvale::game::level_tool
