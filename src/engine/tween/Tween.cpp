/*
 * Checks arguments, builds a driver for the kind of motion asked for, and turns local time into
 * eased progress that the driver applies. The factories throw std::invalid_argument, so bad input
 * shows up where the tween is made and not in the middle of a frame. While playing, Step waits out
 * the delay, captures the start once, finds the loop with LoopAt, eases with LegProgress, hands
 * the result to the driver and then runs the callbacks. RunToEnd jumps to the end of that path,
 * and Rewind returns to its start without a second capture.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

namespace brimvale::engine {
namespace {

std::string Show(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string Show(Vec2 value) {
    return "(" + Show(value.x) + ", " + Show(value.y) + ")";
}

bool IsFinite(float value) { return std::isfinite(value); }
bool IsFinite(Vec2 value) { return std::isfinite(value.x) && std::isfinite(value.y); }

void RequireSeconds(const char* where, const char* what, float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.0f) {
        throw std::invalid_argument(std::string(where) + ": " + what +
                                    " must be a finite number of seconds >= 0, got " + Show(seconds));
    }
}

template <typename T>
void RequireFinite(const char* where, const char* what, T value) {
    if (!IsFinite(value)) throw std::invalid_argument(std::string(where) + ": " + what + " must be finite, got " + Show(value));
}

template <typename F>
void RequireCallable(const char* where, const char* what, const F& function) {
    // An empty std::function would otherwise throw only when it is first called, in the middle of
    // playing.
    if (!function) throw std::invalid_argument(std::string(where) + ": the " + what + " is empty");
}

template <typename T>
std::unique_ptr<detail::TweenDriver> ToDriver(const char* where, std::function<T()> get, std::function<void(T)> set,
                                              T end, float duration) {
    RequireCallable(where, "getter", get);
    RequireCallable(where, "setter", set);
    RequireFinite(where, "end value", end);
    RequireSeconds(where, "duration", duration);
    // The getter is stored, not called, so T{} is no real start value; StartIfNeeded has the
    // driver capture that when the tween starts.
    return std::make_unique<detail::ValueDriver<T>>(std::move(get), std::move(set), T{}, end);
}

template <typename T>
std::unique_ptr<detail::TweenDriver> FromToDriver(T from, T to, float duration, std::function<void(T)> set) {
    constexpr const char* where = "Tween::FromTo";
    RequireCallable(where, "setter", set);
    RequireFinite(where, "start value", from);
    RequireFinite(where, "end value", to);
    RequireSeconds(where, "duration", duration);
    return std::make_unique<detail::ValueDriver<T>>(nullptr, std::move(set), from, to);
}

template <typename T>
std::unique_ptr<detail::TweenDriver> PunchDriver(std::function<T()> get, std::function<void(T)> set, T punch,
                                                 float duration, int vibrato, float elasticity) {
    constexpr const char* where = "Tween::Punch";
    RequireCallable(where, "getter", get);
    RequireCallable(where, "setter", set);
    RequireFinite(where, "punch", punch);
    RequireSeconds(where, "duration", duration);
    if (vibrato < 0) throw std::invalid_argument(std::string(where) + ": vibrato must be >= 0, got " + std::to_string(vibrato));
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    if (!(elasticity >= 0.0f && elasticity <= 1.0f)) {
        throw std::invalid_argument(std::string(where) + ": elasticity must be between 0 and 1, got " + Show(elasticity));
    }
    return std::make_unique<detail::PunchDriver<T>>(std::move(get), std::move(set), punch, vibrato, elasticity);
}

} // namespace

Tween Tween::To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    return Tween(ToDriver("Tween::To", std::move(get), std::move(set), end, duration), duration);
}

Tween Tween::To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration) {
    return Tween(ToDriver("Tween::To", std::move(get), std::move(set), end, duration), duration);
}

Tween Tween::FromTo(float from, float to, float duration, std::function<void(float)> set) {
    return Tween(FromToDriver(from, to, duration, std::move(set)), duration);
}

Tween Tween::FromTo(Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> set) {
    return Tween(FromToDriver(from, to, duration, std::move(set)), duration);
}

Tween Tween::Rotate(std::function<float()> getDegrees, std::function<void(float)> setDegrees, float endDegrees,
                    float duration, RotateMode mode) {
    constexpr const char* where = "Tween::Rotate";
    RequireCallable(where, "getter", getDegrees);
    RequireCallable(where, "setter", setDegrees);
    RequireFinite(where, "end angle", endDegrees);
    RequireSeconds(where, "duration", duration);
    return Tween(std::make_unique<detail::AngleDriver>(std::move(getDegrees), std::move(setDegrees), endDegrees,
                                                       mode == RotateMode::Shortest),
                 duration);
}

Tween Tween::Jump(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float power, int jumps,
                  float duration) {
    constexpr const char* where = "Tween::Jump";
    RequireCallable(where, "getter", get);
    RequireCallable(where, "setter", set);
    RequireFinite(where, "end position", end);
    RequireFinite(where, "jump power", power);
    RequireSeconds(where, "duration", duration);
    if (jumps < 1) throw std::invalid_argument(std::string(where) + ": jumps must be at least 1, got " + std::to_string(jumps));
    return Tween(std::make_unique<detail::JumpDriver>(std::move(get), std::move(set), end, power, jumps), duration);
}

Tween Tween::Punch(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 punch, float duration, int vibrato,
                   float elasticity) {
    // Linear takes the place of the default OutQuad, and a later SetEase can still change it.
    // SetEase returns a reference, so the return copies the tween and clones its driver.
    return Tween(PunchDriver(std::move(get), std::move(set), punch, duration, vibrato, elasticity), duration)
        .SetEase(Ease::Linear);
}

Tween Tween::Punch(std::function<float()> get, std::function<void(float)> set, float punch, float duration,
                   int vibrato, float elasticity) {
    return Tween(PunchDriver(std::move(get), std::move(set), punch, duration, vibrato, elasticity), duration)
        .SetEase(Ease::Linear);
}

Tween::Tween(std::unique_ptr<detail::TweenDriver> driver, float duration)
    : driver_(std::move(driver)), duration_(duration) {}

// Each copy gets its own clone of the driver, or none if the other tween has been moved from.
// started_ is copied along with it, so a copy of a running tween does not capture a new start.
Tween::Tween(const Tween& other)
    : Playable(other),
      driver_(other.driver_ ? other.driver_->Clone() : nullptr),
      duration_(other.duration_),
      delay_(other.delay_),
      loops_(other.loops_),
      loopType_(other.loopType_),
      ease_(other.ease_),
      relative_(other.relative_),
      started_(other.started_),
      onUpdate_(other.onUpdate_) {}

Tween& Tween::operator=(const Tween& other) {
    if (this != &other) *this = Tween(other);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    RequireSeconds("Tween::SetDelay", "delay", seconds);
    delay_ = seconds;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (count != -1 && count < 1) {
        throw std::invalid_argument("Tween::SetLoops: count must be -1 (for ever) or at least 1, got " +
                                    std::to_string(count));
    }
    loops_ = count;
    loopType_ = type;
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    relative_ = relative;
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    target_ = target;
    return *this;
}

Tween& Tween::SetAliveCheck(std::function<bool()> alive) {
    aliveCheck_ = std::move(alive);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

std::unique_ptr<Playable> Tween::Clone() const {
    return std::make_unique<Tween>(*this);
}

double Tween::TotalTime() const {
    // A tween of no length cannot loop: it lands on its end as soon as it starts.
    if (duration_ <= 0.0f) return delay_;
    if (loops_ < 0) return kForever;
    // The delay counts once, not per loop: a delay of 0.5, a duration of 2 and 3 loops give 6.5.
    return static_cast<double>(delay_) + static_cast<double>(duration_) * loops_;
}

double Tween::NextEventAfter(double t) const {
    // Only the start and the end are events; loop boundaries between them are not. With a delay of
    // 0.5 and a total of 6.5, t = -1 gives 0.5, t = 0.5 gives 6.5 and t = 6.5 gives kForever.
    if (t < delay_) return delay_;
    const double total = TotalTime();
    return t < total ? total : kForever;
}

// The loop index at local time t. A loop boundary counts as the end of the earlier loop, so the
// value at the last instant of a run (or of the loop being completed) is that loop's end value.
double Tween::LoopAt(double t) const {
    const double sinceStart = t - delay_;
    if (duration_ <= 0.0f || sinceStart <= 0.0) return 0.0;
    // With a duration of 2, 4 s after the delay gives ceil(2) - 1 = 1, the end of the second loop,
    // and 4.1 s gives loop 2.
    double loop = std::ceil(sinceStart / duration_) - 1.0;
    if (loops_ > 0) loop = std::min(loop, static_cast<double>(loops_ - 1));
    return std::max(loop, 0.0);
}

float Tween::LegProgress(double loop, double fraction) const {
    // Odd yoyo loops run the same curve backwards: loop 1 at fraction 0.25 evaluates the ease at
    // 0.75. An even number of loops therefore ends at progress 0, back at the start.
    const bool backwards = loopType_ == LoopType::Yoyo && std::fmod(loop, 2.0) == 1.0;
    const double leg = backwards ? 1.0 - fraction : fraction;
    return Evaluate(ease_, static_cast<float>(leg));
}

void Tween::StartIfNeeded() {
    if (started_) return;
    // Rewind does not clear this flag, so later passes of a looping sequence start from the value
    // captured in the first one.
    started_ = true;
    driver_->Capture(relative_);
}

void Tween::Step(double t) {
    const double total = TotalTime();
    t = std::min(t, total);
    local_ = t;
    if (t < delay_) return;
    StartIfNeeded();
    double fraction = 1.0;
    const double loop = LoopAt(t);
    // With a delay of 0.5 and a duration of 2, t = 4 gives 1.75 - 1 = 0.75 of loop 1. A duration
    // of 0 keeps the fraction at 1, the end of the motion.
    if (duration_ > 0.0f) fraction = std::clamp((t - delay_) / duration_ - loop, 0.0, 1.0);
    driver_->Apply(LegProgress(loop, fraction));
    // The setter is the caller's code and may kill this tween or a sequence holding it, in which
    // case no callback may follow.
    if (Stopped()) return;
    if (onUpdate_) {
        onUpdate_();
        if (Stopped()) return;
    }
    if (t >= total) Finish();
}

void Tween::RunToEnd() {
    StartIfNeeded();
    // An endless tween has no last loop, so it ends the current one: with a delay of 0.5, a
    // duration of 2 and local_ at 5 that is loop 2, and the clock stops at 6.5.
    const double loop = loops_ > 0 ? static_cast<double>(loops_ - 1) : LoopAt(local_);
    local_ = loops_ > 0 ? TotalTime() : delay_ + (loop + 1.0) * duration_;
    driver_->Apply(LegProgress(loop, 1.0));
    if (Stopped()) return;
    if (onUpdate_) {
        onUpdate_();
        if (Stopped()) return;
    }
    Finish();
}

void Tween::Rewind() {
    if (state_ == State::Killed) return;
    if (started_) {
        // Rewinding writes to the target without passing through AdvanceTo, so liveness is checked
        // here as well. A tween that never started has changed nothing and skips the write.
        if (!TargetAlive()) {
            state_ = State::Killed;
            return;
        }
        driver_->Apply(0.0f);
    }
    local_ = kNotBegun;
    state_ = State::Playing;
}

} // namespace brimvale::engine
