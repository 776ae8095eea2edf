#pragma once

#include "engine/core/Vec2.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Playable.h"
#include "engine/tween/TweenDriver.h"

#include <functional>
#include <memory>

namespace brimvale::engine {

// Restart jumps back to the start at the end of each loop; Yoyo plays every second loop backwards
// (the ease mirrored in time, so the way back looks like the way out played in reverse).
enum class LoopType { Restart, Yoyo };

// Beyond360 tweens the angle as a plain number (0 -> 720 turns twice, -90 -> 270 a full turn);
// Shortest goes the short way round to the same final orientation.
enum class RotateMode { Beyond360, Shortest };

// A value animated over `duration` seconds of game time, written through a setter. A tween knows
// nothing about objects: it is keyed by an opaque target pointer for killing, and an optional
// liveness check lets it drop itself once the object it writes to is gone.
//
// Built as a value and handed to TweenManager::Play or to a Sequence:
//   tweens.Play(Tween::To(getAlpha, setAlpha, 1.0f, 0.3f).SetTarget(&group).OnComplete(shown));
// Values "to" an end read their start from the getter at the moment the tween starts (after its
// delay), so a tween queued in a sequence starts from where the previous step left the value.
class Tween final : public Playable {
public:
    static Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
    static Tween To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float duration);
    static Tween FromTo(float from, float to, float duration, std::function<void(float)> set);
    static Tween FromTo(Vec2 from, Vec2 to, float duration, std::function<void(Vec2)> set);

    // An angle in degrees, see RotateMode.
    static Tween Rotate(std::function<float()> getDegrees, std::function<void(float)> setDegrees, float endDegrees,
                        float duration, RotateMode mode = RotateMode::Beyond360);

    // Travels from the current position to `end` in `jumps` hops, each rising `power` above the
    // straight line; lands exactly on `end`. The ease shapes the whole run.
    static Tween Jump(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float power, int jumps,
                      float duration);

    // Kicks the value by `punch` and lets it swing back to where it was: vibrato is the number of
    // swings after the first (0: straight out and back), elasticity (0..1) how far the swings go
    // past the original value. Ends exactly on the original value. Eases Linear unless told.
    static Tween Punch(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 punch, float duration,
                       int vibrato = 10, float elasticity = 1.0f);
    static Tween Punch(std::function<float()> get, std::function<void(float)> set, float punch, float duration,
                       int vibrato = 10, float elasticity = 1.0f);

    Tween(const Tween& other);
    Tween& operator=(const Tween& other);
    Tween(Tween&&) noexcept = default;
    Tween& operator=(Tween&&) noexcept = default;
    ~Tween() override = default;

    Tween& SetEase(Ease ease);
    // Waits this long before starting; applies once, not before every loop.
    Tween& SetDelay(float seconds);
    // count: how many times to play, -1 for ever.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // The end becomes an offset from the start value (read when the tween starts).
    Tween& SetRelative(bool relative = true);
    Tween& SetTarget(const void* target);
    // Asked before every write; once it answers false the tween is dropped without calling its
    // setter or callbacks again.
    Tween& SetAliveCheck(std::function<bool()> alive);
    // After every write of the value.
    Tween& OnUpdate(std::function<void()> callback);
    // Once, after the last write, when every loop has played (or the tween is killed completing).
    Tween& OnComplete(std::function<void()> callback);

    float Duration() const { return duration_; }
    float Delay() const { return delay_; }
    int Loops() const { return loops_; }

private:
    Tween(std::unique_ptr<detail::TweenDriver> driver, float duration);

    std::unique_ptr<Playable> Clone() const override;
    double TotalTime() const override;
    double NextEventAfter(double t) const override;
    void Step(double t) override;
    void RunToEnd() override;
    void Rewind() override;

    void StartIfNeeded();
    double LoopAt(double t) const;
    float LegProgress(double loop, double fraction) const;

    std::unique_ptr<detail::TweenDriver> driver_;
    float duration_;
    float delay_ = 0.0f;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = kDefaultEase;
    bool relative_ = false;
    bool started_ = false;
    std::function<void()> onUpdate_;
};

} // namespace brimvale::engine
