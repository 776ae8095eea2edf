#include "game/daily/luckyspin/LuckySpinPumpkinTotal.h"

#include <string>

#include "game/shell/Services.h"
#include "game/shell/popups/PopupController.h"

namespace brimvale::game {

class HLWPopup;

void LuckySpinPumpkinTotal::Awake()
{
    Services().Events.PumpkinTotalTextChanged.Subscribe(this, &LuckySpinPumpkinTotal::Refresh);
    Refresh();
}

void LuckySpinPumpkinTotal::Refresh()
{
    // The count is the event's; before the event is installed there is none to show.
    const auto& shown = Services().Hooks.EventCountShown;
    if (engine::Text* text = Text.Get(); text != nullptr && shown) {
        text->Content = std::to_string(shown());
    }
}

void LuckySpinPumpkinTotal::OnClick()
{
    if (PopupController* popups = PopupController::Instance()) {
        popups->Show<HLWPopup>();
    }
}

} // namespace brimvale::game
