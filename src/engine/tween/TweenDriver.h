#pragma once

#include "engine/core/Vec2.h"

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

// What a tween writes to its target. A driver reads its start when the tween starts (not when it
// is built, so a step in a sequence begins where the previous step left off) and then turns eased
// progress, 0 at the start and 1 at the end, into a value for the setter. Internal to the tween
// system.
namespace brimvale::engine::detail {

class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    virtual std::unique_ptr<TweenDriver> Clone() const = 0;
    virtual void Capture(bool relative) = 0;
    virtual void Apply(float progress) = 0;
};

// Exact at both ends (a * 0 + b * 1 == b), unlike a + (b - a) * p, so a tween lands on its end value
// to the last bit.
template <typename T>
T Mix(T a, T b, float p) {
    return a * (1.0f - p) + b * p;
}

// A straight interpolation from start to end; the start is either fixed or read from the getter.
template <typename T>
class ValueDriver : public TweenDriver {
public:
    ValueDriver(std::function<T()> get, std::function<void(T)> set, T start, T end)
        : get_(std::move(get)), set_(std::move(set)), start_(start), endSetting_(end), end_(end) {}

    std::unique_ptr<TweenDriver> Clone() const override { return std::make_unique<ValueDriver>(*this); }

    void Capture(bool relative) override {
        if (get_) start_ = get_();
        end_ = relative ? start_ + endSetting_ : endSetting_;
    }

    void Apply(float progress) override { set_(Mix(start_, end_, progress)); }

protected:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T start_;
    T endSetting_;
    T end_;
};

// An angle in degrees. Beyond360 keeps the number as given, so 0 -> 720 turns twice; Shortest
// picks the end among its equivalents (end + k * 360) nearest to the start, so 350 -> 10 passes 0.
class AngleDriver final : public ValueDriver<float> {
public:
    AngleDriver(std::function<float()> get, std::function<void(float)> set, float end, bool shortest)
        : ValueDriver(std::move(get), std::move(set), 0.0f, end), shortest_(shortest) {}

    std::unique_ptr<TweenDriver> Clone() const override { return std::make_unique<AngleDriver>(*this); }

    void Capture(bool relative) override {
        ValueDriver::Capture(relative);
        if (shortest_ && !relative) end_ = start_ + std::remainder(end_ - start_, 360.0f);
    }

private:
    bool shortest_;
};

// Moves along the straight line from start to end while hopping `jumps` times; each hop is a
// parabola rising `power` above the line. Hops end on the line, so the last one lands on the end.
class JumpDriver final : public TweenDriver {
public:
    JumpDriver(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float power, int jumps)
        : get_(std::move(get)), set_(std::move(set)), endSetting_(end), end_(end), power_(power), jumps_(jumps) {}

    std::unique_ptr<TweenDriver> Clone() const override { return std::make_unique<JumpDriver>(*this); }

    void Capture(bool relative) override {
        start_ = get_();
        end_ = relative ? start_ + endSetting_ : endSetting_;
    }

    void Apply(float progress) override {
        const float phase = progress * static_cast<float>(jumps_);
        const float hop = phase - std::floor(phase);
        const float height = power_ * 4.0f * hop * (1.0f - hop);
        set_(Mix(start_, end_, progress) + Vec2{0.0f, height});
    }

private:
    std::function<Vec2()> get_;
    std::function<void(Vec2)> set_;
    Vec2 start_;
    Vec2 endSetting_;
    Vec2 end_;
    float power_;
    int jumps_;
};

// A kick away from the value the target had, swinging back and settling on it. The run is split
// into vibrato + 1 half-swings of equal length: the first goes out by the full punch, each later one
// is smaller (linear decay) and reverses direction; swings towards the far side of the origin are
// scaled by elasticity (0: never past the origin, 1: as far as the forward swing).
template <typename T>
class PunchDriver final : public TweenDriver {
public:
    PunchDriver(std::function<T()> get, std::function<void(T)> set, T punch, int vibrato, float elasticity)
        : get_(std::move(get)), set_(std::move(set)), punch_(punch), vibrato_(vibrato), elasticity_(elasticity) {}

    std::unique_ptr<TweenDriver> Clone() const override { return std::make_unique<PunchDriver>(*this); }

    void Capture(bool) override { origin_ = get_(); }

    void Apply(float progress) override {
        if (progress <= 0.0f || progress >= 1.0f) {
            set_(origin_);
            return;
        }
        const float swings = static_cast<float>(vibrato_ + 1);
        const float position = progress * swings;
        const float swing = std::floor(position);
        const float amplitude = (swings - swing) / swings;
        const bool back = static_cast<int>(swing) % 2 == 1;
        const float side = back ? -elasticity_ : 1.0f;
        const float wave = std::sin(std::numbers::pi_v<float> * (position - swing));
        set_(origin_ + punch_ * (amplitude * side * wave));
    }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T origin_{};
    T punch_;
    int vibrato_;
    float elasticity_;
};

} // namespace brimvale::engine::detail
