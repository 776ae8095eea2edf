#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/shell/config/SkinType.h"

namespace brimvale::game {

// One skin of a character. Every field is authored; those of other routes are left at
// their neutral value (an empty code, a count of 0).
struct SkinData {
    std::string SkinName; // skin in the character's skeleton data; also the stored current skin
    std::string Id;       // persistent key of the unlocked flag, used unchanged
    std::string Name;     // display name
    game::SkinType SkinType = game::SkinType::Coin;
    std::int32_t Coin = 0;         // price
    std::string Giftcode;          // code that unlocks a Giftcode skin
    std::int32_t PumpkinCount = 0; // event currency needed; -1 marks the top-100 prize
    std::int32_t DayDaily = 0;     // last day on which a Daily skin is sent to the daily reward
};

// The skin collection of one character (the hero's and the princess's are two instances).
struct SkinConfig {
    std::string SkeletonDataAsset;    // the character's skeleton file
    std::vector<SkinData> SkinDatas;  // display order, and the order prizes are drawn in
    std::string SkinNameDefault;      // the skin every player owns from the start

    // The skin name of the default skin: the first skin whose SkinName is SkinNameDefault.
    // None when the collection holds no such skin (the loader refuses such a file).
    std::optional<std::string> DefaultSkinName() const;
};

} // namespace brimvale::game
