#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace brimvale::game::level_tool {

// The level files named on a command line: files as given, folders by their .tmj files in name
// order. A path that is neither adds a line to `problems`.
std::vector<std::filesystem::path> LevelFiles(const std::vector<std::string>& paths, std::vector<std::string>& problems);

} // namespace brimvale::game::level_tool
