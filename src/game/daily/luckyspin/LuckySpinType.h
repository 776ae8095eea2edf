#pragma once

#include <cstdint>

namespace brimvale::game {

// What a slot of the wheel pays: coins, or the seasonal currency (a skin slot pays currency too,
// though its label promises a skin).
enum class LuckySpinType : std::int32_t { Coin = 0, Candy = 1, Skin = 2 };

} // namespace brimvale::game
