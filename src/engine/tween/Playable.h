#pragma once

#include <functional>
#include <limits>
#include <memory>

namespace brimvale::engine {

class Sequence;
class TweenHandle;
class TweenManager;

// Something that plays on game time: a tween, a callback step or a whole sequence. Each one keeps
// its own local clock (0 is the moment it begins) that only moves forward; a sequence that loops
// rewinds its steps explicitly. The playing machinery is private: only a Sequence and the
// TweenManager drive it, so game code can describe motion but never half-run it.
class Playable {
public:
    virtual ~Playable() = default;

    // The key that TweenManager::Kill(target) matches; nullptr when none was set.
    const void* Target() const { return target_; }

protected:
    Playable() = default;
    Playable(const Playable&) = default;
    Playable& operator=(const Playable&) = default;
    Playable(Playable&&) noexcept = default;
    Playable& operator=(Playable&&) noexcept = default;

    enum class State { Playing, Completed, Killed };

    static constexpr double kNotBegun = -1.0;
    static constexpr double kForever = std::numeric_limits<double>::infinity();

    // True once this step or a sequence holding it has stopped; checked after every callback,
    // because a callback may kill what is running it.
    bool Stopped() const;
    // False once the liveness check of this step, or of a sequence holding it, reports its target
    // gone. Such a step is dropped without touching the target again.
    bool TargetAlive() const;
    // Marks the step completed, then runs OnComplete.
    void Finish();

    double local_ = kNotBegun;
    State state_ = State::Playing;
    const void* target_ = nullptr;
    std::function<bool()> aliveCheck_;
    std::function<void()> onComplete_;

private:
    friend class Sequence;
    friend class TweenHandle;
    friend class TweenManager;

    void AdvanceTo(double t);
    void Kill(bool complete);
    int KillTarget(const void* target, bool complete);
    bool Animates(const void* target) const;
    void Attach(Playable* parent);

    virtual std::unique_ptr<Playable> Clone() const = 0;
    // Delay plus every loop; kForever for a step that loops forever.
    virtual double TotalTime() const = 0;
    // The first local time after t at which something happens that a later step may depend on
    // (the step starts and reads its start value, a callback fires, a loop or the step ends);
    // kForever when nothing does. A sequence splits a long frame at these times so that its steps
    // see each other's effects in time order. Depends on the structure only, not on the state.
    virtual double NextEventAfter(double t) const = 0;
    // Moves forward to local time t, applying values and firing every callback on the way.
    virtual void Step(double t) = 0;
    // Jumps to where the run ends (for a step that loops forever, the end of the current loop),
    // firing what lies on the way, then finishes.
    virtual void RunToEnd() = 0;
    // Puts the target back where this step found it, ready to play again from the start.
    virtual void Rewind() = 0;
    virtual int ChildCount() const { return 0; }
    virtual Playable* ChildAt(int index) const;

    // Marks the step as running for the length of a call, also when a callback throws, so a later
    // frame can still play it.
    class Busy {
    public:
        explicit Busy(Playable& playable) : playable_(playable) { playable_.busy_ = true; }
        ~Busy() { playable_.busy_ = false; }
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        Playable& playable_;
    };

    Playable* parent_ = nullptr;
    bool busy_ = false;
    bool completeRequested_ = false;
    bool killRequested_ = false;
};

} // namespace brimvale::engine
