#pragma once

#include <string>

namespace brimvale::engine {

// Where sound goes: one looping music player and overlapping one-shot effects, clips named by
// the recipe they were made from. The window build plugs in the mixer; headless runs have none
// and stay silent.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual void PlayEffect(const std::string& clip) = 0;
    // Makes `clip` the music and plays it from its start, also when it was already playing.
    virtual void PlayMusic(const std::string& clip, bool loop) = 0;
    virtual void PauseMusic() = 0;
};

} // namespace brimvale::engine
