#pragma once

#include <cstdint>

namespace brimvale::game {

// Coin sums are taken in 32 bits all over the game (total + prize). The configuration holds every
// prize and price to MaxPrize and the wallet never holds more than MaxCoinTotal, so that the
// largest sum the game forms (the wallet plus a prize five times over) stays far from overflow.
inline constexpr std::int32_t MaxPrize = 1'000'000;
inline constexpr std::int32_t MaxCoinTotal = 1'000'000'000;

} // namespace brimvale::game
