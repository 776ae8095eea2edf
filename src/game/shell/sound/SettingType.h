#pragma once

#include <cstdint>

namespace brimvale::game {

// The three switches of the settings popup.
enum class SettingType : std::int32_t {
    Vibration = 0,
    Music = 1,
    Sound = 2,
};

} // namespace brimvale::game
