#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "game/shell/ui/ButtonCustom.h"

namespace brimvale::game {

// Put on a button that starts a rewarded video: while no video is ready the button refuses
// taps and a spinner turns over it.
class ButtonAd final : public engine::Component {
public:
    ButtonAd(engine::Handle<game::ButtonCustom> button, engine::Handle<engine::Object> loadingImage)
        : CustomButton(std::move(button)), LoadingImage(std::move(loadingImage))
    {
    }

    engine::Handle<game::ButtonCustom> CustomButton;
    engine::Handle<engine::Object> LoadingImage;

    void HideLoading();
    void ShowLoading();

protected:
    void Start() override;
};

} // namespace brimvale::game
