#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace brimvale::engine::tests {

// Measures of a stretch of a mix, given in seconds, so that tests read like listening notes.
struct Stretch {
    const std::vector<float>& Mix;
    int SampleRate;
    double From;
    double To;

    std::size_t First() const { return static_cast<std::size_t>(From * SampleRate); }
    std::size_t Last() const { return std::min(Mix.size(), static_cast<std::size_t>(To * SampleRate)); }

    // Upward zero crossings per second: the pitch of any of the tonal waves.
    double Frequency() const {
        int crossings = 0;
        std::size_t firstCrossing = 0;
        std::size_t lastCrossing = 0;
        for (std::size_t i = First() + 1; i < Last(); ++i) {
            if (Mix[i - 1] < 0.0f && Mix[i] >= 0.0f) {
                if (crossings == 0) {
                    firstCrossing = i;
                }
                lastCrossing = i;
                ++crossings;
            }
        }
        if (crossings < 2) {
            return 0.0;
        }
        return (crossings - 1) * static_cast<double>(SampleRate) / static_cast<double>(lastCrossing - firstCrossing);
    }

    double Peak() const {
        float peak = 0.0f;
        for (std::size_t i = First(); i < Last(); ++i) {
            peak = std::max(peak, std::abs(Mix[i]));
        }
        return peak;
    }

    double Rms() const {
        double sum = 0.0;
        for (std::size_t i = First(); i < Last(); ++i) {
            sum += static_cast<double>(Mix[i]) * Mix[i];
        }
        return Last() > First() ? std::sqrt(sum / static_cast<double>(Last() - First())) : 0.0;
    }
};

} // namespace brimvale::engine::tests
