#include "game/level/targets/TargetAnim.h"

#include <string>

#include "engine/core/Object.h"

namespace brimvale::game {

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
