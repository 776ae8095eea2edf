#pragma once

#include <vector>

#include "game/shell/popups/PopupTemplate.h"

namespace brimvale::app {

// The look of each subsystem's popups, handed to its install function (the game's popup
// table orders them for drawing).
std::vector<game::PopupTemplate> ShellPopupTemplates();       // settings, coming soon, test
std::vector<game::PopupTemplate> ProgressionPopupTemplates(); // win, lose, gift, congratulation, shop
std::vector<game::PopupTemplate> OnlinePopupTemplates();      // the update prompt
std::vector<game::PopupTemplate> DailyRewardPopupTemplates(); // the daily reward calendar (DailyRewardPopupTemplate.cpp)

// The update prompt's builder (UpdatePopupTemplate.cpp).
engine::Handle<game::Popup> BuildUpdatePopup(engine::Object& parent);
// The shop's builder (ShopPopupTemplate.cpp).
engine::Handle<game::Popup> BuildShopPopup(engine::Object& parent);
// The end-of-level screens and the gift and congratulation they lead to (WinPopupTemplates.cpp).
engine::Handle<game::Popup> BuildWinPopup(engine::Object& parent);
engine::Handle<game::Popup> BuildLosePopup(engine::Object& parent);
engine::Handle<game::Popup> BuildGiftPopup(engine::Object& parent);
engine::Handle<game::Popup> BuildCongratPopup(engine::Object& parent);

} // namespace brimvale::app
