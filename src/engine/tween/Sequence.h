#pragma once

#include "engine/tween/Playable.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace brimvale::engine {

// Steps laid out on one timeline: tweens, callbacks, pauses and other sequences. Each step gets a
// start time; Append puts it after everything so far, Join beside the previous step, Insert at a
// chosen time. Steps are copied in, so a tween or sequence value can be reused as a template.
//
// A frame longer than several steps is played in order: the sequence stops at every moment a step
// starts, fires a callback or ends, so callbacks run in time order and a step that reads its start
// value sees what the steps before it left. Steps that begin at the same moment run in the order
// they were added.
//
// Loops restart: at the end of each pass every step is rewound (last step first, so the target is
// left where the first step found it) and the pass plays again, callbacks included.
class Sequence final : public Playable {
public:
    Sequence() = default;
    Sequence(const Sequence& other);
    Sequence& operator=(const Sequence& other);
    Sequence(Sequence&&) noexcept = default;
    Sequence& operator=(Sequence&&) noexcept = default;
    ~Sequence() override = default;

    // After everything added so far, including intervals.
    Sequence& Append(const Playable& step);
    // At the start time of the previous step (the last one appended, joined, inserted or the last
    // callback); intervals are not steps, so a Join after AppendInterval still joins the step
    // before the interval.
    Sequence& Join(const Playable& step);
    // At `time` seconds from the start of the sequence, which grows to hold the step if needed.
    Sequence& Insert(float time, const Playable& step);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);

    // count: how many passes to play, -1 for ever (then the sequence must last longer than 0).
    Sequence& SetLoops(int count);
    Sequence& SetTarget(const void* target);
    // Asked before every stop on the timeline; once it answers false the sequence and everything in
    // it are dropped without touching their targets or running callbacks.
    Sequence& SetAliveCheck(std::function<bool()> alive);
    // Once, after the last step of the last pass.
    Sequence& OnComplete(std::function<void()> callback);

    // Length of one pass in seconds.
    float Duration() const { return static_cast<float>(length_); }
    int Loops() const { return loops_; }

private:
    struct Child {
        double start;
        std::unique_ptr<Playable> step;
    };

    void Place(const char* where, double start, const Playable& step);
    std::pair<std::int64_t, double> Locate(double t) const;
    double NextInPass(double time) const;
    double ChildTime(const Child& child, double time) const;
    void PlayPassTo(double time);
    void RewindChildren();

    std::unique_ptr<Playable> Clone() const override;
    double TotalTime() const override;
    double NextEventAfter(double t) const override;
    void Step(double t) override;
    void RunToEnd() override;
    void Rewind() override;
    int ChildCount() const override { return static_cast<int>(children_.size()); }
    Playable* ChildAt(int index) const override { return children_[static_cast<std::size_t>(index)].step.get(); }

    std::vector<Child> children_; // by start time; equal starts in the order they were added
    double length_ = 0.0;         // one pass
    double lastStart_ = 0.0;
    int loops_ = 1;
    std::int64_t pass_ = 0;  // the pass being played
    double passTime_ = 0.0;  // time within that pass
    bool passBegun_ = false; // steps at time 0 of this pass have been visited
};

} // namespace brimvale::engine
