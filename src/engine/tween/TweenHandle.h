#pragma once

#include "engine/tween/Playable.h"

#include <memory>

namespace brimvale::engine {

// A non-owning reference to a tween or sequence started by a TweenManager. It outlives what it
// refers to safely: once the tween has completed or been killed (or its manager is gone) the
// handle reports it dead, and killing through it does nothing. A default handle refers to nothing.
class TweenHandle {
public:
    TweenHandle() = default;

    bool IsAlive() const {
        const auto playable = playable_.lock();
        return playable && playable->state_ == Playable::State::Playing;
    }

private:
    friend class TweenManager;
    explicit TweenHandle(std::weak_ptr<Playable> playable) : playable_(std::move(playable)) {}

    std::weak_ptr<Playable> playable_;
};

} // namespace brimvale::engine
