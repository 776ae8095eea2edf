/*
 * Judges the recipes the game really uses by their sound: each clip in the sound table needs a
 * recipe, and clips must keep to limits on loudness and length, differ from each other and loop
 * without a click. The book is loaded and rendered once for the whole suite, and the tests only
 * read the shared result. Loudness is measured on the float mix, before conversion to 16-bit
 * samples, while the comparison, loop and file tests use the rendered clips.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/GameClips.h"
#include "engine/audio/RecipeReader.h"
#include "engine/audio/SignalMeasures.h"
#include "engine/audio/Synth.h"
#include "engine/audio/WavFile.h"

namespace brimvale::engine {
namespace {

using tests::Stretch;

class ShippedClips : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test but calls this once, so the costly
    // rendering is not repeated. The static pointers carry the result across tests.
    static void SetUpTestSuite() {
        book_ = new RecipeBook(LoadRecipeBook(tests::kRecipeFolder));
        clips_ = new std::map<std::string, PcmClip>(Synth().RenderAll(*book_));
    }
    static void TearDownTestSuite() {
        delete clips_;
        delete book_;
    }

    static const RecipeBook& Book() { return *book_; }
    static const std::map<std::string, PcmClip>& Clips() { return *clips_; }

private:
    static inline RecipeBook* book_ = nullptr;
    static inline std::map<std::string, PcmClip>* clips_ = nullptr;
};

TEST_F(ShippedClips, EveryClipTheGameNamesHasARecipeOfItsKind)
{
    for (const std::string& clip : tests::ClipsTheGameNames()) {
        // The prefix decides which list is searched, so a music name that exists only as an effect
        // still fails.
        if (clip.starts_with("music/")) {
            EXPECT_NE(Book().FindMusic(clip), nullptr) << clip;
        } else {
            EXPECT_NE(Book().FindEffect(clip), nullptr) << clip;
        }
    }
}

// Peaks near full scale would clip once the mixer adds a few effects and the music together.
TEST_F(ShippedClips, EveryClipIsAudibleAndLeavesHeadroom)
{
    const Synth synth;
    for (const EffectRecipe& effect : Book().Effects) {
        const auto mix = synth.Mix(effect);
        // The far end of 1e9 s is cut back to the size of the mix, so the stretch covers all of
        // it.
        const Stretch whole{mix, synth.SampleRate(), 0.0, 1e9};
        EXPECT_GT(whole.Peak(), 0.2) << effect.Name;
        EXPECT_LE(whole.Peak(), 0.9) << effect.Name;
        // Allows two seconds of samples at most.
        EXPECT_LE(mix.size(), static_cast<std::size_t>(2 * synth.SampleRate())) << effect.Name << " is long";
    }
    for (const MusicRecipe& piece : Book().Music) {
        const auto mix = synth.Mix(piece);
        const Stretch whole{mix, synth.SampleRate(), 0.0, 1e9};
        // Music is judged by its average loudness, since a peak would tell of one moment only.
        EXPECT_GT(whole.Rms(), 0.03) << piece.Name;
        EXPECT_LE(whole.Peak(), 0.8) << piece.Name;
        EXPECT_GE(piece.LoopSeconds(), 10.0) << piece.Name;
        EXPECT_LE(piece.LoopSeconds(), 20.0) << piece.Name;
    }
}

TEST_F(ShippedClips, NoTwoClipsSoundTheSame)
{
    for (auto first = Clips().begin(); first != Clips().end(); ++first) {
        // Starting after `first` compares each pair once and never a clip with itself.
        for (auto second = std::next(first); second != Clips().end(); ++second) {
            EXPECT_NE(first->second.Samples, second->second.Samples) << first->first << " and " << second->first;
        }
    }
}

// Where the loop's end meets its start the waveform must step no further than it does just
// before and just after, or every repeat would click.
TEST_F(ShippedClips, MusicJoinsItsEndToItsStartWithoutAJump)
{
    for (const MusicRecipe& piece : Book().Music) {
        const auto& samples = Clips().at(piece.Name).Samples;
        const std::size_t nearby = static_cast<std::size_t>(0.02 * Synth::DefaultSampleRate);
        // Keeps the two 20 ms windows from overlapping and the indexes below within the clip.
        ASSERT_GT(samples.size(), 2 * nearby);
        int largestStep = 0;
        // Collects the largest step between neighbours at both ends. With i = 1 it compares the
        // first two samples and the last two.
        for (std::size_t i = 1; i < nearby; ++i) {
            largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
            const std::size_t end = samples.size() - i;
            largestStep = std::max(largestStep, std::abs(samples[end] - samples[end - 1]));
        }
        EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep) << piece.Name;
    }
}

// Set BRIMVALE_AUDIO_LISTEN_DIR to a folder to get every clip as a WAVE file there.
TEST_F(ShippedClips, WritesEveryClipForListeningWhenAskedTo)
{
    const char* folder = std::getenv("BRIMVALE_AUDIO_LISTEN_DIR");
    if (folder == nullptr) {
        GTEST_SKIP() << "BRIMVALE_AUDIO_LISTEN_DIR is not set";
    }
    for (const auto& [name, clip] : Clips()) {
        const std::filesystem::path file = std::filesystem::path(folder) / (name + ".wav");
        // Clip names contain a slash, so "sfx/coin" needs an "sfx" folder before its file can be
        // written.
        std::filesystem::create_directories(file.parent_path());
        WriteWavFile(file, clip);
        // A WAVE header of 44 bytes, then two bytes per sample: 1000 samples make 2044 bytes.
        EXPECT_EQ(std::filesystem::file_size(file), 44 + 2 * clip.Samples.size()) << file;
    }
}

} // namespace
} // namespace brimvale::engine
