/*
 * Renders recipes in three stages: SampleCount fixes the length, Mix adds every voice into a float
 * buffer of that length, and ToPcm limits and converts the result. Music wraps past the buffer's
 * end to its start, while effects stop there. The sample rate is the only state and rendering does
 * not change it, so RenderAll can render on several threads at once.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <future>
#include <stdexcept>

#include "engine/audio/VoiceRenderer.h"

namespace brimvale::engine {

Synth::Synth(int sampleRate) : sampleRate_(sampleRate)
{
    if (sampleRate <= 0) {
        throw std::invalid_argument("the sample rate must be positive, got " + std::to_string(sampleRate));
    }
}

std::size_t Synth::SampleCount(const EffectRecipe& effect) const
{
    double seconds = 0.0;
    for (const Voice& voice : effect.Voices) {
        // ReadVoice demands a Length of every effect voice, so the held time of 0 goes unused,
        // here and in Mix.
        seconds = std::max(seconds, VoiceSeconds(voice, 0.0));
    }
    // Recipe times are floats: 0.25 + 0.1 + 0.3 comes out a hair above 0.65, which must not
    // cost a sample of silence.
    return static_cast<std::size_t>(std::ceil(seconds * sampleRate_ - 1e-3));
}

std::size_t Synth::SampleCount(const MusicRecipe& music) const
{
    return static_cast<std::size_t>(std::llround(music.LoopSeconds() * sampleRate_));
}

std::vector<float> Synth::Mix(const EffectRecipe& effect) const
{
    std::vector<float> mix(SampleCount(effect), 0.0f);
    for (const Voice& voice : effect.Voices) {
        AddVoice(voice, VoiceSounding{0.0, 0.0, std::nullopt, effect.Gain}, sampleRate_, false, mix);
    }
    return mix;
}

std::vector<float> Synth::Mix(const MusicRecipe& music) const
{
    std::vector<float> mix(SampleCount(music), 0.0f);
    // 32 beats at tempo 120 last 16 seconds; over 128 steps that makes 0.125 seconds each.
    const double stepSeconds = music.LoopSeconds() / music.LoopSteps();
    for (const MusicTrack& track : music.Tracks) {
        const auto instrument = music.Instruments.find(track.Instrument);
        if (instrument == music.Instruments.end()) {
            throw std::invalid_argument(music.Name + ": no instrument named \"" + track.Instrument + "\"");
        }
        const float volume = track.Volume * music.Gain;
        // Needs track.Steps above zero, which ReadTrack ensures; at zero the condition would hold
        // forever.
        for (int repeat = 0; repeat * track.Steps < music.LoopSteps(); ++repeat) {
            for (const NoteEvent& note : track.Notes) {
                VoiceSounding sounding{(repeat * track.Steps + note.Step) * stepSeconds, note.Steps * stepSeconds,
                                       std::nullopt, volume};
                for (const Voice& voice : instrument->second.Voices) {
                    // A trigger sounds each voice once, with NotePitch still empty; a chord of
                    // three notes sounds each voice three times.
                    if (note.Pitches.empty()) {
                        AddVoice(voice, sounding, sampleRate_, true, mix);
                    }
                    for (const float pitch : note.Pitches) {
                        sounding.NotePitch = pitch;
                        AddVoice(voice, sounding, sampleRate_, true, mix);
                    }
                }
            }
        }
    }
    return mix;
}

PcmClip Synth::Render(const EffectRecipe& effect) const
{
    return ToPcm(Mix(effect), sampleRate_);
}

PcmClip Synth::Render(const MusicRecipe& music) const
{
    return ToPcm(Mix(music), sampleRate_);
}

std::map<std::string, PcmClip> Synth::RenderAll(const RecipeBook& book) const
{
    // The pieces of music are the long renders; each gets a thread of its own while this one
    // does the effects.
    std::vector<std::future<PcmClip>> music;
    for (const MusicRecipe& piece : book.Music) {
        // The lambda refers to this object and the book. That holds even if an effect throws
        // below, because a future from std::async waits for its thread when destroyed.
        music.push_back(std::async(std::launch::async, [this, &piece] { return Render(piece); }));
    }
    std::map<std::string, PcmClip> clips;
    for (const EffectRecipe& effect : book.Effects) {
        clips.emplace(effect.Name, Render(effect));
    }
    for (std::size_t i = 0; i < music.size(); ++i) {
        clips.emplace(book.Music[i].Name, music[i].get());
    }
    return clips;
}

PcmClip ToPcm(const std::vector<float>& mix, int sampleRate)
{
    PcmClip clip;
    clip.SampleRate = sampleRate;
    clip.Samples.reserve(mix.size());
    for (const float value : mix) {
        // Unlimited, 1.5 would become 49151, beyond 16 bits.
        const float limited = std::clamp(value, -1.0f, 1.0f);
        clip.Samples.push_back(static_cast<std::int16_t>(std::lround(limited * 32767.0f)));
    }
    return clip;
}

} // namespace brimvale::engine
