/*
 * Handles an item's tap, its use and the power it gives the hero. Destroy ends its use: it marks
 * the item, takes it off its floor, swaps its visible parts for the removal effect and then
 * reports to the quest and achievement hooks. The item object itself is not destroyed here, so
 * IsUsedUp() can still be asked afterwards.
 */
#include "game/level/targets/Item.h"

#include <cmath>
#include <optional>

#include "engine/core/Engine.h"
#include "game/level/combat/PowerArithmetic.h"
#include "game/level/floors/Elements.h"
#include "game/level/floors/HierarchyWalk.h"
#include "game/level/targets/TapHandling.h"
#include "game/level/targets/TargetAnim.h"
#include "game/shell/Services.h"

namespace brimvale::game {

namespace {

// Both are optional because an item may raise neither: a sword counts for a daily quest and no
// achievement, a chest for both.
struct Counters {
    std::optional<DailyQuestType> DailyQuest;
    std::optional<AchievementType> Achievement;
};

// Equipment raises nothing, whatever it is; a weapon only for the five the quests ask for.
Counters CountersOf(ItemType type, ItemName name)
{
    switch (type) {
    case ItemType::Weapon:
        switch (name) {
        case ItemName::Sword: return {DailyQuestType::GetSword, {}};
        case ItemName::Food: return {DailyQuestType::GetFood, {}};
        case ItemName::Gloves: return {DailyQuestType::GetGloves, {}};
        case ItemName::HolyWater: return {DailyQuestType::GetHolyWater, {}};
        case ItemName::Shield: return {DailyQuestType::GetShield, {}};
        default: return {};
        }
    case ItemType::Trap:
        return name == ItemName::Wall ? Counters{DailyQuestType::PushWall, {}} : Counters{};
    case ItemType::Chest:
        return {DailyQuestType::Chest, AchievementType::Chest};
    case ItemType::Princess:
        return {DailyQuestType::Princess, AchievementType::Princess};
    default:
        return {};
    }
}

// Accepts null so that callers can pass a handle's Get() straight in.
void Hide(engine::Object* object)
{
    if (object != nullptr) {
        object->SetActive(false);
    }
}

} // namespace

void Item::Start()
{
    if (auto* collider = Collider2D.Get()) {
        collider->SetEnabled(true);
    }
    Hide(SelectedImage.Get());
}

void Item::OnClick()
{
    TapHandling::OnClickTarget(GetObject(), Roads.Get(), SelectedImage.Get(), TapHandling::TargetKind::Item);
}

void Item::Destroy()
{
    // Set first because the colliders last until the end of the frame; until then this flag is
    // what tells a used item from a fresh one. It is not tested here, so a second call would raise
    // the counters again.
    usedUp_ = true;
    Hide(SelectedImage.Get());
    if (game::Elements* roads = Roads.Get()) {
        roads->RemoveItem(this);
    }
    for (auto& collider : ComponentsInChildren<engine::Collider>(GetObject())) {
        GetEngine().Destroy(*collider);
    }
    if (auto* label = DamageText.Get()) {
        Hide(&label->GetObject());
    }
    if (auto* sprite = SpriteRenderer.Get()) {
        Hide(&sprite->GetObject());
    }
    Hide(Fx.Get());
    if (auto* removal = ParticleSystem.Get()) {
        removal->GetObject().SetActive(true);
        removal->Play();
    }
    const Counters counters = CountersOf(ItemType, Data.ItemName);
    const ShellHooks& hooks = Services().Hooks;
    if (counters.DailyQuest && hooks.IncreaseDailyQuestByType) {
        hooks.IncreaseDailyQuestByType(*counters.DailyQuest, 1);
    }
    if (counters.Achievement && hooks.IncreaseAchievementByType) {
        hooks.IncreaseAchievementByType(*counters.Achievement, 1);
    }
}

std::string Item::GetRandomAttack(const std::string& fallback)
{
    if (Data.Attacks.empty()) {
        return fallback;
    }
    const int pick = GetEngine().Rng().Range(0, static_cast<int>(Data.Attacks.size()));
    return Data.Attacks[static_cast<std::size_t>(pick)];
}

std::int32_t Item::GetTargetDamage(const TargetAnim& hero) const
{
    // The multiplier wins over Damage when both are set. With a hero at 15, X 2 gives 30, while X
    // 0 and Damage 7 give 22. The product is formed in double, so a large one reaches ClampPower
    // without integer overflow.
    if (Data.X > 0) {
        return ClampPower(static_cast<double>(Data.X) * hero.Damage);
    }
    return AddPower(hero.Damage, Data.Damage);
}

} // namespace brimvale::game
