#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/render/Color.h"
#include "engine/skeleton/Curve.h"

namespace brimvale::engine {

class Skeleton;

// A value at a time; `Curve` says how it moves on to the next key.
template <class T>
struct Key {
    float Time = 0;
    T Value{};
    Curve Easing = Curve::Linear();
};

// Rotation keys are degrees added to the bone's set-up rotation, translation keys are offsets
// from its set-up position, scale keys multiply its set-up scale. So an animation made for one
// skeleton still reads right after the set-up pose is adjusted.
struct BoneTimeline {
    int Bone = 0;
    std::vector<Key<float>> Rotate;
    std::vector<Key<Vec2>> Translate;
    std::vector<Key<Vec2>> Scale;
};

// Changes the slot's attachment at `Time`; no name clears it.
struct AttachmentKey {
    float Time = 0;
    std::optional<std::string> Name;
};

struct SlotTimeline {
    int Slot = 0;
    std::vector<AttachmentKey> Attachment;
    std::vector<Key<Color>> Tint;
    // Applied after the colour keys, so a fade can run over a colour change.
    std::vector<Key<float>> Alpha;
};

// A named moment of an animation, with at most one value for whoever listens.
struct AnimationEvent {
    float Time = 0;
    std::string Name;
    std::variant<std::monostate, int, float, std::string> Payload;

    int Int() const { return std::holds_alternative<int>(Payload) ? std::get<int>(Payload) : 0; }
    float Float() const { return std::holds_alternative<float>(Payload) ? std::get<float>(Payload) : 0.0f; }
    std::string_view String() const
    {
        return std::holds_alternative<std::string>(Payload) ? std::string_view(std::get<std::string>(Payload))
                                                            : std::string_view();
    }
};

// One authored animation of a skeleton: a length, the timelines of its bones and slots, and its
// events in time order.
class Animation {
public:
    Animation(std::string name, float duration, std::vector<BoneTimeline> bones, std::vector<SlotTimeline> slots,
              std::vector<AnimationEvent> events);

    const std::string& Name() const { return name_; }
    float Duration() const { return duration_; }
    const std::vector<BoneTimeline>& BoneTimelines() const { return bones_; }
    const std::vector<SlotTimeline>& SlotTimelines() const { return slots_; }
    const std::vector<AnimationEvent>& Events() const { return events_; }

    // Poses every bone and slot this animation has timelines for at `time` (0 to Duration).
    // Before its first attachment key a slot shows its set-up attachment, so a looping
    // animation that hides something part-way shows it again when it starts over.
    void Apply(Skeleton& skeleton, float time) const;

    // Puts back to the set-up pose exactly what Apply changes, and nothing else, so that the
    // next animation does not inherit a pose it never keys.
    void ResetTouched(Skeleton& skeleton) const;

private:
    std::string name_;
    float duration_;
    std::vector<BoneTimeline> bones_;
    std::vector<SlotTimeline> slots_;
    std::vector<AnimationEvent> events_;
};

} // namespace brimvale::engine
