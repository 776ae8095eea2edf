/*
 * Builds one list item per book entry, then in BeforeShow refills the items and selects the first
 * entry. An item and its entry share an index, and that index is what LibraryItem hands back to
 * Reset on a tap. Reset restyles the items and then fills the preview, name and description from
 * the chosen entry.
 */
#include "game/progression/library/LibraryPopup.h"

#include "game/progression/library/LibraryBook.h"
#include "game/shell/Util.h"

namespace brimvale::game {

void LibraryPopup::AfterInstantiate()
{
    engine::Object* content = Content.Get();
    LibraryBook* book = LibraryBook::Instance();
    if (content == nullptr || book == nullptr) {
        return;
    }
    // Emptied first, so that building again does not leave a second set of items under the
    // content.
    Util::Clear(*content);
    libraryItems_.clear();
    for (std::size_t i = 0; i < book->LibraryDatas().size(); ++i) {
        if (LibraryItemTemplate) {
            libraryItems_.push_back(LibraryItemTemplate(*content, "LibraryItem" + std::to_string(i)));
        }
    }
    if (LibraryItemComingSoon) {
        LibraryItemComingSoon(*content);
    }
}

void LibraryPopup::BeforeShow()
{
    LibraryBook* book = LibraryBook::Instance();
    if (book == nullptr) {
        return;
    }
    const auto& datas = book->LibraryDatas();
    // Bounded by both sizes, as the book can be reset after the items were built: with 12 items
    // and 10 entries, items 10 and 11 get no new data.
    for (std::size_t i = 0; i < libraryItems_.size() && i < datas.size(); ++i) {
        if (LibraryItem* item = libraryItems_[i].Get()) {
            item->Init(datas[i], i, *this);
        }
    }
    Reset(0);
}

// Does not test the lock itself; LibraryItem does that before it calls. An index past the end
// changes nothing.
void LibraryPopup::Reset(std::size_t indexActive)
{
    LibraryBook* book = LibraryBook::Instance();
    if (book == nullptr || indexActive >= book->LibraryDatas().size()) {
        return;
    }
    for (std::size_t i = 0; i < libraryItems_.size(); ++i) {
        if (LibraryItem* item = libraryItems_[i].Get()) {
            if (i == indexActive) {
                item->SetActive();
            } else {
                item->Reset();
            }
        }
    }
    const LibraryData& data = book->LibraryDatas()[indexActive];
    libraryDataCurrent_ = data;
    if (skeletons_) {
        Preview.Show(data, {data.Offset, data.Scale, data.Rotation, data.IsFlipX}, *skeletons_);
    }
    if (engine::Text* name = Name.Get()) {
        name->Content = data.Name;
    }
    if (engine::Text* description = Description.Get()) {
        description->Content = data.Description;
    }
}

} // namespace brimvale::game
