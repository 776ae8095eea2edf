#pragma once

#include <cstdint>
#include <string>

#include "lib/LevelModel.h"

namespace brimvale::game::level_tool {

// Where the level stands between two taps, while the hero waits: everything a later tap's
// outcome depends on.
struct PlayState {
    // The hero's x is known exactly while he has only run along roads from his start (whole
    // physics steps from a known point); after a stair, a jump landing or a trap's run-through
    // it is known to within a step or two, and XLow < XHigh.
    float XLow = 0;
    float XHigh = 0;
    float Y = 0;
    int Floor = 0;    // the segment under his feet
    int Elements = 0; // the segment he touched last (the one his jumps start from); -1: unknown
    std::int32_t Power = 0;
    float Range = 0;
    std::uint64_t Present = 0; // things that still have a body: alive enemies, unused items
    std::uint64_t Solid = 0;   // segments whose colliders are on

    bool operator==(const PlayState&) const = default;
};

struct PlayStateHash {
    std::size_t operator()(const PlayState& state) const;
};

enum class Outcome {
    Ignored, // the game does not take the tap (its target is not to the hero's right)
    Waits,   // the hero resolves something and waits again
    Won,
    Lost,
    Unsafe, // what happens depends on physics the model does not reproduce exactly
};

struct TapResult {
    Outcome Result = Outcome::Ignored;
    PlayState Next;
    int Met = -1;       // the thing resolved, if any
    std::string Reason; // for Unsafe: what could not be foreseen
};

// The level right after it starts: the hero's first check (a None level, or a KillAll level
// without enemies, is won at once). Unsafe when the hero starts overlapping something.
TapResult StartLevel(const LevelModel& level);

// What a tap on Things()[thing] does from `state`.
TapResult Tap(const LevelModel& level, const PlayState& state, int thing);

} // namespace brimvale::game::level_tool
