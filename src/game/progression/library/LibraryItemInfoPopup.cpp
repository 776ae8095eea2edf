/*
 * Fills the popup from the entry in Data::LibraryItemInfo before it shows; with no entry stored,
 * the preview and texts keep what they had.
 */
#include "game/progression/library/LibraryItemInfoPopup.h"

#include "game/shell/data/Data.h"

namespace brimvale::game {

void LibraryItemInfoPopup::BeforeShow()
{
    const auto& info = Data::LibraryItemInfo();
    if (!info) {
        return;
    }
    if (skeletons_) {
        // This popup uses the entry's second placement set; LibraryPopup uses the first.
        Preview.Show(*info, {info->Offset2, info->Scale2, {0, 0, 0}, info->IsFlipX2}, *skeletons_);
    }
    if (engine::Text* name = Name.Get()) {
        name->Content = info->Name;
    }
    if (engine::Text* level = LevelUnlock.Get()) {
        level->Content = "Unlock Lv " + std::to_string(info->LevelUnlock);
    }
}

} // namespace brimvale::game
