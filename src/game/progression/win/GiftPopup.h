#pragma once

#include "engine/core/Object.h"
#include "game/shell/popups/Popup.h"

namespace brimvale::game {

// Offers the skin the progress gift drew (Data::SkinGift) for a rewarded video. Closing it
// any other way forfeits the gift: the bar has already started again from 0.
class GiftPopup final : public Popup {
public:
    explicit GiftPopup(engine::Handle<engine::Object> hero = {}) : Hero(std::move(hero)) {}

    // The hero's preview: its skeleton (on it or under it), when it has one, is dressed in the
    // offered skin.
    engine::Handle<engine::Object> Hero;

    void OnClickClaim();

protected:
    void BeforeShow() override;
};

} // namespace brimvale::game
