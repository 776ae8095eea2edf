#pragma once

#include <vector>

#include "game/shell/popups/PopupTemplate.h"

namespace brimvale::app {

// The popups of the game in drawing order: a later one draws above an earlier one.
std::vector<game::PopupTemplate> PopupTemplates();

// The update prompt's builder (UpdatePopupTemplate.cpp).
engine::Handle<game::Popup> BuildUpdatePopup(engine::Object& parent);
// The shop's builder (ShopPopupTemplate.cpp).
engine::Handle<game::Popup> BuildShopPopup(engine::Object& parent);

} // namespace brimvale::app
