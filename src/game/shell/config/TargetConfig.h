#pragma once

#include <string>
#include <vector>

#include "game/shell/config/LevelTarget.h"

namespace brimvale::game {

// What the goal banner shows for one kind of level target.
struct TargetData {
    game::LevelTarget LevelTarget = game::LevelTarget::None;
    std::string Sprite; // the goal's icon
    std::string Text;   // the goal's wording, shown after the level number
};

struct TargetConfig {
    std::vector<TargetData> TargetDatas;
};

} // namespace brimvale::game
