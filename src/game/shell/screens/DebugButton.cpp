/*
 * Switches its own object off in Awake unless the config's EnableTest is set, and asks the popup
 * controller, if there is one, for the debug popup.
 */
#include "game/shell/screens/DebugButton.h"

#include "engine/core/Object.h"
#include "game/shell/ConfigController.h"
#include "game/shell/popups/PopupController.h"
#include "game/shell/screens/DebugPopup.h"

namespace brimvale::game {

void DebugButton::Awake()
{
    GetObject().SetActive(ConfigController::Game().EnableTest);
}

void DebugButton::ShowDebugPopup()
{
    if (auto* popups = PopupController::Instance()) {
        popups->Show<DebugPopup>();
    }
}

} // namespace brimvale::game
