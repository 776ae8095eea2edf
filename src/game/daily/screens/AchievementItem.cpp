/*
 * Draws one achievement row from its own stored copy and passes a claim click to the owning
 * AchievementPopup. Init has to run first; until then Reset and the click handler do nothing.
 */
#include "game/daily/screens/AchievementItem.h"

#include "game/daily/screens/AchievementPopup.h"

namespace brimvale::game {

void AchievementItem::Init(const Achievement& data, engine::Handle<AchievementPopup> achievementPopup)
{
    data_ = data;
    achievementPopup_ = std::move(achievementPopup);
    // Drawing here means AchievementPopup::Display needs only Init to fill or refresh a row.
    Reset();
}

void AchievementItem::Reset()
{
    if (!data_) {
        return;
    }
    const Achievement& achievement = *data_;
    Parts.Draw(achievement.Data().Sprite, achievement.Title(), achievement.Number(), achievement.Bonus(),
               achievement.NumberCurrent(), achievement.NumberTarget(), achievement.IsClaimed());
}

void AchievementItem::OnClickClaimButton()
{
    AchievementPopup* popup = achievementPopup_.Get();
    if (!data_ || popup == nullptr) {
        return;
    }
    popup->Claim(*data_, Parts.ButtonActive);
    Reset();
}

} // namespace brimvale::game
