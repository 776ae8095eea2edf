/*
 * Poses a skeleton from keyframes. Apply samples each timeline at the given time and combines bone
 * values with the setup pose rather than the current one, so repeated calls do not add up; slot
 * values replace what was there. Channels without keys are left as they are, and ResetTouched puts
 * back what the animation may have changed. Bone and slot indices are used unchecked, so they must
 * fit the skeleton passed in.
 */
#include "engine/skeleton/Animation.h"

#include <algorithm>

#include "engine/skeleton/Skeleton.h"

namespace brimvale::engine {

namespace {

float Mix(float a, float b, float t) { return a + (b - a) * t; }
Vec2 Mix(Vec2 a, Vec2 b, float t) { return Vec2::Lerp(a, b, t); }
Color Mix(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }

// The value of a timeline at `time`: the first key's value before it, the last key's after it.
template <class T>
T Sample(const std::vector<Key<T>>& keys, float time)
{
    // Needs at least one key, which Apply checks before each call, and keys sorted by time for the
    // search below.
    if (time <= keys.front().Time) {
        return keys.front().Value;
    }
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Key<T>& key) { return t < key.Time; });
    if (next == keys.end()) {
        return keys.back().Value;
    }
    // The time is past the first key here, so there is a key before next. Between keys at 1 and 3,
    // time 1.5 gives t = 0.25, which the earlier key's easing then shapes.
    const Key<T>& from = *(next - 1);
    const float span = next->Time - from.Time;
    const float t = span > 0 ? (time - from.Time) / span : 1.0f;
    return Mix(from.Value, next->Value, from.Easing.Evaluate(t));
}

} // namespace

Animation::Animation(std::string name, float duration, std::vector<BoneTimeline> bones,
                     std::vector<SlotTimeline> slots, std::vector<AnimationEvent> events)
    : name_(std::move(name)), duration_(duration), bones_(std::move(bones)), slots_(std::move(slots)),
      events_(std::move(events))
{
    // A stable sort keeps events of the same time in the order they were given.
    std::stable_sort(events_.begin(), events_.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.Time < b.Time; });
}

void Animation::Apply(Skeleton& skeleton, float time) const
{
    for (const BoneTimeline& timeline : bones_) {
        Bone& bone = skeleton.Bones()[static_cast<std::size_t>(timeline.Bone)];
        const BoneData& setup = bone.Data();
        if (!timeline.Rotate.empty()) {
            // Keys hold offsets from the setup pose: a setup rotation of 10 and a sampled 30 give
            // 40.
            bone.Rotation = setup.Rotation + Sample(timeline.Rotate, time);
        }
        if (!timeline.Translate.empty()) {
            const Vec2 offset = Sample(timeline.Translate, time);
            bone.X = setup.X + offset.x;
            bone.Y = setup.Y + offset.y;
        }
        if (!timeline.Scale.empty()) {
            const Vec2 factor = Sample(timeline.Scale, time);
            // Scale keys are factors, so 1 leaves the setup scale unchanged.
            bone.ScaleX = setup.ScaleX * factor.x;
            bone.ScaleY = setup.ScaleY * factor.y;
        }
    }
    for (const SlotTimeline& timeline : slots_) {
        Slot& slot = skeleton.Slots()[static_cast<std::size_t>(timeline.Slot)];
        if (!timeline.Attachment.empty()) {
            // Attachments switch instead of blending: the last key at or before the time holds.
            // With keys at 0.5 and 1, time 0.7 shows the one from 0.5, and time 0.2 the setup
            // attachment. A key without a name clears the slot.
            const auto after = std::upper_bound(timeline.Attachment.begin(), timeline.Attachment.end(), time,
                                                [](float t, const AttachmentKey& key) { return t < key.Time; });
            const std::optional<std::string>& name =
                after == timeline.Attachment.begin() ? slot.Data().Attachment : (after - 1)->Name;
            skeleton.SetAttachment(timeline.Slot, name ? std::optional<std::string_view>(*name) : std::nullopt);
        }
        if (!timeline.Tint.empty()) {
            slot.Tint = Sample(timeline.Tint, time);
        }
        // Has to follow the tint, whose assignment overwrites the alpha as well.
        if (!timeline.Alpha.empty()) {
            slot.Tint.A = Sample(timeline.Alpha, time);
        }
    }
}

void Animation::ResetTouched(Skeleton& skeleton) const
{
    for (const BoneTimeline& timeline : bones_) {
        // Resets the whole bone, even if only one of its channels has keys; slots below get back
        // only the tint or attachment that has keys.
        skeleton.Bones()[static_cast<std::size_t>(timeline.Bone)].SetToSetupPose();
    }
    for (const SlotTimeline& timeline : slots_) {
        Slot& slot = skeleton.Slots()[static_cast<std::size_t>(timeline.Slot)];
        if (!timeline.Tint.empty() || !timeline.Alpha.empty()) {
            slot.Tint = slot.Data().Tint;
        }
        if (!timeline.Attachment.empty()) {
            const auto& setup = slot.Data().Attachment;
            skeleton.SetAttachment(timeline.Slot, setup ? std::optional<std::string_view>(*setup) : std::nullopt);
        }
    }
}

} // namespace brimvale::engine
