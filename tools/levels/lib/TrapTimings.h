#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brimvale::game::level_tool {

// How long the hero keeps running after he meets a trap he runs through, in seconds: a Thorn
// trap holds him for its Attack animation, a Bow trap until the Attack animation's OnBullet
// event. Both come from the traps' skeleton files; a number that could not be read is missing,
// and the solver then treats a run through that trap as unknown.
struct TrapTimings {
    std::optional<float> Thorn;
    std::optional<float> Bow;
    std::vector<std::string> Problems; // why a number is missing, naming the file
};

// Reads skeletons/traps/Thorn.json and skeletons/traps/Bow.json under `assetRoot`.
TrapTimings LoadTrapTimings(const std::filesystem::path& assetRoot);

} // namespace brimvale::game::level_tool
