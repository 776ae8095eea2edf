#pragma once

#include <memory>
#include <vector>

#include "engine/skeleton/SkeletonDataCache.h"

#include "game/shell/popups/PopupTemplate.h"

namespace brimvale::app {

// The popups of the game in drawing order: a later one draws above an earlier one. The previews
// of characters read their skeletons through `skeletons`.
std::vector<game::PopupTemplate> PopupTemplates(std::shared_ptr<engine::SkeletonDataCache> skeletons);

// The update prompt's builder (UpdatePopupTemplate.cpp).
engine::Handle<game::Popup> BuildUpdatePopup(engine::Object& parent);
// The shop's builder (ShopPopupTemplate.cpp).
engine::Handle<game::Popup> BuildShopPopup(engine::Object& parent);
// The end-of-level screens and the gift and congratulation they lead to (WinPopupTemplates.cpp).
engine::Handle<game::Popup> BuildWinPopup(engine::Object& parent);
engine::Handle<game::Popup> BuildLosePopup(engine::Object& parent);
engine::Handle<game::Popup> BuildGiftPopup(engine::Object& parent, engine::SkeletonDataCache& skeletons);
engine::Handle<game::Popup> BuildCongratPopup(engine::Object& parent, engine::SkeletonDataCache& skeletons);

} // namespace brimvale::app
