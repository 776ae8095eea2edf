#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/shell/config/SkinConfig.h"
#include "game/shell/popups/Popup.h"

namespace brimvale::game {

// Congratulates the player on a skin won in the seasonal event. The event screen shows it
// directly; it leaves by turning its object off, so its alpha and interactivity stay as the
// show left them.
class CongratPopup final : public Popup {
public:
    CongratPopup(engine::Handle<engine::Object> hero, engine::Handle<engine::Object> princess,
                 engine::Handle<engine::Text> totalCoinText, engine::Handle<engine::Text> nameSkin,
                 engine::Handle<engine::Object> groupCoin)
        : Hero(std::move(hero)), Princess(std::move(princess)), TotalCoinText(std::move(totalCoinText)),
          NameSkin(std::move(nameSkin)), GroupCoin(std::move(groupCoin))
    {
    }

    // Previews: their skeletons (on them or under them), when they have one, are dressed in the
    // skin. Which one shows is the skin's character: the hero's when his collection holds it.
    engine::Handle<engine::Object> Hero;
    engine::Handle<engine::Object> Princess;
    engine::Handle<engine::Text> TotalCoinText;
    engine::Handle<engine::Text> NameSkin; // the caption the caller gives
    engine::Handle<engine::Object> GroupCoin;

    // `caption` names the kind of skin ("Hero Skin", "Princess skin") and is written under the preview.
    void Show(const SkinData& skin, std::int32_t gold, const std::string& caption);
    void Hide();

    void onClickUse();
    void onClickClose();

    const std::optional<SkinData>& Skin() const { return skinData_; }

private:
    static bool IsHeroSkin(const SkinData& skin);

    std::optional<SkinData> skinData_;
};

} // namespace brimvale::game
