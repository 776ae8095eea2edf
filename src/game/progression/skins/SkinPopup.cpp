/*
 * Runs a skin screen for one character, whose type decides which collection is listed and which
 * stored choice is read and written. AfterInstantiate builds the rows once and subscribes Reset to
 * the skin event; later showings only redraw. Tiles call back into the popup to store a choice,
 * change the large preview or clear marks, and the popup passes redraws and clearing on through
 * its rows to the tiles.
 */
#include "game/progression/skins/SkinPopup.h"

#include "engine/skeleton/SkeletonAnimation.h"
#include "game/level/anim/SkinUtil.h"
#include "game/progression/skins/SkinCollection.h"
#include "game/shell/ConfigController.h"
#include "game/shell/Util.h"
#include "game/shell/data/Data.h"
#include "game/shell/events/EventController.h"
#include "game/shell/popups/PopupController.h"

namespace brimvale::game {

const SkinConfig& SkinPopup::Config() const
{
    return CharacterType == CharacterType::Hero ? ConfigController::Hero() : ConfigController::Princess();
}

// Counts through the rows in order: with three tiles to a row, index 4 is the second tile of the
// second row. An index past the last tile gives null.
SkinItem* SkinPopup::Item(std::size_t index) const
{
    std::size_t seen = 0;
    for (const engine::Handle<game::SkinRow>& row : skinRows) {
        if (const game::SkinRow* r = row.Get()) {
            for (const engine::Handle<SkinItem>& item : r->Items()) {
                if (seen++ == index) {
                    return item.Get();
                }
            }
        }
    }
    return nullptr;
}

void SkinPopup::AfterInstantiate()
{
    // The popup lives for the whole run, so the subscription does too.
    EventController::SkinPopupReseted().Subscribe(this, &SkinPopup::Reset);
    engine::Object* content = Content.Get();
    if (content == nullptr || !SkinRowTemplate) {
        return;
    }
    // Objects already under the content are cleared before the rows are made, so the grid holds
    // only tiles that skinRows can reach.
    Util::Clear(*content);
    skinRows.clear();
    const SkinConfig& config = Config();
    engine::Handle<SkinPopup> self = engine::HandleTo(this);
    std::size_t index = 0;
    while (index < config.SkinDatas.size()) {
        engine::Handle<game::SkinRow> row = SkinRowTemplate(*content, skinRows.size());
        if (!row) {
            break;
        }
        const std::size_t before = index;
        // Init takes index by reference and moves it past the skins it placed. Seven skins at
        // three to a row start rows at 0, 3 and 6, the last holding one tile.
        row->Init(config, index, self);
        skinRows.push_back(row);
        if (index == before) {
            break; // a row that takes no tile would loop for ever
        }
    }
}

void SkinPopup::BeforeShow()
{
    Reset();
}

// Dresses the large preview in the stored skin again, which also drops a locked skin that was only
// being tried on, then redraws the tiles.
void SkinPopup::Reset()
{
    ChangeCharacterSkin(CurrentSkin());
    for (const engine::Handle<game::SkinRow>& row : skinRows) {
        if (game::SkinRow* r = row.Get()) {
            r->Reset();
        }
    }
}

void SkinPopup::ChangeCharacterSkin(std::string_view skinName)
{
    if (engine::Object* box = Character.Get()) {
        if (engine::Handle<engine::SkeletonAnimation> skeleton =
                box->GetComponentInChildren<engine::SkeletonAnimation>(true)) {
            SkinUtil::ChangeSkin(*skeleton, skinName, CharacterType);
        }
    }
}

void SkinPopup::ResetDock()
{
    for (const engine::Handle<game::SkinRow>& row : skinRows) {
        if (game::SkinRow* r = row.Get()) {
            r->ResetDock();
        }
    }
}

void SkinPopup::ResetUsedLabel()
{
    for (const engine::Handle<game::SkinRow>& row : skinRows) {
        if (game::SkinRow* r = row.Get()) {
            r->ResetUsedLabel();
        }
    }
}

// Writes the choice without checking that the skin is unlocked; SkinItem calls it for an owned
// skin or just before unlocking one.
void SkinPopup::SetSkin(const SkinData& skin) const
{
    if (CharacterType == CharacterType::Hero) {
        Data::SetSkinHeroCurrent(skin.SkinName);
    } else {
        Data::SetSkinPrincessCurrent(skin.SkinName);
    }
}

std::string SkinPopup::CurrentSkin() const
{
    return CharacterType == CharacterType::Hero ? Data::SkinHeroCurrent() : Data::SkinPrincessCurrent();
}

bool SkinPopup::HasNoti()
{
    return SkinCollection::HasNoti(ConfigController::Hero());
}

void SkinHeroPopup::OnClickPrincessButton()
{
    if (PopupController* popups = PopupController::Instance()) {
        popups->Show<SkinPrincessPopup>();
    }
}

} // namespace brimvale::game
