#pragma once

#include "engine/core/Vec2.h"
#include "engine/tween/TweenManager.h"

#include <cmath>
#include <functional>
#include <vector>

namespace brimvale::engine::testing {

// Something a tween can write to, remembering every value it was given.
template <typename T>
struct Probe {
    T value{};
    std::vector<T> written;

    std::function<T()> Get() {
        return [this] { return value; };
    }
    std::function<void(T)> Set() {
        return [this](T v) {
            value = v;
            written.push_back(v);
        };
    }
};

// Plays `seconds` of game time in frames of `frame` seconds, as the frame loop would.
inline void PlayFor(TweenManager& tweens, float seconds, float frame = 1.0f / 60.0f) {
    const int frames = static_cast<int>(std::lround(seconds / frame));
    for (int i = 0; i < frames; ++i) tweens.Advance(frame);
}

} // namespace brimvale::engine::testing
