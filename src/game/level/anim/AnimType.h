#pragma once

#include <cstdint>

namespace brimvale::game {

// What level play asks a character to do; each bridge maps it to its own animation names.
enum class AnimType : std::int32_t {
    Idle = 0,
    Run = 1,
    RunUp = 2,
    Attack = 3,
    Open = 4,
    Die = 5,
    Win = 6,
    Jump = 7,
    Pick = 8,
    Hurt = 9,
    Push = 10,
    HugHead = 11,
    PickClaws = 12,
    WinLoop = 13,
};

} // namespace brimvale::game
