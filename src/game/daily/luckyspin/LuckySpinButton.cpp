/*
 * Shows the wheel's button while the seasonal event runs and opens the wheel's popup on a tap.
 */
#include "game/daily/luckyspin/LuckySpinButton.h"

#include "engine/core/Object.h"
#include "game/daily/luckyspin/LuckySpinPopup.h"
#include "game/shell/SeasonalEvent.h"
#include "game/shell/analytics/AnalyticController.h"
#include "game/shell/events/EventController.h"
#include "game/shell/popups/PopupController.h"

namespace brimvale::game {

void LuckySpinButton::Start()
{
    // Checked once, at the start, so an event that ends later leaves the button as it is.
    GetObject().SetActive(SeasonalEvent::IsRunning());
    // The badges look at the wheel's spins again.
    EventController::LuckySpinChanged().Raise();
}

void LuckySpinButton::OnClick()
{
    AnalyticController::LogEvent("CLICK_LUCKY_SPIN");
    if (auto* popups = PopupController::Instance()) {
        popups->Show<LuckySpinPopup>();
    }
}

} // namespace brimvale::game
