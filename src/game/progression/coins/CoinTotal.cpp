/*
 * Copies the stored coin total into a text on awake, on enable and on the total-changed event, and
 * opens the shop popup on a tap.
 */
#include "game/progression/coins/CoinTotal.h"

#include "game/progression/coins/ShopPopup.h"
#include "game/shell/data/Data.h"
#include "game/shell/events/EventController.h"
#include "game/shell/popups/PopupController.h"
#include "game/shell/ui/ButtonCustom.h"

namespace brimvale::game {

void CoinTotal::Awake()
{
    EventController::CoinTotalChanged().Subscribe(this, &CoinTotal::Refresh);
    Refresh();
    engine::Handle<ButtonCustom> button = GetObject().GetComponent<ButtonCustom>();
    if (!button) {
        button = GetObject().AddComponent<ButtonCustom>();
    }
    if (button) {
        // The lambda holds a handle, not a raw pointer, so a tap that comes after this component
        // is gone does nothing.
        button->onClick = [self = engine::HandleTo(this)] {
            if (self) {
                self->OnClick();
            }
        };
    }
}

void CoinTotal::OnEnable()
{
    Refresh();
}

void CoinTotal::Refresh()
{
    if (Text) {
        Text->Content = std::to_string(Data::CoinTotal());
    }
}

void CoinTotal::OnClick()
{
    if (PopupController* popups = PopupController::Instance()) {
        popups->Show<ShopPopup>();
    }
}

} // namespace brimvale::game
