/*
 * Keeps a copy of one library entry and switches two objects, the frame and the lock, to show its
 * state. Init has to come before Reset, since an item without data shows as locked. Taps lead out
 * two ways: an open entry passes its index back to the popup, which then restyles the whole list,
 * and a locked one opens the info popup.
 */
#include "game/progression/library/LibraryItem.h"

#include "game/progression/library/LibraryBook.h"
#include "game/progression/library/LibraryItemInfoPopup.h"
#include "game/progression/library/LibraryPopup.h"
#include "game/shell/data/Data.h"
#include "game/shell/popups/PopupController.h"

namespace brimvale::game {

namespace {

void Show(const engine::Handle<engine::Object>& object, bool active)
{
    if (engine::Object* o = object.Get()) {
        o->SetActive(active);
    }
}

} // namespace

void LibraryItem::Init(const LibraryData& libraryData, std::size_t index, LibraryPopup& libraryPopup)
{
    libraryData_ = libraryData;
    index_ = index;
    libraryPopup_ = engine::HandleTo(&libraryPopup);
    if (engine::Text* text = Text.Get()) {
        text->Content = "Lv:" + std::to_string(libraryData.LevelUnlock);
    }
    if (engine::Image* avatar = Avatar.Get()) {
        avatar->Sprite = libraryData.Sprite;
    }
}

void LibraryItem::Reset()
{
    if (libraryData_ && LibraryBook::IsUnlocked(*libraryData_)) {
        SetNormal();
    } else {
        SetLocked();
    }
}

void LibraryItem::SetNormal()
{
    // An open entry that is not selected shows neither object.
    Show(Active, false);
    Show(Locked, false);
}

void LibraryItem::SetLocked()
{
    Show(Active, false);
    Show(Locked, true);
}

void LibraryItem::SetActive()
{
    Show(Active, true);
    Show(Locked, false);
}

void LibraryItem::OnClickUnlock()
{
    if (!libraryData_ || !LibraryBook::IsUnlocked(*libraryData_)) {
        return; // a locked entry answers through its lock
    }
    if (LibraryPopup* popup = libraryPopup_.Get()) {
        popup->Reset(index_);
    }
}

void LibraryItem::OnClickLocked()
{
    if (!libraryData_) {
        return;
    }
    // Stored before Show, because the info popup reads its entry from this slot in BeforeShow.
    game::Data::LibraryItemInfo() = *libraryData_;
    if (auto* popups = PopupController::Instance()) {
        popups->Show<LibraryItemInfoPopup>();
    }
}

} // namespace brimvale::game
