#include "game/level/anim/Anim.h"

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
    if (animType == AnimTypeCurrent) {
        return;
    }
    AnimTypeCurrent = animType;
    action();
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
    if (target == nullptr) {
        return;
    }
    if (engine::SkeletonAnimation* skeleton = target->SkeletonAnimation.Get()) {
        skeleton->State().SetAnimation(name, loop);
    }
}

} // namespace brimvale::game
