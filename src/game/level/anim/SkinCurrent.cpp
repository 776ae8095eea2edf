/*
 * Dresses a preview in the stored skin of its character, at the start and again each time the
 * matching change event fires.
 */
#include "game/level/anim/SkinCurrent.h"

#include "game/level/anim/SkinUtil.h"
#include "game/shell/data/Data.h"
#include "game/shell/events/EventController.h"

namespace brimvale::game {

namespace {

Event<>& ChangedEvent(CharacterType type)
{
    return type == CharacterType::Hero ? EventController::SkinHeroCurrentChanged()
                                       : EventController::SkinPrincessCurrentChanged();
}

} // namespace

void SkinCurrent::ChangeCurrentSkin(std::string_view skinName)
{
    if (auto* character = Character.Get()) {
        SkinUtil::ChangeSkin(*character, skinName, CharacterType);
    }
}

void SkinCurrent::Reskin()
{
    // Any type but Hero reads the princess's skin, the same split ChangedEvent makes, so the skin
    // read and the event watched agree.
    ChangeCurrentSkin(CharacterType == game::CharacterType::Hero ? Data::SkinHeroCurrent() : Data::SkinPrincessCurrent());
}

void SkinCurrent::Start()
{
    Reskin();
    ChangedEvent(CharacterType).Subscribe(this, &SkinCurrent::Reskin);
}

} // namespace brimvale::game
