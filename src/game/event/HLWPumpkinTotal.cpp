/*
 * Keeps the counter's text in step with the level's count through the change event, and opens the
 * event screen on a tap.
 */
#include "game/event/HLWPumpkinTotal.h"

#include <string>

#include "game/event/HLWData.h"
#include "game/event/HLWEvent.h"
#include "game/event/HLWPopup.h"
#include "game/shell/popups/PopupController.h"

namespace brimvale::game {

void HLWPumpkinTotal::OnSingletonAwake()
{
    HLWEvent::PumpkinTotalTextChanged().Subscribe(this, &HLWPumpkinTotal::Refresh);
    // Shows the count as it stands now, without waiting for a change.
    Refresh();
}

void HLWPumpkinTotal::Refresh()
{
    if (Text) {
        Text->Content = std::to_string(HLWData::PumpkinTotalText());
    }
}

void HLWPumpkinTotal::OnClick()
{
    if (PopupController* popups = PopupController::Instance()) {
        popups->Show<HLWPopup>();
    }
}

} // namespace brimvale::game
