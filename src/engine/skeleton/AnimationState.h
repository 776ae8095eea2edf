#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/SkeletonData.h"

namespace brimvale::engine {

class Skeleton;

// The animation playing on track 0 and how far it has got.
class TrackEntry {
public:
    TrackEntry(const Animation& animation, bool loop) : animation_(&animation), loop_(loop) {}

    const Animation& GetAnimation() const { return *animation_; }
    const std::string& Name() const { return animation_->Name(); }
    bool Loop() const { return loop_; }
    // Seconds played since it was set, time scale applied, never wrapped.
    double TrackTime() const { return trackTime_; }
    // Where in the animation it stands: wrapped into one loop, or held at the end of a one-shot.
    float AnimationTime() const;
    // Loops finished so far (0 or 1 for a one-shot).
    int CompletedLoops() const { return completedLoops_; }
    // A one-shot that reached its end and now holds its last pose.
    bool IsComplete() const { return !loop_ && completedLoops_ > 0; }

private:
    friend class AnimationState;

    const Animation* animation_;
    bool loop_;
    double trackTime_ = 0;
    int completedLoops_ = 0;
    bool started_ = false; // the first Update also passes time 0 itself
};

using AnimationListenerId = std::uint64_t;

// Plays one animation at a time on track 0 of a skeleton and reports what happens on two
// streams: events (each event of the animation, exactly once per pass of its time) and
// completions (at the end of every loop, and once at the end of a one-shot, which then holds its
// last pose). One long step reports every pass it crosses, in time order: a loop's events, its
// completion, then the next loop's events.
//
// Listeners run inside Update and may set another animation; what the old one would still have
// reported in that step is dropped, and the new one starts from its beginning on the next step.
// A listener may also add or remove listeners: one added is first called on the next report,
// one removed is not called again.
class AnimationState {
public:
    using EventListener = std::function<void(const TrackEntry&, const AnimationEvent&)>;
    using CompleteListener = std::function<void(const TrackEntry&)>;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *data_; }
    // Another skeleton data: the track is emptied, listeners stay.
    void SetData(std::shared_ptr<const SkeletonData> data);

    // Replaces the current animation at once and plays `name` from its start. A name the data
    // lacks is refused: the current animation plays on, one warning names it, the answer is false.
    bool SetAnimation(std::string_view name, bool loop);
    // Stops playing; the next Apply puts back what the animation had posed.
    void ClearTrack();

    // The current entry, or null when nothing plays.
    const TrackEntry* Current() const { return current_.get(); }
    // Name of the current animation, empty when nothing plays.
    std::string_view CurrentName() const;
    // AnimationTime of the current entry, 0 when nothing plays.
    float CurrentTime() const;

    // Multiplies every step; 0 pauses. Refuses a negative scale (std::invalid_argument).
    void SetTimeScale(float scale);
    float TimeScale() const { return timeScale_; }

    // Advances the current animation by `dt` seconds of game time and reports what it passed.
    void Update(float dt);
    // Poses `skeleton` (made from the same data) at the current time. It does not derive world
    // transforms; call Skeleton::UpdateWorldTransform after.
    void Apply(Skeleton& skeleton);

    // `owner`, when given, drops the listener once it is destroyed.
    AnimationListenerId AddEventListener(EventListener listener, std::shared_ptr<const LifeToken> owner = {});
    AnimationListenerId AddCompleteListener(CompleteListener listener, std::shared_ptr<const LifeToken> owner = {});
    void RemoveListener(AnimationListenerId id);

private:
    template <class Fn>
    struct Listener {
        AnimationListenerId Id;
        Fn Call;
        std::shared_ptr<const LifeToken> Owner;
        bool Removed = false;
    };

    void Replace(std::shared_ptr<TrackEntry> entry);
    // False once a listener has replaced `entry`, which ends its reports for this step.
    bool ReportEvent(const std::shared_ptr<TrackEntry>& entry, const AnimationEvent& event);
    bool ReportComplete(const std::shared_ptr<TrackEntry>& entry);
    template <class List, class Call>
    void Notify(List& listeners, Call&& call);
    void Prune();

    std::shared_ptr<const SkeletonData> data_;
    std::shared_ptr<TrackEntry> current_;
    // Animations replaced since the last Apply, whose poses it must undo.
    std::vector<const Animation*> toReset_;
    float timeScale_ = 1;

    std::vector<Listener<EventListener>> eventListeners_;
    std::vector<Listener<CompleteListener>> completeListeners_;
    AnimationListenerId nextId_ = 1;
    int notifying_ = 0;
};

} // namespace brimvale::engine
