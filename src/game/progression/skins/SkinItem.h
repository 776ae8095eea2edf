#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/shell/config/SkinConfig.h"

namespace brimvale::game {

class SkinPopup;

// One tile of a skin screen: the skin on a small preview and, while it is locked, the one
// button of its route. Which marks show is worked out afresh at every redraw.
class SkinItem final : public engine::Component {
public:
    struct Parts {
        engine::Handle<engine::Object> SkeletonGraphic; // the preview box; its skeleton is under it
        engine::Handle<engine::Object> ButtonBuy;
        engine::Handle<engine::Object> ButtonDisableBuy;
        engine::Handle<engine::Object> ButtonAds;
        engine::Handle<engine::Object> ButtonDailyReward;
        engine::Handle<engine::Object> ButtonFacebook;
        engine::Handle<engine::Object> ButtonAchievement;
        engine::Handle<engine::Object> ButtonGiftcode;
        engine::Handle<engine::Object> ButtonHalloween;
        engine::Handle<engine::Text> Cost;
        engine::Handle<engine::Text> CostDisable;
        engine::Handle<engine::Object> DockActive;
        engine::Handle<engine::Object> UsedLabel;
    };

    explicit SkinItem(Parts parts) : parts_(std::move(parts)) {}

    const Parts& References() const { return parts_; }
    const SkinData& Skin() const { return skinData; }

    void Init(const SkinData& skin, engine::Handle<SkinPopup> popup);
    void Reset();

    void OnClick();
    void OnClickButtonBuy();
    void OnClickButtonAds();
    void OnClickButtonDailyReward();
    void OnClickButtonAchievement();
    void OnClickButtonGiftcode();
    void OnClickButtonHalloween();
    void OnClickFacebookButton();

    void SetActiveDock(bool active);
    void SetActiveUsedLabel(bool active);

private:
    // The unlock that every route on the tile ends in.
    void Done();
    bool IsCurrent() const;

    Parts parts_;
    SkinData skinData;
    engine::Handle<SkinPopup> skinPopup;
};

} // namespace brimvale::game
