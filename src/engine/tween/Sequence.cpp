/*
 * Plays child steps on a shared timeline, stopping at each moment where something happens. Place
 * stores a clone of the step, sorted by start time, and grows the pass length. Step turns local
 * time into a pass and a time within it through Locate, plays unfinished earlier passes to their
 * end with RewindChildren after each, and leaves the rest to PlayPassTo, which asks NextInPass for
 * the next stop and advances the children there. Child code can kill the sequence that runs it, so
 * PlayPassTo and its callers check Stopped before going on.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace brimvale::engine {
namespace {

// A moment on the timeline that runs a function once per pass.
class CallbackStep final : public Playable {
public:
    explicit CallbackStep(std::function<void()> callback) : callback_(std::move(callback)) {}

private:
    std::unique_ptr<Playable> Clone() const override { return std::make_unique<CallbackStep>(*this); }
    double TotalTime() const override { return 0.0; }
    double NextEventAfter(double t) const override { return t < 0.0 ? 0.0 : kForever; }

    void Step(double) override {
        local_ = 0.0;
        if (!fired_) {
            // Set before the call, so a callback that throws is not run again when a later frame
            // steps this still playing step; that frame only finishes it.
            fired_ = true;
            callback_();
            if (Stopped()) return;
        }
        Finish();
    }

    void RunToEnd() override { Step(0.0); }

    void Rewind() override {
        if (state_ == State::Killed) return;
        fired_ = false;
        local_ = kNotBegun;
        state_ = State::Playing;
    }

    std::function<void()> callback_;
    bool fired_ = false;
};

void RequireTime(const char* where, const char* what, float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        std::ostringstream message;
        message << where << ": " << what << " must be a finite number of seconds >= 0, got " << seconds;
        throw std::invalid_argument(message.str());
    }
}

} // namespace

Sequence::Sequence(const Sequence& other)
    : Playable(other),
      length_(other.length_),
      lastStart_(other.lastStart_),
      loops_(other.loops_),
      pass_(other.pass_),
      passTime_(other.passTime_),
      passBegun_(other.passBegun_) {
    children_.reserve(other.children_.size());
    for (const Child& child : other.children_) children_.push_back({child.start, child.step->Clone()});
}

Sequence& Sequence::operator=(const Sequence& other) {
    if (this != &other) *this = Sequence(other);
    return *this;
}

Sequence& Sequence::Append(const Playable& step) {
    Place("Sequence::Append", length_, step);
    return *this;
}

Sequence& Sequence::Join(const Playable& step) {
    // After a 1 s step and a 0.5 s interval, length_ is 1.5 but lastStart_ is still 0, so a joined
    // 2 s step runs from 0 to 2 and length_ becomes 2.
    Place("Sequence::Join", lastStart_, step);
    return *this;
}

Sequence& Sequence::Insert(float time, const Playable& step) {
    RequireTime("Sequence::Insert", "time", time);
    Place("Sequence::Insert", time, step);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    RequireTime("Sequence::AppendInterval", "interval", seconds);
    length_ += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (!callback) throw std::invalid_argument("Sequence::AppendCallback: the callback is empty");
    Place("Sequence::AppendCallback", length_, CallbackStep(std::move(callback)));
    return *this;
}

Sequence& Sequence::SetLoops(int count) {
    if (count != -1 && count < 1) {
        throw std::invalid_argument("Sequence::SetLoops: count must be -1 (for ever) or at least 1, got " +
                                    std::to_string(count));
    }
    loops_ = count;
    return *this;
}

Sequence& Sequence::SetTarget(const void* target) {
    target_ = target;
    return *this;
}

Sequence& Sequence::SetAliveCheck(std::function<bool()> alive) {
    aliveCheck_ = std::move(alive);
    return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

void Sequence::Place(const char* where, double start, const Playable& step) {
    const double total = step.TotalTime();
    if (!std::isfinite(total)) {
        throw std::invalid_argument(std::string(where) +
                                    ": a step that loops for ever cannot go inside a sequence (the sequence could never "
                                    "end); loop the sequence instead");
    }
    // upper_bound lands behind equal starts, which keeps them in the order they were added.
    // PlayPassTo also relies on the sorting to leave its loop early.
    const auto at = std::upper_bound(children_.begin(), children_.end(), start,
                                     [](double time, const Child& child) { return time < child.start; });
    children_.insert(at, Child{start, step.Clone()});
    lastStart_ = start;
    length_ = std::max(length_, start + total);
}

std::unique_ptr<Playable> Sequence::Clone() const {
    return std::make_unique<Sequence>(*this);
}

double Sequence::TotalTime() const {
    return loops_ < 0 ? kForever : length_ * loops_;
}

// The pass and the time within it at local time t; like a tween's loops, a pass boundary counts as
// the end of the earlier pass.
std::pair<std::int64_t, double> Sequence::Locate(double t) const {
    // With no length there is nothing to divide by. Counted loops go straight to the last pass,
    // and Step still plays each earlier one at time 0, so callbacks fire once per pass.
    if (length_ <= 0.0) return {loops_ > 0 ? loops_ - 1 : pass_, 0.0};
    if (t <= 0.0) return {0, 0.0};
    // With a length of 2, t = 4 gives ceil(2) - 1 = 1, the end of the second pass, while t = 4.5
    // gives pass 2 at time 0.5.
    double pass = std::max(std::ceil(t / length_) - 1.0, 0.0);
    if (loops_ > 0 && pass > loops_ - 1) return {loops_ - 1, length_};
    return {static_cast<std::int64_t>(pass), std::clamp(t - pass * length_, 0.0, length_)};
}

double Sequence::NextInPass(double time) const {
    // The result is strictly later than `time`, or kForever. With 1 s tweens at 0 and 0.5 the
    // length is 1.5, and the stops after 0 are 0.5, 1 and 1.5.
    double next = length_ > time ? length_ : kForever;
    for (const Child& child : children_) {
        const double candidate =
            child.start > time ? child.start : child.start + child.step->NextEventAfter(time - child.start);
        if (candidate > time) next = std::min(next, candidate);
    }
    return next;
}

double Sequence::NextEventAfter(double t) const {
    if (t < 0.0) return 0.0;
    if (t >= TotalTime() || length_ <= 0.0) return kForever;
    const auto [pass, time] = Locate(t);
    const double passStart = static_cast<double>(pass) * length_;
    const double next = NextInPass(time);
    if (next < kForever) return passStart + next;
    if (loops_ > 0 && pass + 1 >= loops_) return kForever;
    // Here t is the end of a pass that has a successor. What starts at time 0 of the next pass
    // falls on t itself, so the search goes on from there to the first later event.
    return passStart + length_ + NextInPass(0.0);
}

// A child's local time when the pass is at `time`. Starts and ends are computed in the same way on
// both sides, but a subtraction can still land a hair before the child's own event; snapping to it
// keeps a child from missing the moment the sequence stopped for.
double Sequence::ChildTime(const Child& child, double time) const {
    double local = time - child.start;
    const double event = child.step->NextEventAfter(child.step->local_);
    if (child.start + event <= time) local = std::max(local, event);
    return local;
}

void Sequence::PlayPassTo(double time) {
    while (!passBegun_ || passTime_ < time) {
        // The first visit of a pass stays at its current time, 0, so steps starting there run even
        // when `time` is 0 as well; later visits move from stop to stop.
        double next = passTime_;
        if (passBegun_) {
            next = std::min(time, NextInPass(passTime_));
            if (!(next > passTime_)) next = time;
        }
        passBegun_ = true;
        passTime_ = next;
        // Checked at every stop, because a step played at the previous one may have destroyed the
        // target.
        if (!TargetAlive()) {
            state_ = State::Killed;
            return;
        }
        for (const Child& child : children_) {
            if (child.start > passTime_) break;
            child.step->AdvanceTo(ChildTime(child, passTime_));
            if (Stopped()) return;
        }
    }
}

void Sequence::RewindChildren() {
    // If one step took x from 0 to 10 and the next from 10 to 20, rewinding backwards sets 10 and
    // then 0; the other order would leave 10.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) child->step->Rewind();
    passTime_ = 0.0;
    passBegun_ = false;
}

void Sequence::Step(double t) {
    t = std::min(t, TotalTime());
    local_ = t;
    const auto [pass, time] = Locate(t);
    // With a length of 1 and 3 loops, a frame from 0.9 to 2.3 ends pass 0, plays all of pass 1 and
    // takes pass 2 to 0.3. The last pass is not rewound, so the target keeps its end values.
    while (pass_ < pass) {
        PlayPassTo(length_);
        if (Stopped()) return;
        RewindChildren();
        ++pass_;
    }
    PlayPassTo(time);
    if (Stopped()) return;
    if (t >= TotalTime()) Finish();
}

void Sequence::RunToEnd() {
    if (loops_ > 0) {
        Step(TotalTime());
        return;
    }
    // TotalTime is infinite here, so only the current pass is played out; with pass_ at 3 and a
    // length of 2 the clock ends at 8.
    PlayPassTo(length_);
    if (Stopped()) return;
    local_ = static_cast<double>(pass_) * length_ + length_;
    Finish();
}

void Sequence::Rewind() {
    if (state_ == State::Killed) return;
    RewindChildren();
    pass_ = 0;
    local_ = kNotBegun;
    state_ = State::Playing;
}

} // namespace brimvale::engine
