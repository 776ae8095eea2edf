#pragma once

#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "game/shell/config/SkinConfig.h"
#include "game/shell/popups/Popup.h"

namespace brimvale::game {

// Takes a gift code and compares it on the device with the code of the hero's gift-code skin;
// no server is asked. The input turns what is typed into upper case, and the use button stays
// covered until the input holds exactly CodeLength characters.
class GiftcodePopup final : public Popup {
public:
    GiftcodePopup(engine::Handle<engine::InputField> input, engine::Handle<engine::Object> textWarning,
                  engine::Handle<engine::Object> useButtonDeactive)
        : Input(std::move(input)), TextWarning(std::move(textWarning)), UseButtonDeactive(std::move(useButtonDeactive))
    {
    }

    static constexpr std::size_t CodeLength = 11;

    engine::Handle<engine::InputField> Input;
    engine::Handle<engine::Object> TextWarning;
    engine::Handle<engine::Object> UseButtonDeactive;

    void OnChangeInput();
    void OnClickUseButton();
    void OnClickFacebookGroupButton();

protected:
    void AfterInstantiate() override;

private:
    std::optional<SkinData> skinGiftcode;
};

} // namespace brimvale::game
