#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace brimvale::engine {

// Synthesised sound ready to play: signed 16-bit mono samples.
struct PcmClip {
    int SampleRate = 44100;
    std::vector<std::int16_t> Samples;

    double Seconds() const { return static_cast<double>(Samples.size()) / SampleRate; }
};

} // namespace brimvale::engine
