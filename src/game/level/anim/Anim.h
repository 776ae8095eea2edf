#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/skeleton/AnimationState.h"
#include "game/level/anim/AnimType.h"

namespace brimvale::game {

class TargetAnim;

// The bridge between level play and a character's skeleton. Play stores up to three callbacks,
// run once each at the animation's hit event ("OnBullet"), its end event ("EndAttack") and its
// completion, and starts the variant's animation unless that type is already the current one.
class Anim : public engine::Component {
public:
    using Callback = std::function<void()>;

    static constexpr const char* HitEvent = "OnBullet";
    static constexpr const char* EndEventName = "EndAttack";

    engine::Handle<game::TargetAnim> TargetAnim;
    AnimType AnimTypeCurrent = AnimType::Idle;

    bool HasStartEvent() const { return static_cast<bool>(StartEvent); }
    bool HasEndEvent() const { return static_cast<bool>(EndEvent); }
    bool HasCompleteAnim() const { return static_cast<bool>(CompleteAnim); }

protected:
    void Start() override;

    void Play(AnimType animType, Callback startEvent, Callback endEvent, Callback completeAnim,
              const std::function<void()>& action);
    void HandleEvent(const engine::TrackEntry& entry, const engine::AnimationEvent& event);
    void HandleComplete(const engine::TrackEntry& entry);

    // Starts `name` on track 0 of the character's skeleton, replacing what plays. Without a
    // skeleton, or without that animation, the callbacks run on the next frame.
    void SetAnimation(const std::string& name, bool loop);

    Callback StartEvent;
    Callback EndEvent;
    Callback CompleteAnim;

private:
    void FinishUnplayed();

    // Whether the last animation asked for is playing on the skeleton.
    bool playing_ = true;
};

} // namespace brimvale::game
