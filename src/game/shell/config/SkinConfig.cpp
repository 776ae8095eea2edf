/*
 * Finds the default skin by a linear scan and returns its name as a copy, independent of the
 * collection's lifetime.
 */
#include "game/shell/config/SkinConfig.h"

namespace brimvale::game {

std::optional<std::string> SkinConfig::DefaultSkinName() const {
    for (const SkinData& skin : SkinDatas) {
        if (skin.SkinName == SkinNameDefault) {
            return skin.SkinName;
        }
    }
    return std::nullopt;
}

} // namespace brimvale::game
