#pragma once

#include <filesystem>

namespace brimvale::game {

struct ConfigAssets;

// What the game relies on beyond the shape of each file: the defaults that a new player
// starts from exist, persistent ids do not collide, and lists that pair up across files
// are long enough. Throws ConfigError naming the file and the field at fault.
void CheckConfigAssets(const ConfigAssets& assets, const std::filesystem::path& configDir);

} // namespace brimvale::game
