#include "game/progression/win/CongratPopup.h"

#include "engine/skeleton/SkeletonAnimation.h"
#include "game/level/anim/SkinUtil.h"
#include "game/shell/data/Data.h"

namespace brimvale::game {

bool CongratPopup::IsHeroSkin(const SkinData& skin)
{
    return skin.SkinName.find("Hero") != std::string::npos;
}

void CongratPopup::Show(const SkinData& skin, std::int32_t gold, const std::string& /*caption*/)
{
    Popup::Show();
    skinData_ = skin;
    const bool hero = IsHeroSkin(skin);
    engine::Handle<engine::Object> shown = hero ? Hero : Princess;
    if (engine::Object* preview = (hero ? Hero : Princess).Get()) {
        preview->SetActive(true);
    }
    if (engine::Object* other = (hero ? Princess : Hero).Get()) {
        other->SetActive(false);
    }
    if (engine::Object* preview = shown.Get()) {
        if (engine::SkeletonAnimation* skeleton = preview->GetComponent<engine::SkeletonAnimation>().Get()) {
            SkinUtil::ChangeSkin(*skeleton, skin.SkinName, hero ? CharacterType::Hero : CharacterType::Princess);
        }
    }
    if (engine::Object* row = GroupCoin.Get()) {
        row->SetActive(gold > 0);
    }
    if (engine::Text* total = TotalCoinText.Get(); total != nullptr && gold > 0) {
        total->Content = std::to_string(gold);
    }
}

void CongratPopup::Hide()
{
    GetObject().SetActive(false);
}

void CongratPopup::onClickUse()
{
    if (skinData_) {
        if (IsHeroSkin(*skinData_)) {
            Data::SetSkinHeroCurrent(skinData_->SkinName);
        } else {
            Data::SetSkinPrincessCurrent(skinData_->SkinName);
        }
    }
    Hide();
}

void CongratPopup::onClickClose()
{
    Hide();
}

} // namespace brimvale::game
