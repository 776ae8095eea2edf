/*
 * Drives the SDL-backed audio output with a driver chosen per test, and checks overlapping
 * effects, restarting and pausing music, warnings for unknown clips, and silence when no device
 * opens. The driver object is declared before the output in each test, so the variable is set when
 * the device opens and is put back only after the output is gone. One test loads the real recipe
 * folder and plays the clips from the game's sound table; the others use a small book built in
 * memory. Log text is captured to count warnings.
 */
#include <algorithm>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/audio/GameClips.h"
#include "engine/audio/MixerAudioOutput.h"
#include "engine/audio/RecipeReader.h"
#include "platform/LogCapture.h"

namespace brimvale::engine {
namespace {

using platform::tests::LogCapture;

// Points SDL at an audio driver for one test and puts the previous choice back afterwards.
class AudioDriver {
public:
    explicit AudioDriver(const char* driver) {
        const char* previous = SDL_getenv("SDL_AUDIODRIVER");
        // The old value is copied into a string before the overwrite, because the pointer from
        // SDL_getenv may not survive a change to the variable. An unset variable is kept as an
        // empty string.
        previous_ = previous != nullptr ? previous : "";
        SDL_setenv("SDL_AUDIODRIVER", driver, 1);
    }
    // SDL reads an empty choice as none (and this SDL has no SDL_unsetenv).
    ~AudioDriver() { SDL_setenv("SDL_AUDIODRIVER", previous_.c_str(), 1); }
    // A copy would restore the old driver a second time, at the wrong moment.
    AudioDriver(const AudioDriver&) = delete;
    AudioDriver& operator=(const AudioDriver&) = delete;

private:
    std::string previous_;
};

Voice Held(Wave wave, float pitch, float length)
{
    Voice voice;
    voice.Wave = wave;
    voice.Pitch = pitch;
    voice.Length = length;
    return voice;
}

// Clips long enough to still be sounding when the test looks.
RecipeBook SmallBook()
{
    RecipeBook book;
    book.Effects.push_back({"sfx/chime", 1.0f, {Held(Wave::Sine, 880.0f, 3.0f)}});
    for (const char* name : {"music/a", "music/b"}) {
        // The zeros only satisfy the helper. Both optionals are cleared next, so the pad takes its
        // pitch and length from the note event.
        Voice pad = Held(Wave::Triangle, 0.0f, 0.0f);
        pad.Pitch.reset();
        pad.Length.reset();
        MusicRecipe piece;
        piece.Name = name;
        // At 60 beats a minute and one step per beat, a step lasts 1 s. The single note covers
        // steps 0 to 3 of a 4 s loop.
        piece.Tempo = 60.0f;
        piece.StepsPerBeat = 1;
        piece.LoopBeats = 4;
        piece.Instruments["pad"] = Instrument{{pad}};
        piece.Tracks.push_back({"pad", 1.0f, 4, {NoteEvent{0, 4, {220.0f}}}});
        book.Music.push_back(std::move(piece));
    }
    return book;
}

// The dummy driver consumes sound at the pace of a real device; this waits until the music
// player has moved on by `seconds`, or gives up after a while.
bool WaitForMusicAt(const MixerAudioOutput& output, double seconds)
{
    // At most 500 waits of 10 ms, about 5 s, so a stalled player fails the test instead of hanging
    // it.
    for (int tries = 0; tries < 500 && output.MusicPosition() < seconds; ++tries) {
        SDL_Delay(10);
    }
    return output.MusicPosition() >= seconds;
}

TEST(MixerAudioOutput, OverlapsEffectsOnTheDummyDevice)
{
    const AudioDriver driver("dummy");
    MixerAudioOutput output(SmallBook());
    ASSERT_TRUE(output.HasDevice());
    output.PlayEffect("sfx/chime");
    output.PlayEffect("sfx/chime");
    // The second start must sound beside the first instead of replacing it. Each chime is held for
    // 3 s, so both are still counted here.
    EXPECT_EQ(output.EffectsPlaying(), 2);
}

TEST(MixerAudioOutput, MusicRestartsFromItsStartEvenForTheSameTrackAndPauses)
{
    const AudioDriver driver("dummy");
    MixerAudioOutput output(SmallBook());
    ASSERT_TRUE(output.HasDevice());
    output.PlayMusic("music/a", true);
    EXPECT_TRUE(output.MusicPlaying());
    EXPECT_EQ(output.MusicClip(), "music/a");
    // The music has to get past 0.3 s first. Otherwise the check after the second PlayMusic could
    // not tell a restart from a call that was ignored.
    ASSERT_TRUE(WaitForMusicAt(output, 0.3));

    output.PlayMusic("music/a", true);
    EXPECT_TRUE(output.MusicPlaying());
    EXPECT_LT(output.MusicPosition(), 0.3);

    output.PauseMusic();
    EXPECT_FALSE(output.MusicPlaying());
    // Pausing stops the playing state but keeps the clip name, so the name alone does not tell
    // whether music sounds.
    EXPECT_EQ(output.MusicClip(), "music/a");

    output.PlayMusic("music/b", true);
    EXPECT_TRUE(output.MusicPlaying());
    EXPECT_EQ(output.MusicClip(), "music/b");
}

TEST(MixerAudioOutput, UnknownClipWarnsOnceAndLeavesTheMusicAlone)
{
    const AudioDriver driver("dummy");
    MixerAudioOutput output(SmallBook());
    ASSERT_TRUE(output.HasDevice());
    output.PlayMusic("music/a", true);

    // Four calls follow but two lines are expected: the second request for the same missing name
    // stays quiet.
    const LogCapture log;
    output.PlayEffect("sfx/missing");
    output.PlayEffect("sfx/missing");
    output.PlayMusic("music/missing", true);
    output.PlayMusic("music/missing", true);
    EXPECT_EQ(log.At(spdlog::level::warn),
              "No effect clip named \"sfx/missing\"; it plays nothing\n"
              "No music clip named \"music/missing\"; it plays nothing\n");
    EXPECT_EQ(output.EffectsPlaying(), 0);
    EXPECT_TRUE(output.MusicPlaying());
    EXPECT_EQ(output.MusicClip(), "music/a");
}

TEST(MixerAudioOutput, EveryClipTheGameNamesLoadsIntoTheMixerAndPlays)
{
    const AudioDriver driver("dummy");
    // Capture starts before the book is loaded, so warnings from loading and from building the
    // output count as well.
    const LogCapture log;
    MixerAudioOutput output(LoadRecipeBook(tests::kRecipeFolder));
    ASSERT_TRUE(output.HasDevice());
    std::string lastMusic;
    for (const std::string& clip : tests::ClipsTheGameNames()) {
        if (clip.starts_with("music/")) {
            output.PlayMusic(clip, true);
            lastMusic = clip;
        } else {
            output.PlayEffect(clip);
        }
    }
    EXPECT_EQ(log.At(spdlog::level::warn), "");
    EXPECT_EQ(log.At(spdlog::level::err), "");
    // Only more than zero is asked for, since short effects may have ended by now.
    EXPECT_GT(output.EffectsPlaying(), 0);
    EXPECT_TRUE(output.MusicPlaying());
    EXPECT_EQ(output.MusicClip(), lastMusic);
}

TEST(MixerAudioOutput, WithoutADeviceSaysSoOnceAndStaysSilent)
{
    const AudioDriver driver("no-such-driver");
    const LogCapture log;
    MixerAudioOutput output(SmallBook());
    EXPECT_FALSE(output.HasDevice());
    output.PlayEffect("sfx/chime");
    // Even an unknown clip adds no line here; the single "No audio" warning is all that is logged.
    output.PlayEffect("sfx/missing");
    output.PlayMusic("music/a", true);
    output.PauseMusic();
    const std::string warnings = log.At(spdlog::level::warn);
    EXPECT_TRUE(warnings.starts_with("No audio")) << warnings;
    EXPECT_EQ(std::count(warnings.begin(), warnings.end(), '\n'), 1) << warnings;
    EXPECT_EQ(output.EffectsPlaying(), 0);
    EXPECT_FALSE(output.MusicPlaying());
    EXPECT_EQ(output.MusicClip(), "");
}

} // namespace
} // namespace brimvale::engine
