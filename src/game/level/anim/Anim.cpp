#include "game/level/anim/Anim.h"

#include <initializer_list>

#include "engine/core/Engine.h"

#include "game/level/targets/TargetAnim.h"

namespace brimvale::game {

void Anim::Start()
{
    game::TargetAnim* target = TargetAnim.Get();
    if (target == nullptr) {
        return;
    }
    engine::SkeletonAnimation* skeleton = target->SkeletonAnimation.Get();
    if (skeleton == nullptr) {
        return;
    }
    skeleton->State().AddEventListener(
        [this](const engine::TrackEntry& entry, const engine::AnimationEvent& event) { HandleEvent(entry, event); },
        Life());
    skeleton->State().AddCompleteListener([this](const engine::TrackEntry& entry) { HandleComplete(entry); }, Life());
}

void Anim::Play(AnimType animType, Callback startEvent, Callback endEvent, Callback completeAnim,
                const std::function<void()>& action)
{
    StartEvent = std::move(startEvent);
    EndEvent = std::move(endEvent);
    CompleteAnim = std::move(completeAnim);
    if (animType != AnimTypeCurrent) {
        AnimTypeCurrent = animType;
        action();
    }
    if (!playing_) {
        FinishUnplayed();
    }
}

void Anim::FinishUnplayed()
{
    // Without its animation nothing would ever fire the callbacks, and the level would wait for
    // them for good: they run on the next frame instead, in the order the animation would.
    GetEngine().After(0, [this] {
        for (Callback* slot : std::initializer_list<Callback*>{&StartEvent, &EndEvent, &CompleteAnim}) {
            if (Callback callback = std::move(*slot)) {
                *slot = nullptr;
                callback();
            }
        }
    }, Life());
}

void Anim::HandleEvent(const engine::TrackEntry&, const engine::AnimationEvent& event)
{
    // The slot is emptied after the callback returns: a callback that plays again through the
    // same slot loses what it stored, as the animations are authored to expect.
    if (event.Name == HitEvent) {
        if (StartEvent) {
            Callback callback = StartEvent;
            callback();
        }
        StartEvent = nullptr;
    } else if (event.Name == EndEventName) {
        if (EndEvent) {
            Callback callback = EndEvent;
            callback();
        }
        EndEvent = nullptr;
    }
}

void Anim::HandleComplete(const engine::TrackEntry&)
{
    if (CompleteAnim) {
        Callback callback = CompleteAnim;
        callback();
    }
    CompleteAnim = nullptr;
}

void Anim::SetAnimation(const std::string& name, bool loop)
{
    game::TargetAnim* target = TargetAnim.Get();
    engine::SkeletonAnimation* skeleton = target != nullptr ? target->SkeletonAnimation.Get() : nullptr;
    playing_ = skeleton != nullptr && skeleton->State().SetAnimation(name, loop);
}

} // namespace brimvale::game
