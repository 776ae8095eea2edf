/*
 * Advances, completes and kills one step in a tree, and answers whether it is stopped or its
 * target gone by walking up the parent links. AdvanceTo marks the step busy while Step runs, so a
 * callback that advances it again does nothing, and a completing Kill is only noted until the
 * frame's work is done. Killed is final, since the steps' Rewind methods leave it alone, whereas
 * Completed can be rewound.
 */
#include "engine/tween/Playable.h"

namespace brimvale::engine {

bool Playable::Stopped() const {
    for (const Playable* p = this; p != nullptr; p = p->parent_) {
        if (p->state_ != State::Playing) return true;
    }
    return false;
}

bool Playable::TargetAlive() const {
    for (const Playable* p = this; p != nullptr; p = p->parent_) {
        if (p->aliveCheck_ && !p->aliveCheck_()) return false;
    }
    return true;
}

void Playable::Finish() {
    // The state changes first, so a Kill(true) from inside the callback finds a completed step and
    // cannot run it to its end twice.
    state_ = State::Completed;
    if (onComplete_) onComplete_();
}

void Playable::AdvanceTo(double t) {
    if (state_ != State::Playing || busy_) return;
    if (!TargetAlive()) {
        state_ = State::Killed;
        return;
    }
    const Busy busy(*this);
    Step(t);
    // A callback asked to complete this step while it was running; the frame's work is finished
    // first so callbacks still fire in time order, then the step runs to its end.
    while (completeRequested_ && state_ == State::Playing && !Stopped()) {
        completeRequested_ = false;
        RunToEnd();
    }
    completeRequested_ = false;
    if (killRequested_) state_ = State::Killed;
    killRequested_ = false;
}

void Playable::Kill(bool complete) {
    if (state_ == State::Killed) return;
    if (complete && state_ == State::Playing) {
        if (busy_) {
            completeRequested_ = true;
            killRequested_ = true;
            return;
        }
        if (TargetAlive()) {
            const Busy busy(*this);
            RunToEnd();
        }
    }
    state_ = State::Killed;
}

int Playable::KillTarget(const void* target, bool complete) {
    if (target == nullptr || state_ == State::Killed) return 0;
    if (target_ == target) {
        // Only a playing step counts, though a completed one is killed too. A match also ends the
        // search, as killing a sequence stops what it holds.
        const bool wasPlaying = state_ == State::Playing;
        Kill(complete);
        return wasPlaying ? 1 : 0;
    }
    int killed = 0;
    for (int i = 0; i < ChildCount(); ++i) killed += ChildAt(i)->KillTarget(target, complete);
    return killed;
}

bool Playable::Animates(const void* target) const {
    if (target == nullptr || state_ == State::Killed) return false;
    if (target_ == target) return true;
    for (int i = 0; i < ChildCount(); ++i) {
        if (ChildAt(i)->Animates(target)) return true;
    }
    return false;
}

void Playable::Attach(Playable* parent) {
    // Copies and moves carry parent_ over as it was, so a tree needs attaching again at its final
    // address before Stopped or TargetAlive can walk it.
    parent_ = parent;
    for (int i = 0; i < ChildCount(); ++i) ChildAt(i)->Attach(this);
}

Playable* Playable::ChildAt(int) const {
    return nullptr;
}

} // namespace brimvale::engine
