#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/render/TextLabel.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/timing/Timers.h"

namespace brimvale::game {

class Anim;

// A character with a power number over its head: the hero, an enemy, the princess. Its skeleton
// may be missing when the art failed to load; the bridge then finishes its animations at once.
//
// The number changes only by counting: one step of 1 per physics step towards the new value, cut
// short 0.3 s after the count began, so that a big change reads as a quick roll and never holds up
// play.
class TargetAnim : public engine::Component {
public:
    static constexpr double CountCutOff = 0.3;

    engine::Handle<engine::SkeletonAnimation> SkeletonAnimation;
    engine::Handle<game::Anim> Anim;
    engine::Handle<engine::TextLabel> DamageText;
    std::int32_t Damage = 0;

    // Counts the number from `oldDamage` to `newDamage` (a value below 0 counts to 0) and then runs
    // `action`, once. A count still running is replaced, its cut-off and action with it.
    void DoCounter(std::int32_t oldDamage, std::int32_t newDamage, std::function<void()> action = {});
    bool IsCounting() const { return canCount_; }

    // The label shows the power as it stands now.
    void ShowDamage();
    void HideDamageText();

protected:
    void FixedUpdate() override { CountStep(); }
    void OnDestroy() override;
    // One step of the count; the hero runs it before his own movement step.
    void CountStep();

private:
    void CancelCount();

    bool canCount_ = false;
    std::int32_t oldDamage_ = 0;
    std::int32_t newDamage_ = 0;
    std::function<void()> action_;
    engine::TimerId cutOff_;
};

} // namespace brimvale::game
