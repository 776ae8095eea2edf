#pragma once

#include <filesystem>

#include "game/shell/config/ConfigAssets.h"

namespace brimvale::game {

// The numbers of the configuration that play computes with, held to the ranges it can use: a
// speed of 0 would leave the hero standing, a popup lasting 1e30 seconds would never close, a
// prize of a billion would overflow the wallet. Throws ConfigError naming the file and field.
void CheckConfigBounds(const ConfigAssets& assets, const std::filesystem::path& configDir);

} // namespace brimvale::game
