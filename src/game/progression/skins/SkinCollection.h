#pragma once

#include <optional>
#include <vector>

#include "game/shell/config/SkinConfig.h"

namespace brimvale::game {

// The derived views of a skin collection and the unlocked state of its skins. Every view is
// computed afresh in the collection's order, comparing names exactly; the lists are the
// caller's. A skin's unlocked flag is the stored integer under its Id, nothing added.
struct SkinCollection {
    SkinCollection() = delete;

    static bool IsUnlocked(const SkinData& skin);
    // Nothing in the game locks a skin again; unlocking is the only write.
    static void Unlock(const SkinData& skin);

    static std::optional<SkinData> SkinDefault(const SkinConfig& config);
    static std::vector<SkinData> SkinsDailyReward(const SkinConfig& config);
    static std::vector<SkinData> SkinsCoin(const SkinConfig& config);
    static std::vector<SkinData> SkinAchievements(const SkinConfig& config);
    static std::optional<SkinData> SkinGiftcode(const SkinConfig& config);
    static std::vector<SkinData> SkinsIsUnlocked(const SkinConfig& config);
    // A locked coin skin the player can afford right now.
    static bool HasNoti(const SkinConfig& config);

    // Marks the default skin owned; run for both collections on every start.
    static void Reset(const SkinConfig& config);
};

} // namespace brimvale::game
