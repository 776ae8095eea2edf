#pragma once

#include <string>
#include <vector>

#include "game/shell/config/SoundType.h"

namespace brimvale::game {

// The field names its type, as the editor shows it; the type is qualified so the member
// does not hide it inside the record.
struct SoundData {
    game::SoundType SoundType = game::SoundType::BackgroundInGame;
    std::string Clip; // synthesiser recipe name; empty plays nothing
};

struct SoundConfig {
    std::vector<SoundData> SoundDatas;
};

} // namespace brimvale::game
