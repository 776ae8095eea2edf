/*
 * Takes a typed gift code and opens the reward popup when it matches the gift-code skin.
 * AfterInstantiate fetches that skin once and routes input changes to OnChangeInput, which
 * rewrites the text in upper case and covers the use button until the length fits. The use button
 * then compares the whole code.
 */
#include "game/online/giftcode/GiftcodePopup.h"

#include <algorithm>
#include <cctype>

#include "game/online/giftcode/GiftcodeGiftPopup.h"
#include "game/progression/skins/SkinCollection.h"
#include "game/shell/ConfigController.h"
#include "game/shell/popups/PopupController.h"

namespace brimvale::game {

// The name alone is enough for the Show call below; the class is not defined here.
class FacebookPopup;

void GiftcodePopup::AfterInstantiate()
{
    skinGiftcode = SkinCollection::SkinGiftcode(ConfigController::Hero());
    if (engine::InputField* input = Input.Get()) {
        // The callback lives in the input field, so it holds a handle and not a bare pointer to
        // the popup.
        engine::Handle<GiftcodePopup> self = engine::HandleTo(this);
        input->OnValueChanged = [self](const std::string&) {
            if (GiftcodePopup* popup = self.Get()) {
                popup->OnChangeInput();
            }
        };
    }
    // Sets the button's cover for the initial text, before anything is typed.
    OnChangeInput();
}

void GiftcodePopup::OnChangeInput()
{
    engine::InputField* input = Input.Get();
    if (input == nullptr) {
        return;
    }
    // Codes are authored in upper case; only ASCII letters have a case in them.
    std::string upper = input->Value;
    // The unsigned char parameter matters: toupper is undefined for negative values, which bytes
    // beyond ASCII can have as plain char.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    input->Value = std::move(upper);
    if (engine::Object* cover = UseButtonDeactive.Get()) {
        // The cover shows for a code that is too long as well as one too short.
        cover->SetActive(engine::InputField::CountCharacters(input->Value) != CodeLength);
    }
}

void GiftcodePopup::OnClickUseButton()
{
    const engine::InputField* input = Input.Get();
    if (input == nullptr) {
        return;
    }
    // The comparison is exact and relies on the upper-casing done on input. With no gift-code skin
    // each code is refused, and the popup stays open.
    if (!skinGiftcode || input->Value != skinGiftcode->Giftcode) {
        if (engine::Object* warning = TextWarning.Get()) {
            warning->SetActive(true);
        }
        return;
    }
    if (PopupController* popups = PopupController::Instance()) {
        popups->Show<GiftcodeGiftPopup>();
    }
    Hide();
}

void GiftcodePopup::OnClickFacebookGroupButton()
{
    if (PopupController* popups = PopupController::Instance()) {
        popups->Show<FacebookPopup>();
    }
    Hide();
}

} // namespace brimvale::game
