#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace brimvale::game::level_tool {

// The level files named on a command line: files as given, folders by their .tmj files in name
// order. A path that is neither adds a line to `problems`.
std::vector<std::filesystem::path> LevelFiles(const std::vector<std::string>& paths, std::vector<std::string>& problems);

// The levels the game plays: the files that `assets`/config/game.json lists under "Levels", as
// paths in `assets`/levels. A config that cannot be read lists none and adds a line to `problems`.
std::vector<std::filesystem::path> ListedLevels(const std::filesystem::path& assets, std::vector<std::string>& problems);

// Whether `file` is one of `listed` (the same file, however the paths are spelt).
bool IsListed(const std::filesystem::path& file, const std::vector<std::filesystem::path>& listed);

} // namespace brimvale::game::level_tool
