#pragma once

#include <cstdint>

namespace brimvale::game {

enum class HeroState : std::int32_t {
    Normal = 0,   // before his first check
    Wait = 1,     // at rest: the only state in which taps are taken
    Jump = 2,     // not used
    Run = 3,      // running right along a road or up a stair
    JumpUp = 4,   // jumping up through the floors above
    JumpDown = 5, // dropping through the floors below
};

} // namespace brimvale::game
