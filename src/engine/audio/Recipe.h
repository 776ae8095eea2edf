#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace brimvale::engine {

// The game ships no recorded audio: every clip is described by a recipe and synthesised when
// the game starts. The types here are what the recipe files say, already checked; times are
// seconds, pitches hertz, pitch offsets semitones.

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// Linear attack, decay to the sustain level while the note is held, then release to silence.
struct Envelope {
    float Attack = 0.002f;
    float Decay = 0.0f;
    float Sustain = 1.0f;
    float Release = 0.02f;
};

// A periodic wobble of the pitch, `Depth` semitones either side, fading in after `Delay`.
struct Vibrato {
    float Rate = 0.0f;
    float Depth = 0.0f;
    float Delay = 0.0f;
};

// One oscillator with its envelope, pitch movement and filters. In an effect the voice sets
// its own pitch and length; in an instrument an absent pitch follows the played note and an
// absent length follows how long the note is held.
struct Voice {
    engine::Wave Wave = engine::Wave::Sine;
    std::optional<float> Pitch;     // noise without a pitch is white; with one it is held
                                    // for one period, which gives it a tone
    float Transpose = 0.0f;
    float Sweep = 0.0f;             // glide, reached at the end of SweepTime
    std::optional<float> SweepTime; // absent: the voice's held length
    float Start = 0.0f;             // offset from the clip's or the note's start
    std::optional<float> Length;    // how long the voice is held, before its release
    float Volume = 0.5f;
    float Duty = 0.5f;              // square waves: the share of each period spent high
    engine::Envelope Envelope;
    engine::Vibrato Vibrato;
    float LowPass = 0.0f;           // one-pole cutoffs; 0 leaves the filter out
    float HighPass = 0.0f;
    std::uint32_t Seed = 1;         // noise only
};

// A one-shot sound: its voices layered, each at its own start.
struct EffectRecipe {
    std::string Name;               // the clip name the game asks for, e.g. "sfx/button_click"
    float Gain = 1.0f;
    std::vector<Voice> Voices;
};

struct Instrument {
    std::vector<Voice> Voices;
};

// One note of a pattern, after the pattern text has been read. No pitches means a trigger
// ("x"), which plays the instrument's voices at their own pitches.
struct NoteEvent {
    int Step = 0;
    int Steps = 1;
    std::vector<float> Pitches;
};

struct MusicTrack {
    std::string Instrument;
    float Volume = 1.0f;
    int Steps = 0;                  // length of the pattern; it repeats to fill the loop
    std::vector<NoteEvent> Notes;
};

// A looping piece: tracks of note patterns on a grid of steps, each played on an instrument.
struct MusicRecipe {
    std::string Name;               // e.g. "music/background_home"
    float Tempo = 120.0f;           // beats per minute
    int StepsPerBeat = 4;
    int LoopBeats = 32;
    float Gain = 1.0f;
    std::map<std::string, Instrument> Instruments;
    std::vector<MusicTrack> Tracks;

    int LoopSteps() const { return StepsPerBeat * LoopBeats; }
    double LoopSeconds() const { return LoopBeats * 60.0 / Tempo; }
};

// Every recipe the game can ask for.
struct RecipeBook {
    std::vector<EffectRecipe> Effects;
    std::vector<MusicRecipe> Music;

    const EffectRecipe* FindEffect(const std::string& name) const;
    const MusicRecipe* FindMusic(const std::string& name) const;
};

} // namespace brimvale::engine
