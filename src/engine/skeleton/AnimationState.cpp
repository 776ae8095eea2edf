/*
 * Plays one animation at a time, reports the events and ends that each step crosses, and poses a
 * skeleton on request. Update moves the current entry's time and calls listeners; Apply first
 * undoes the animations replaced since it last ran, then writes the current pose. Listeners run in
 * the middle of a step and may replace the entry or change the listener lists, so the step holds
 * its own share of the entry, and removed listeners are marked first and erased later.
 */
#include "engine/skeleton/AnimationState.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/skeleton/Skeleton.h"

namespace brimvale::engine {

// With a duration of 1.5 and a track time of 4, a loop stands at 1.0 and a one-shot at 1.5. A loop
// exactly on a boundary, such as 3.0, reads 0.
float TrackEntry::AnimationTime() const
{
    const double duration = animation_->Duration();
    if (loop_) {
        return static_cast<float>(std::fmod(trackTime_, duration));
    }
    return static_cast<float>(std::min(trackTime_, duration));
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data))
{
    if (!data_) {
        throw std::invalid_argument("an animation state needs skeleton data");
    }
}

// The check comes before any change, so a refused null leaves the state as it was. Pending resets
// are dropped too, since they point at animations of the previous data.
void AnimationState::SetData(std::shared_ptr<const SkeletonData> data)
{
    if (!data) {
        throw std::invalid_argument("an animation state needs skeleton data");
    }
    data_ = std::move(data);
    current_.reset();
    toReset_.clear();
}

bool AnimationState::SetAnimation(std::string_view name, bool loop)
{
    const Animation* animation = data_->FindAnimation(name);
    if (animation == nullptr) {
        spdlog::warn("Skeleton \"{}\" has no animation \"{}\"; the current one plays on", data_->Name(), name);
        return false;
    }
    Replace(std::make_shared<TrackEntry>(*animation, loop));
    return true;
}

void AnimationState::ClearTrack() { Replace(nullptr); }

// The old animation is just noted here, as no skeleton is at hand; Apply undoes its pose. Setting
// the same animation again also makes a new entry, which starts from 0.
void AnimationState::Replace(std::shared_ptr<TrackEntry> entry)
{
    if (current_) {
        toReset_.push_back(&current_->GetAnimation());
    }
    current_ = std::move(entry);
}

std::string_view AnimationState::CurrentName() const
{
    return current_ ? std::string_view(current_->Name()) : std::string_view();
}

float AnimationState::CurrentTime() const { return current_ ? current_->AnimationTime() : 0.0f; }

void AnimationState::SetTimeScale(float scale)
{
    // Written as a negated test so that NaN is refused as well.
    if (!(scale >= 0)) {
        throw std::invalid_argument("an animation time scale cannot be negative");
    }
    timeScale_ = scale;
}

void AnimationState::Update(float dt)
{
    if (!(dt >= 0)) {
        throw std::invalid_argument("an animation cannot step back in time");
    }
    if (!current_) {
        return;
    }
    const std::shared_ptr<TrackEntry> entry = current_; // kept alive while listeners replace it
    const Animation& animation = entry->GetAnimation();
    const double duration = animation.Duration();
    const double from = entry->trackTime_;
    const double to = from + static_cast<double>(dt) * timeScale_;
    const bool first = !entry->started_;
    entry->started_ = true;
    entry->trackTime_ = to;

    // Each moment is reported in the one step whose span (from, to] holds it, so a moment is
    // never lost or doubled however the steps fall; the very first step also holds time 0.
    const auto passes = [&](double at) { return (at > from || (first && at == from)) && at <= to; };

    if (!entry->loop_) {
        if (entry->completedLoops_ > 0) {
            return;
        }
        for (const AnimationEvent& event : animation.Events()) {
            if (passes(event.Time) && !ReportEvent(entry, event)) {
                return;
            }
        }
        if (passes(duration)) {
            // Counted before the report, so that listeners already find IsComplete true.
            entry->completedLoops_ = 1;
            ReportComplete(entry);
        }
        return;
    }
    // Visits each loop the step touches. With a duration of 1, a step from 0.75 to 1.25 takes an
    // event at 0.8 and the completion at 1.0 from loop 0, then an event at 0.2 from loop 1, due at
    // 1.2; loop 2 would start past the step.
    for (auto loop = static_cast<long long>(std::floor(from / duration)); static_cast<double>(loop) * duration <= to;
         ++loop) {
        const double start = static_cast<double>(loop) * duration;
        for (const AnimationEvent& event : animation.Events()) {
            if (passes(start + event.Time) && !ReportEvent(entry, event)) {
                return;
            }
        }
        if (passes(static_cast<double>(loop + 1) * duration)) {
            ++entry->completedLoops_;
            if (!ReportComplete(entry)) {
                return;
            }
        }
    }
}

void AnimationState::Apply(Skeleton& skeleton)
{
    if (&skeleton.Data() != data_.get()) {
        throw std::invalid_argument("skeleton \"" + skeleton.Data().Name() + "\" is not made from the data of this animation state (\"" +
                                    data_->Name() + "\")");
    }
    // Resets go before the new pose; the other way round they would wipe out whatever both
    // animations key.
    for (const Animation* replaced : toReset_) {
        replaced->ResetTouched(skeleton);
    }
    toReset_.clear();
    if (current_) {
        current_->GetAnimation().Apply(skeleton, current_->AnimationTime());
    }
}

AnimationListenerId AnimationState::AddEventListener(EventListener listener, std::shared_ptr<const LifeToken> owner)
{
    eventListeners_.push_back({nextId_, std::move(listener), std::move(owner)});
    return nextId_++;
}

AnimationListenerId AnimationState::AddCompleteListener(CompleteListener listener,
                                                        std::shared_ptr<const LifeToken> owner)
{
    completeListeners_.push_back({nextId_, std::move(listener), std::move(owner)});
    return nextId_++;
}

// Marks instead of erasing, since a listener may call this while Notify walks the list. Both lists
// draw ids from one counter, so an id cannot match in both.
void AnimationState::RemoveListener(AnimationListenerId id)
{
    const auto mark = [id](auto& list) {
        for (auto& listener : list) {
            if (listener.Id == id) {
                listener.Removed = true;
            }
        }
    };
    mark(eventListeners_);
    mark(completeListeners_);
    Prune();
}

template <class List, class Call>
void AnimationState::Notify(List& listeners, Call&& call)
{
    ++notifying_;
    const std::size_t count = listeners.size(); // those added on the way wait for the next report
    // Walks by index because a listener may grow the list and move it; nothing shrinks it
    // meanwhile, as Prune waits for notifying_ to reach 0.
    for (std::size_t i = 0; i < count; ++i) {
        auto& listener = listeners[i];
        if (listener.Removed) {
            continue;
        }
        if (listener.Owner && !listener.Owner->alive) {
            listener.Removed = true;
            continue;
        }
        // A copy: the listener may add listeners, which can move the list.
        const auto callback = listener.Call;
        call(callback);
    }
    --notifying_;
    Prune();
}

void AnimationState::Prune()
{
    if (notifying_ > 0) {
        return;
    }
    const auto removed = [](const auto& listener) { return listener.Removed; };
    std::erase_if(eventListeners_, removed);
    std::erase_if(completeListeners_, removed);
}

bool AnimationState::ReportEvent(const std::shared_ptr<TrackEntry>& entry, const AnimationEvent& event)
{
    Notify(eventListeners_, [&](const EventListener& call) { call(*entry, event); });
    // Compares entries, not animations, so a listener that restarts the same animation also ends
    // the old entry's reports.
    return current_ == entry;
}

bool AnimationState::ReportComplete(const std::shared_ptr<TrackEntry>& entry)
{
    Notify(completeListeners_, [&](const CompleteListener& call) { call(*entry); });
    return current_ == entry;
}

} // namespace brimvale::engine
