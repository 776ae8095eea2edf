#pragma once

#include <cstdint>

namespace brimvale::engine {

// Game time: the frame clock. Every delay, repeating call, tween and sequence runs on it, so a
// test or the driver that steps frames controls all of them.
class GameClock {
public:
    static constexpr double FixedDeltaTime = 0.02;

    double Time() const { return time_; }
    float DeltaTime() const { return deltaTime_; }
    std::uint64_t FrameCount() const { return frameCount_; }

    void BeginFrame(double dt)
    {
        deltaTime_ = static_cast<float>(dt);
        time_ += dt;
        ++frameCount_;
    }

private:
    double time_ = 0;
    float deltaTime_ = 0;
    std::uint64_t frameCount_ = 0;
};

} // namespace brimvale::engine
