/*
 * Renders small recipes made in code and measures the result for length, pitch, level, loudness
 * and repeatability. Helpers build the voices, effects and music; Mix turns them into float
 * samples, and Stretch measures a window of those given in seconds. Many windows lie a little
 * inside the part they examine, so that attacks, releases and note edges do not disturb the
 * reading. Where a test builds a new Synth for each rendering, nothing can carry over from one to
 * the next.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/NotePattern.h"
#include "engine/audio/Synth.h"
#include "engine/audio/SignalMeasures.h"

namespace brimvale::engine {
namespace {

using tests::Stretch;

constexpr int kRate = Synth::DefaultSampleRate;

Voice Tone(Wave wave, float pitch, float length)
{
    Voice voice;
    voice.Wave = wave;
    voice.Pitch = pitch;
    voice.Length = length;
    // A 5 ms attack, no decay, full sustain and a 10 ms release keep the level flat for nearly the
    // whole held length. Volume stays at its default unless a test sets it.
    voice.Envelope = Envelope{0.005f, 0.0f, 1.0f, 0.01f};
    return voice;
}

EffectRecipe EffectOf(std::vector<Voice> voices)
{
    // A gain of 1 leaves the voice levels as they are.
    return EffectRecipe{"sfx/test", 1.0f, std::move(voices)};
}

TEST(Synth, EffectLastsUntilItsLastVoiceHasReleasedAndVoicesStartAtTheirOffsets)
{
    Voice early = Tone(Wave::Sine, 440.0f, 0.1f);
    early.Envelope.Release = 0.05f;
    Voice late = Tone(Wave::Triangle, 660.0f, 0.1f);
    late.Start = 0.25f;
    late.Envelope.Release = 0.3f;
    const EffectRecipe effect = EffectOf({early, late});

    const Synth synth;
    const auto mix = synth.Mix(effect);
    // The late voice ends last: start 0.25 + held 0.1 + release 0.3 = 0.65 s. The early one is
    // over at 0.15 s, which leaves true silence until 0.25 s.
    ASSERT_EQ(mix.size(), static_cast<std::size_t>(std::ceil(0.65 * kRate)));
    EXPECT_EQ(synth.Render(effect).Samples.size(), mix.size());
    EXPECT_GT((Stretch{mix, kRate, 0.0, 0.1}.Peak()), 0.4);
    EXPECT_EQ((Stretch{mix, kRate, 0.16, 0.25}.Peak()), 0.0);
    EXPECT_GT((Stretch{mix, kRate, 0.26, 0.35}.Peak()), 0.4);
    EXPECT_GT((Stretch{mix, kRate, 0.5, 0.55}.Peak()), 0.05); // the late voice's release
}

struct PitchCase {
    std::string name;
    Wave wave;
    float pitch;
};

class SynthPitch : public ::testing::TestWithParam<PitchCase> {};

TEST_P(SynthPitch, EveryWaveSoundsAtItsPitch)
{
    const auto& param = GetParam();
    const auto mix = Synth().Mix(EffectOf({Tone(param.wave, param.pitch, 0.5f)}));
    // Starts after the attack and ends before the release. The tolerance is 1 percent, or 4.4 Hz
    // at 440.
    EXPECT_NEAR((Stretch{mix, kRate, 0.05, 0.45}.Frequency()), param.pitch, param.pitch * 0.01);
    EXPECT_LE((Stretch{mix, kRate, 0.0, 0.6}.Peak()), 0.55);
}

INSTANTIATE_TEST_SUITE_P(Waves, SynthPitch,
                         ::testing::Values(PitchCase{"Sine", Wave::Sine, 440.0f},
                                           PitchCase{"Square", Wave::Square, *NoteFrequency("C5")},
                                           PitchCase{"Triangle", Wave::Triangle, 220.0f},
                                           PitchCase{"Saw", Wave::Saw, 330.0f}),
                         [](const auto& test) { return test.param.name; });

TEST(Synth, SweepGlidesToItsIntervalAndStaysThere)
{
    Voice voice = Tone(Wave::Sine, 440.0f, 1.0f);
    // Twelve semitones in 0.5 s, gliding evenly in semitones. Around 0.015 s the pitch is up 0.36
    // semitone, near 449 Hz; at 0.25 s it is up six, a factor of the square root of 2; from 0.5 s
    // it stays an octave up, at 880 Hz.
    voice.Sweep = 12.0f;
    voice.SweepTime = 0.5f;
    const auto mix = Synth().Mix(EffectOf({voice}));
    EXPECT_NEAR((Stretch{mix, kRate, 0.0, 0.03}.Frequency()), 450.0, 15.0);
    EXPECT_NEAR((Stretch{mix, kRate, 0.24, 0.26}.Frequency()), 440.0 * std::sqrt(2.0), 15.0);
    EXPECT_NEAR((Stretch{mix, kRate, 0.55, 0.95}.Frequency()), 880.0, 3.0);
}

TEST(Synth, VibratoWobblesAroundThePitchByItsDepth)
{
    Voice voice = Tone(Wave::Sine, 440.0f, 1.2f);
    voice.Vibrato = Vibrato{5.0f, 1.0f, 0.0f};
    const auto mix = Synth().Mix(EffectOf({voice}));
    double lowest = 1e9;
    double highest = 0.0;
    // The vibrato runs at 5 cycles a second, so one cycle of 0.2 s spans ten of these 20 ms
    // windows, and some fall near each extreme.
    for (double from = 0.2; from < 1.15; from += 0.02) {
        const double frequency = Stretch{mix, kRate, from, from + 0.02}.Frequency();
        lowest = std::min(lowest, frequency);
        highest = std::max(highest, frequency);
    }
    // One semitone either side is 415 to 466 Hz; short windows see a little less than that.
    EXPECT_LT(lowest, 425.0);
    EXPECT_GT(highest, 455.0);
    // One full second holds five whole cycles, so the wobble averages out to the plain pitch.
    EXPECT_NEAR((Stretch{mix, kRate, 0.2, 1.2}.Frequency()), 440.0, 4.0);
}

struct EnvelopeCase {
    double at;
    double level;
};

TEST(Synth, EnvelopeRisesDecaysToItsSustainAndReleasesAfterTheHeldLength)
{
    Voice voice = Tone(Wave::Sine, 1000.0f, 0.4f);
    voice.Volume = 1.0f;
    // Attack 0.1 s, decay 0.1 s to a sustain of 0.5, release 0.2 s from the end of the held 0.4 s.
    // At 0.15 s the decay is halfway, so 0.75; at 0.5 s half the release is left, so 0.25; at 0.59
    // s a twentieth of it is left, so 0.025.
    voice.Envelope = Envelope{0.1f, 0.1f, 0.5f, 0.2f};
    const auto mix = Synth().Mix(EffectOf({voice}));
    ASSERT_EQ(mix.size(), static_cast<std::size_t>(std::ceil(0.6 * kRate)));
    for (const auto& [at, level] : {EnvelopeCase{0.05, 0.5}, EnvelopeCase{0.1, 1.0}, EnvelopeCase{0.15, 0.75},
                                    EnvelopeCase{0.3, 0.5}, EnvelopeCase{0.5, 0.25}, EnvelopeCase{0.59, 0.025}}) {
        // The 2 ms window holds two cycles of the 1000 Hz tone, enough for its peak to show the
        // envelope's level.
        EXPECT_NEAR((Stretch{mix, kRate, at - 0.001, at + 0.001}.Peak()), level, 0.03) << "at " << at << " s";
    }
}

struct FilterCase {
    std::string name;
    Wave wave;
    float pitch;
    float lowPass;
    float highPass;
    double lowestShare;  // of the unfiltered loudness
    double highestShare;
};

class SynthFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(SynthFilter, CutsWhatIsBeyondItsCutoffAndKeepsTheRest)
{
    const auto& param = GetParam();
    Voice plain = Tone(param.wave, param.pitch, 0.5f);
    Voice filtered = plain;
    // A cutoff of 0 leaves that filter out, so each case tests one filter alone.
    filtered.LowPass = param.lowPass;
    filtered.HighPass = param.highPass;
    const auto dry = Synth().Mix(EffectOf({plain}));
    const auto wet = Synth().Mix(EffectOf({filtered}));
    // Loudness relative to the unfiltered voice, where 1 means unchanged. The first 0.1 s is
    // skipped to let the filter settle.
    const double share = Stretch{wet, kRate, 0.1, 0.5}.Rms() / Stretch{dry, kRate, 0.1, 0.5}.Rms();
    EXPECT_GE(share, param.lowestShare);
    EXPECT_LE(share, param.highestShare);
}

// A one-pole high pass at 3000 Hz leaves roughly 100/3000, or 0.033, of a 100 Hz sine, which is
// under the 0.05 allowed.
INSTANTIATE_TEST_SUITE_P(
    OnePole, SynthFilter,
    ::testing::Values(FilterCase{"LowPassDullsAHighSquare", Wave::Square, 4000.0f, 300.0f, 0.0f, 0.0, 0.15},
                      FilterCase{"LowPassKeepsALowSine", Wave::Sine, 100.0f, 5000.0f, 0.0f, 0.95, 1.0},
                      FilterCase{"HighPassThinsALowSine", Wave::Sine, 100.0f, 0.0f, 3000.0f, 0.0, 0.05},
                      FilterCase{"HighPassKeepsAHighSine", Wave::Sine, 6000.0f, 0.0f, 200.0f, 0.95, 1.01}),
    [](const auto& test) { return test.param.name; });

TEST(Synth, SameRecipeGivesTheSameSamplesAndTheSeedChoosesTheNoise)
{
    Voice noise;
    noise.Wave = Wave::Noise;
    noise.Length = 0.3f;
    noise.LowPass = 2000.0f;
    Voice tone = Tone(Wave::Saw, 300.0f, 0.3f);
    tone.Sweep = -7.0f;
    tone.Vibrato = Vibrato{6.0f, 0.5f, 0.05f};
    const EffectRecipe effect = EffectOf({noise, tone});

    const PcmClip first = Synth().Render(effect);
    EXPECT_EQ(Synth().Render(effect).Samples, first.Samples);
    EffectRecipe reseeded = effect;
    // Only the seed differs from the first recipe, so the noise alone must account for the changed
    // samples.
    reseeded.Voices[0].Seed = 2;
    EXPECT_NE(Synth().Render(reseeded).Samples, first.Samples);
}

TEST(Synth, ConversionHoldsLoudPeaksAtFullScaleInsteadOfWrappingAround)
{
    const PcmClip clip = ToPcm({0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 1.7f, -3.0f}, kRate);
    // Full scale is 32767 on both sides, so -1 gives -32767 and not -32768. Half of it, 16383.5,
    // rounds away from zero to 16384.
    EXPECT_EQ(clip.Samples, (std::vector<std::int16_t>{0, 16384, -16384, 32767, -32767, 32767, -32767}));
}

// Builds a loop of 16 steps, 2 s long. "pluck" has no pitch or length and takes both from its
// notes; "kick" brings its own, so an "x" can trigger it.
MusicRecipe Piece(std::vector<MusicTrack> tracks)
{
    Voice pluck = Tone(Wave::Triangle, 0.0f, 0.0f);
    pluck.Pitch.reset();
    pluck.Length.reset();
    pluck.Volume = 0.8f;
    Voice kick = Tone(Wave::Sine, 150.0f, 0.05f);
    kick.Sweep = -12.0f;
    MusicRecipe music;
    music.Name = "music/test";
    music.Tempo = 120.0f; // a step of a quarter beat is 0.125 s
    music.StepsPerBeat = 4;
    music.LoopBeats = 4;
    music.Instruments = {{"pluck", Instrument{{pluck}}}, {"kick", Instrument{{kick}}}};
    music.Tracks = std::move(tracks);
    return music;
}

MusicTrack TrackOf(std::string instrument, std::string line)
{
    NotePattern pattern;
    pattern.AppendLine(line);
    // Steps may be fewer than the loop has; the pattern then repeats until the loop is full.
    return MusicTrack{std::move(instrument), 1.0f, pattern.Steps, pattern.Notes};
}

TEST(Synth, MusicPlaysNotesOnTheirStepsForTheirHeldLengthAndRepeatsShortPatterns)
{
    // A4 is held to 0.25 s and released by 0.26 s. C5 starts at step 4, 0.5 s, and is gone by
    // 0.635 s. The kick's pattern has 8 steps, so it comes round again at 1.0 s and lasts 0.06 s.
    const MusicRecipe music = Piece({TrackOf("pluck", "A4 - . . C5 . . . . . . . . . . ."),
                                     TrackOf("kick", "x . . . . . . .")});
    const Synth synth;
    const auto mix = synth.Mix(music);
    ASSERT_EQ(mix.size(), static_cast<std::size_t>(2 * kRate));
    EXPECT_EQ(synth.SampleCount(music), mix.size());

    EXPECT_NEAR((Stretch{mix, kRate, 0.06, 0.24}.Frequency()), 440.0, 4.0);   // held for two steps
    EXPECT_LT((Stretch{mix, kRate, 0.27, 0.49}.Peak()), 1e-6);               // resting
    EXPECT_NEAR((Stretch{mix, kRate, 0.52, 0.6}.Frequency()), 523.25, 6.0);
    EXPECT_LT((Stretch{mix, kRate, 0.64, 0.99}.Peak()), 1e-6);
    EXPECT_GT((Stretch{mix, kRate, 1.0, 1.05}.Peak()), 0.1);                  // the kick's second round
    EXPECT_LT((Stretch{mix, kRate, 1.07, 1.99}.Peak()), 1e-6);
}

TEST(Synth, MusicLoopCarriesTheTailOfItsLastNoteIntoItsStart)
{
    // The note sits on step 15, from 1.875 s to the loop's end at 2 s. Its 0.5 s release therefore
    // has to wrap into the first half second, with silence from there until the note returns.
    MusicRecipe music = Piece({TrackOf("pluck", ". . . . . . . . . . . . . . . G4")});
    music.Instruments["pluck"].Voices[0].Envelope.Release = 0.5f;
    const auto mix = Synth().Mix(music);
    ASSERT_EQ(mix.size(), static_cast<std::size_t>(2 * kRate));
    EXPECT_GT((Stretch{mix, kRate, 0.0, 0.1}.Peak()), 0.1);
    EXPECT_LT((Stretch{mix, kRate, 0.55, 1.8}.Peak()), 1e-6);
    // Last sample and first sample meet as neighbours would.
    EXPECT_LT(std::abs(mix.front() - mix.back()), 0.05f);
}

TEST(Synth, ChordSoundsEachOfItsNotes)
{
    // The note is held for 15 of the 16 steps, up to 1.875 s, so the window to 1.8 s hears it
    // without its release.
    const auto single = Synth().Mix(Piece({TrackOf("pluck", "C4 - - - - - - - - - - - - - - .")}));
    const auto chord = Synth().Mix(Piece({TrackOf("pluck", "C4+E4+G4 - - - - - - - - - - - - - - .")}));
    const double ratio = Stretch{chord, kRate, 0.1, 1.8}.Rms() / Stretch{single, kRate, 0.1, 1.8}.Rms();
    EXPECT_NEAR(ratio, std::sqrt(3.0), 0.15); // three unrelated pitches add in power
}

} // namespace
} // namespace brimvale::engine
