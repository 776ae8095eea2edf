/*
 * Rolls the power number from one value to another and runs an action when it lands. CountStep
 * moves it by 1 each call, and a timer set by DoCounter ends a long roll early. Both finish
 * through CancelCount, which sets the final value.
 */
#include "game/level/targets/TargetAnim.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace brimvale::game {

void TargetAnim::DoCounter(std::int32_t oldDamage, std::int32_t newDamage, std::function<void()> action)
{
    // Otherwise the timer of a count still running would cut the new one short.
    GetEngine().GetTimers().Cancel(cutOff_);
    action_ = std::move(action);
    oldDamage_ = oldDamage;
    newDamage_ = newDamage < 0 ? 0 : newDamage;
    canCount_ = true;
    cutOff_ = GetEngine().After(CountCutOff, [this] { CancelCount(); }, Life());
}

void TargetAnim::CountStep()
{
    if (!canCount_) {
        return;
    }
    // Finishing takes a step of its own: 10 to 13 shows 11, 12 and 13, and the fourth step runs
    // the action.
    if (oldDamage_ == newDamage_) {
        CancelCount();
        return;
    }
    oldDamage_ += oldDamage_ < newDamage_ ? 1 : -1;
    Damage = oldDamage_;
    ShowDamage();
}

void TargetAnim::CancelCount()
{
    // Whichever ends the count first, the last step or the cut-off, the other finds nothing to do.
    if (!canCount_) {
        return;
    }
    canCount_ = false;
    GetEngine().GetTimers().Cancel(cutOff_);
    Damage = newDamage_;
    ShowDamage();
    // Moved out and cleared, with canCount_ already false, so the action can call DoCounter itself
    // without its new count being wiped.
    if (std::function<void()> action = std::move(action_)) {
        action_ = nullptr;
        action();
    }
}

void TargetAnim::OnDestroy()
{
    GetEngine().GetTimers().Cancel(cutOff_);
}

void TargetAnim::ShowDamage()
{
    if (auto* label = DamageText.Get()) {
        label->Content = std::to_string(Damage);
    }
}

void TargetAnim::HideDamageText()
{
    if (auto* label = DamageText.Get()) {
        label->GetObject().SetActive(false);
    }
}

} // namespace brimvale::game
