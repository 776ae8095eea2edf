#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/PcmClip.h"
#include "engine/audio/Recipe.h"

namespace brimvale::engine {

// Turns recipes into sound. Rendering is a pure function of the recipe and the sample rate:
// the same recipe gives the same samples at every start, noise included.
class Synth {
public:
    static constexpr int DefaultSampleRate = 44100;

    explicit Synth(int sampleRate = DefaultSampleRate);

    int SampleRate() const { return sampleRate_; }

    // An effect lasts until its last voice has released; a piece lasts exactly one loop.
    std::size_t SampleCount(const EffectRecipe& effect) const;
    std::size_t SampleCount(const MusicRecipe& music) const;

    // The mix before conversion, where 1 is full scale; a recipe that goes beyond it clips.
    std::vector<float> Mix(const EffectRecipe& effect) const;
    // A loop whose end runs seamlessly into its start: tails of its last notes are heard
    // over its first.
    std::vector<float> Mix(const MusicRecipe& music) const;

    PcmClip Render(const EffectRecipe& effect) const;
    PcmClip Render(const MusicRecipe& music) const;

    // Every clip of the book, by clip name.
    std::map<std::string, PcmClip> RenderAll(const RecipeBook& book) const;

private:
    int sampleRate_;
};

// Full scale is 32767; anything louder is held at the limit rather than wrapping around.
PcmClip ToPcm(const std::vector<float>& mix, int sampleRate);

} // namespace brimvale::engine
