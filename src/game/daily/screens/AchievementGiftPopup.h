#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/shell/config/AchievementConfig.h"
#include "game/shell/config/SkinConfig.h"
#include "game/shell/popups/Popup.h"

namespace brimvale::game {

// Offers the hero skin of the achievement milestone just reached (its index handed over in
// Data::IndexSkinAchievement): the hero wears it on the panel, and the claim gives it, worn.
class AchievementGiftPopup final : public Popup {
public:
    AchievementGiftPopup(engine::Handle<engine::Object> hero, engine::Handle<engine::Text> skinName)
        : Hero(std::move(hero)), SkinName(std::move(skinName))
    {
    }

    engine::Handle<engine::Object> Hero;
    engine::Handle<engine::Text> SkinName;

    void OnClickClaimButton();

    const std::optional<SkinData>& Skin() const { return skinData_; }
    std::int32_t IndexSkin() const { return indexSkin_; }

protected:
    void BeforeShow() override;

private:
    std::optional<SkinData> skinData_;
    std::int32_t indexSkin_ = 0;
    std::optional<AchievementTargetData> achievementTargetData_;
};

} // namespace brimvale::game
