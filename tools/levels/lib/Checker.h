#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "lib/LevelModel.h"
#include "lib/TrapTimings.h"

namespace brimvale::game::level_tool {

// One level file checked: read with the game's own reader (whose refusals are the first
// problems), then held to the authoring rules the reader does not know but play depends on.
// Every line names the file, the object or map, and the rule, as the reader's lines do.
struct CheckedLevel {
    std::string File;
    std::optional<LevelModel> Model; // when the reader accepted the file
    std::vector<std::string> Problems;
};

CheckedLevel ReadLevel(const std::filesystem::path& file, const TrapTimings& timings, const RunSpeeds& speeds);

// The authoring rules alone, for a level the reader accepted.
std::vector<std::string> CheckAuthoringRules(const LevelModel& level);

} // namespace brimvale::game::level_tool
