#pragma once

#include "engine/core/Faults.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

#include <memory>
#include <vector>

namespace brimvale::engine {

// Owns every running tween and sequence and plays them on game time: the frame loop calls
// Advance once per frame with the frame's game-time step. Everything is keyed by the target
// pointer its tweens were given, so "stop everything on this object" is one call.
//
// Callbacks may start and kill tweens, their own included, while Advance or Kill runs: a tween
// started from a callback begins on the next Advance, and killed tweens are only flagged during the
// walk and removed once it has finished. Main thread only, like everything that touches objects.
// With a fault policy set, a tween or sequence whose callback (or getter, setter) throws during
// Advance is reported and dropped; without one the exception goes on to the caller.
class TweenManager {
public:
    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    ~TweenManager() = default;

    void SetFaults(Faults* faults) { faults_ = faults; }

    // Starts playing on the next Advance.
    TweenHandle Play(Tween tween);
    TweenHandle Play(Sequence sequence);

    // Moves every running tween forward by dt seconds of game time.
    void Advance(float dt);

    // Stops every tween and sequence with this target, including those nested in sequences with
    // other targets (the sequence plays on without them). With complete, each first jumps to its
    // end values and runs its completion callbacks; something looping for ever finishes its
    // current loop. Completing a tween from inside one of its own callbacks takes effect as soon
    // as that callback returns. Returns how many were stopped; a null target matches nothing.
    int Kill(const void* target, bool complete = false);
    void Kill(const TweenHandle& handle, bool complete = false);
    void KillAll(bool complete = false);

    bool IsTweening(const void* target) const;
    // Tweens and sequences still playing, those waiting for their first Advance included.
    int PlayingCount() const;

private:
    struct Entry {
        std::shared_ptr<Playable> playable;
        double elapsed = 0.0;
    };

    // Keeps the lists still while callbacks may run, and tidies them when the outermost walk ends.
    class Walk {
    public:
        explicit Walk(TweenManager& manager) : manager_(manager) { ++manager_.walkDepth_; }
        ~Walk();
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;

    private:
        TweenManager& manager_;
    };

    TweenHandle Start(std::shared_ptr<Playable> playable);
    template <typename F>
    void ForEachPlaying(F&& visit);

    Faults* faults_ = nullptr;
    std::vector<Entry> entries_;
    std::vector<Entry> started_; // played during a walk; join entries_ when it ends
    int walkDepth_ = 0;
    bool advancing_ = false;
};

} // namespace brimvale::engine
