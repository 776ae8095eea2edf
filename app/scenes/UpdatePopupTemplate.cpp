#include "game/online/remote/UpdatePopup.h"
#include "scenes/PopupTemplates.h"
#include "scenes/UiKit.h"

namespace brimvale::app {

using namespace engine;
using ui::Place;

// The update prompt in the look of the other popups: dimmer, cream panel, ribbon, close button;
// the description, a box that stops the prompt, and the update button.
Handle<game::Popup> BuildUpdatePopup(Object& parent)
{
    ui::PopupFrame frame = ui::MakePopupFrame(parent, "UpdatePopup", "New version", false);
    Handle<Object> panel = frame.panel;

    Handle<Text> description = ui::Label(*panel, "Description", "", ui::OnPanel(42), Place::TopCentre(170, {760, 520}));
    description->Style.Wrap = true;

    Handle<Object> box = ui::Element(*panel, "DontShowAgain", Place::TopLeft({90, 730}, {720, 110}));
    Handle<Object> check = ui::Element(*box, "CheckButton", Place::TopLeft({0, 5}, {100, 100}));
    check->AddComponent<Image>("ui/input_field.svg");
    Handle<Object> tick = ui::Element(*check, "TickIcon", Place::Centre({0, 0}, {80, 80}));
    tick->AddComponent<Image>("ui/switch_on.svg");
    // The tick shows while the prompt keeps coming (the stored flag is "don't show"), so the
    // caption asks for the prompt: a ticked box reads "yes, remind me".
    ui::Label(*box, "Caption", "Remind me of updates", ui::OnPanel(40), Place::TopLeft({130, 5}, {590, 100}))
        ->Style.Align = Alignment::MiddleLeft;

    Handle<game::UpdatePopup> popup = frame.root->AddComponent<game::UpdatePopup>(tick, description);
    Handle<game::ButtonCustom> checkButton = check->AddComponent<game::ButtonCustom>();
    checkButton->onClick = [popup] {
        if (popup) {
            popup->OnClickCheckButton();
        }
    };
    ui::Button(*panel, "UpdateButton", "ui/button_green.svg", "UPDATE", Place{{0.5f, 1}, {0.5f, 1}, {0, -70}, {600, 170}},
               [popup] {
                   if (popup) {
                       popup->OnClickUpdateButton();
                   }
               });
    ui::CloseButton(*panel, popup);
    return popup;
}

} // namespace brimvale::app
