#pragma once

#include <cstdint>
#include <random>

namespace brimvale::engine {

// The game's one random generator. Everything random (spawn offsets, prize draws, the level
// drawn once the list is exhausted) draws from it, so a seed replays a run exactly.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}

    void Seed(std::uint64_t seed) { engine_.seed(seed); }

    // A uniform integer in [min, max). An empty range yields min.
    int Range(int min, int max)
    {
        if (max <= min) {
            return min;
        }
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
        return static_cast<int>(min + static_cast<std::int64_t>(engine_() % span));
    }

    // A uniform float in [min, max].
    float Range(float min, float max)
    {
        const double unit = static_cast<double>(engine_()) / static_cast<double>(std::mt19937_64::max());
        return static_cast<float>(min + (max - min) * unit);
    }

private:
    std::mt19937_64 engine_;
};

} // namespace brimvale::engine
