#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/render/TextLabel.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace brimvale::game {

class Anim;

// A character with a power number over its head: the hero, an enemy, the princess, and (as a
// plain holder of a skeleton) a trap or chest. Its skeleton may be missing when the art failed
// to load; everything that animates it then does nothing.
class TargetAnim : public engine::Component {
public:
    engine::Handle<engine::SkeletonAnimation> SkeletonAnimation;
    engine::Handle<game::Anim> Anim;
    engine::Handle<engine::TextLabel> DamageText;
    std::int32_t Damage = 0;

    // The label shows the power as it stands now.
    void ShowDamage();
    void HideDamageText();
};

} // namespace brimvale::game
