/*
 * Turns a motion setting into one configured component on the object. The component is added first
 * and the settings are then written over its defaults, so the defaults themselves stay in the
 * component classes. Delay is read only for a hop.
 */
#include "game/level/motion/Motions.h"

#include "game/level/motion/HammerAnimation.h"
#include "game/level/motion/JumpAnimation.h"
#include "game/level/motion/ScaleAnimation.h"
#include "game/level/motion/WavyAnimation.h"

namespace brimvale::game {

namespace {

// Zero and negative values both leave the field alone: a Duration of 0 keeps a hop's 0.7 s, while
// 1.5 replaces it.
void Override(float& field, float value)
{
    if (value > 0) {
        field = value;
    }
}

} // namespace

void AddMotion(engine::Object& object, const MotionSetting& setting)
{
    switch (setting.Motion) {
    case MotionType::None: return;
    case MotionType::Swing: {
        // A hammer swings from the moment it is enabled: off and on again, its first swing takes
        // the settings.
        auto hammer = object.AddComponent<HammerAnimation>();
        hammer->SetEnabled(false);
        Override(hammer->DurationForward, setting.Duration);
        Override(hammer->AngleForward, setting.Amount);
        hammer->SetEnabled(true);
        return;
    }
    case MotionType::Hop: {
        auto hop = object.AddComponent<JumpAnimation>();
        Override(hop->Duration, setting.Duration);
        Override(hop->Offset, setting.Amount);
        // Needs no Override: a hop's default delay is 0 already, so a setting of 0 means the same
        // either way.
        hop->Delay = setting.Delay;
        return;
    }
    case MotionType::Pulse: {
        auto pulse = object.AddComponent<ScaleAnimation>();
        Override(pulse->Duration, setting.Duration);
        // One amount fills both axes, so 1.3 pulses to {1.3, 1.3}.
        if (setting.Amount > 0) {
            pulse->SetEndValue({setting.Amount, setting.Amount});
        }
        return;
    }
    case MotionType::Float: {
        auto wavy = object.AddComponent<WavyAnimation>();
        Override(wavy->Duration, setting.Duration);
        Override(wavy->Offset, setting.Amount);
        return;
    }
    }
}

} // namespace brimvale::game
