#pragma once

#include <memory>
#include <vector>

#include "engine/skeleton/SkeletonDataCache.h"

#include "game/shell/popups/PopupTemplate.h"

namespace brimvale::app {

// The look of each subsystem's popups, handed to its install function (the game's popup
// table orders them for drawing).
std::vector<game::PopupTemplate> ShellPopupTemplates();       // settings, coming soon, test
std::vector<game::PopupTemplate> ProgressionPopupTemplates( // win, lose, gift, congratulation, shop, castles, library
    std::shared_ptr<engine::SkeletonDataCache> skeletons); // the gift and congratulation's characters, the library's figures
std::vector<game::PopupTemplate> OnlinePopupTemplates();      // update prompt, login, leaderboard (OnlinePopupTemplates.cpp)
std::vector<game::PopupTemplate> DailyPopupTemplates( // the daily reward calendar, the lucky spin, the quest screen
    std::shared_ptr<engine::SkeletonDataCache> skeletons); // the wheel's figure, the hero of the milestone gift
std::vector<game::PopupTemplate> DailyRewardPopupTemplates(); // the daily reward calendar (DailyRewardPopupTemplate.cpp)
// The event screen (its prize rows show each skin's figure) and its top-100 gift (EventPopupTemplates.cpp).
std::vector<game::PopupTemplate> EventPopupTemplates(std::shared_ptr<engine::SkeletonDataCache> skeletons);
std::vector<game::PopupTemplate> LuckySpinPopupTemplates( // the lucky spin's wheel (LuckySpinPopupTemplate.cpp)
    std::shared_ptr<engine::SkeletonDataCache> skeletons);
// The quest screen, its two tabs and the milestone gift (QuestPopupTemplates.cpp).
std::vector<game::PopupTemplate> QuestPopupTemplates(std::shared_ptr<engine::SkeletonDataCache> skeletons);
// The hero's and the princess's skin screens (SkinPopupTemplates.cpp).
std::vector<game::PopupTemplate> SkinPopupTemplates(std::shared_ptr<engine::SkeletonDataCache> skeletons);
// The gift code and its reward, the social group, the rating prompt (SocialPopupTemplates.cpp).
std::vector<game::PopupTemplate> SocialPopupTemplates(std::shared_ptr<engine::SkeletonDataCache> skeletons);

// The update prompt's builder (UpdatePopupTemplate.cpp).
engine::Handle<game::Popup> BuildUpdatePopup(engine::Object& parent);
// The world, build and world selection screens (CastlePopupTemplates.cpp).
std::vector<game::PopupTemplate> CastlePopupTemplates();
// The shop's builder (ShopPopupTemplate.cpp).
engine::Handle<game::Popup> BuildShopPopup(engine::Object& parent);
// The end-of-level screens and the gift and congratulation they lead to (WinPopupTemplates.cpp).
engine::Handle<game::Popup> BuildWinPopup(engine::Object& parent);
engine::Handle<game::Popup> BuildLosePopup(engine::Object& parent);
engine::Handle<game::Popup> BuildGiftPopup(engine::Object& parent, engine::SkeletonDataCache& skeletons);
engine::Handle<game::Popup> BuildCongratPopup(engine::Object& parent, engine::SkeletonDataCache& skeletons);
// The enemy library and its locked entry's popup (LibraryPopupTemplates.cpp).
std::vector<game::PopupTemplate> LibraryPopupTemplates(std::shared_ptr<engine::SkeletonDataCache> skeletons);

} // namespace brimvale::app
