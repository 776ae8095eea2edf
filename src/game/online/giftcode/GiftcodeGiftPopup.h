#pragma once

#include <optional>

#include "engine/core/Object.h"
#include "game/shell/config/SkinConfig.h"
#include "game/shell/popups/Popup.h"

namespace brimvale::game {

// The gift code's reward: the hero wearing the gift-code skin; the claim unlocks it and puts it
// on. The code may be used again: each claim repeats the same steps.
class GiftcodeGiftPopup final : public Popup {
public:
    explicit GiftcodeGiftPopup(engine::Handle<engine::Object> hero) : Hero(std::move(hero)) {}

    engine::Handle<engine::Object> Hero; // the preview box; its skeleton is under it

    void OnClickClaimButton();

protected:
    void BeforeShow() override;

private:
    std::optional<SkinData> skinData;
};

} // namespace brimvale::game
