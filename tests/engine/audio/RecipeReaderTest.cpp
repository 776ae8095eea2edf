/*
 * Writes recipe files into a temporary folder, reads them back, and checks that the values arrive
 * in the right fields and that faulty files are refused with a precise message. ScratchRecipes
 * owns the folder for the length of one test. The faulty files form a table that runs through one
 * parameterized test; Effect and Music wrap a fragment in otherwise valid JSON, so a case shows
 * little more than its fault. Expected messages give the file as a path under "audio/", not by its
 * temporary location.
 */
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include "engine/audio/NotePattern.h"
#include "engine/audio/RecipeError.h"
#include "engine/audio/RecipeReader.h"

namespace brimvale::engine {
namespace {

// A recipe folder of the test's own, removed afterwards.
class ScratchRecipes {
public:
    // Random numbers in the folder name keep test runs at the same time from writing into each
    // other's files.
    ScratchRecipes() {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() /
                ("brimvale-audio-" + std::to_string(random()) + "-" + std::to_string(random())) / "audio";
        // This creates the outer folder, "audio" and "music" in one go. Write depends on it, since
        // an ofstream does not create missing folders.
        std::filesystem::create_directories(path_ / "music");
    }
    ~ScratchRecipes() {
        std::error_code ignored;
        // The parent is removed because path_ is the inner "audio" folder; removing only that
        // would leave the randomly named one behind. The error_code form reports a failure without
        // throwing, which matters inside a destructor.
        std::filesystem::remove_all(path_.parent_path(), ignored);
    }
    // A copy would delete the folder while the other object still uses it.
    ScratchRecipes(const ScratchRecipes&) = delete;
    ScratchRecipes& operator=(const ScratchRecipes&) = delete;

    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        // The temporary stream is closed at the end of this statement, so the text is written out
        // before the caller gets the path. An existing file of that name is replaced, which the
        // broken cases rely on.
        std::ofstream(path_ / name) << text;
        return path_ / name;
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

TEST(RecipeReader, ReadsEveryFieldOfAnEffect)
{
    const ScratchRecipes folder;
    const auto file = folder.Write("sfx.json", R"({"Effects": [
        {"Name": "coin", "Gain": 0.8, "Voices": [
            {"Wave": "Square", "Pitch": "B5", "Transpose": 0.1, "Sweep": -12, "SweepTime": 0.05,
             "Start": 0.02, "Length": 0.1, "Volume": 0.3, "Duty": 0.25,
             "Envelope": {"Attack": 0.001, "Decay": 0.05, "Sustain": 0.4, "Release": 0.2},
             "Vibrato": {"Rate": 6, "Depth": 0.5, "Delay": 0.1},
             "LowPass": 5000, "HighPass": 80, "Seed": 7},
            {"Wave": "Noise", "Length": 0.05}
        ]}]})");
    const auto effects = ReadEffectFile(file, "audio/sfx.json");
    ASSERT_EQ(effects.size(), 1u);
    const EffectRecipe& coin = effects[0];
    // The file says "coin"; the reader puts "sfx/" in front, and clips are looked up by that full
    // name.
    EXPECT_EQ(coin.Name, "sfx/coin");
    EXPECT_FLOAT_EQ(coin.Gain, 0.8f);
    ASSERT_EQ(coin.Voices.size(), 2u);
    const Voice& voice = coin.Voices[0];
    EXPECT_EQ(voice.Wave, Wave::Square);
    // Pitch may be a note name, as here, or a plain number of hertz, as in the next test. A name
    // must give the same frequency as NoteFrequency.
    EXPECT_FLOAT_EQ(*voice.Pitch, *NoteFrequency("B5"));
    EXPECT_FLOAT_EQ(voice.Transpose, 0.1f);
    EXPECT_FLOAT_EQ(voice.Sweep, -12.0f);
    EXPECT_FLOAT_EQ(*voice.SweepTime, 0.05f);
    EXPECT_FLOAT_EQ(voice.Start, 0.02f);
    EXPECT_FLOAT_EQ(*voice.Length, 0.1f);
    EXPECT_FLOAT_EQ(voice.Volume, 0.3f);
    EXPECT_FLOAT_EQ(voice.Duty, 0.25f);
    EXPECT_FLOAT_EQ(voice.Envelope.Attack, 0.001f);
    EXPECT_FLOAT_EQ(voice.Envelope.Decay, 0.05f);
    EXPECT_FLOAT_EQ(voice.Envelope.Sustain, 0.4f);
    EXPECT_FLOAT_EQ(voice.Envelope.Release, 0.2f);
    EXPECT_FLOAT_EQ(voice.Vibrato.Rate, 6.0f);
    EXPECT_FLOAT_EQ(voice.Vibrato.Depth, 0.5f);
    EXPECT_FLOAT_EQ(voice.Vibrato.Delay, 0.1f);
    EXPECT_FLOAT_EQ(voice.LowPass, 5000.0f);
    EXPECT_FLOAT_EQ(voice.HighPass, 80.0f);
    EXPECT_EQ(voice.Seed, 7u);
    EXPECT_EQ(coin.Voices[1].Wave, Wave::Noise);
    // A pitch left out stays empty instead of becoming zero. That is allowed here because the
    // voice is noise.
    EXPECT_FALSE(coin.Voices[1].Pitch.has_value());
}

TEST(RecipeReader, BookNamesClipsAfterTheirFilesInAFixedOrder)
{
    const ScratchRecipes folder;
    folder.Write("sfx.json",
                 R"({"Effects": [{"Name": "tick", "Voices": [{"Wave": "Sine", "Pitch": 900, "Length": 0.01}]}]})");
    // The two note lines join into one pattern of 8 steps, which fills the loop of 4 beats with 2
    // steps each. The notes are C3 at step 0, G3 at step 2 and the chord E3+G3 at step 4.
    const std::string piece = R"({"Tempo": 100, "StepsPerBeat": 2, "LoopBeats": 4, "Gain": 0.5,
        "Instruments": {"bass": {"Voices": [{"Wave": "Triangle", "Transpose": -12}]}},
        "Tracks": [{"Instrument": "bass", "Volume": 0.7, "Notes": ["C3 - G3 .", "E3+G3 . . ."]}]})";
    // "town" is written before "field", yet the book must list "field" first, so the order follows
    // the names and not the order of writing.
    folder.Write("music/town.json", piece);
    folder.Write("music/field.json", piece);
    // This file must be passed over: it is not JSON, so an attempt to parse it would stop the
    // whole load.
    folder.Write("music/notes.txt", "not a recipe");

    const RecipeBook book = LoadRecipeBook(folder.Path());
    ASSERT_EQ(book.Effects.size(), 1u);
    EXPECT_NE(book.FindEffect("sfx/tick"), nullptr);
    ASSERT_EQ(book.Music.size(), 2u);
    EXPECT_EQ(book.Music[0].Name, "music/field");
    EXPECT_EQ(book.Music[1].Name, "music/town");
    const MusicRecipe& town = *book.FindMusic("music/town");
    EXPECT_FLOAT_EQ(town.Tempo, 100.0f);
    EXPECT_EQ(town.LoopSteps(), 8);
    EXPECT_FLOAT_EQ(town.Gain, 0.5f);
    EXPECT_FLOAT_EQ(town.Instruments.at("bass").Voices[0].Transpose, -12.0f);
    ASSERT_EQ(town.Tracks.size(), 1u);
    EXPECT_FLOAT_EQ(town.Tracks[0].Volume, 0.7f);
    EXPECT_EQ(town.Tracks[0].Steps, 8);
    ASSERT_EQ(town.Tracks[0].Notes.size(), 3u);
    EXPECT_EQ(town.Tracks[0].Notes[2].Pitches.size(), 2u);
}

// One faulty file and the message it must produce.
struct BrokenCase {
    // Becomes part of the test's name, so GoogleTest needs it to be unique and made of letters,
    // digits and underscores.
    std::string name;
    std::string file; // "sfx.json" or "music/<name>.json"
    std::string text;
    std::string message;
    bool messageIsPrefix = false; // for texts that end in the JSON library's own wording
};

class BrokenRecipe : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenRecipe, StopsWithAMessageNamingFileAndField)
{
    const ScratchRecipes folder;
    // Puts a valid, empty effect file in place first, so that a music case reaches its own fault.
    // A case for "sfx.json" overwrites it on the next line.
    folder.Write("sfx.json", R"({"Effects": []})");
    folder.Write(GetParam().file, GetParam().text);
    try {
        LoadRecipeBook(folder.Path());
        // Without this, a file that loads quietly would pass, since the message is only compared
        // in the catch block.
        FAIL() << "loaded without complaint; expected: " << GetParam().message;
    } catch (const RecipeError& error) {
        const std::string message = error.what();
        if (GetParam().messageIsPrefix) {
            // Cuts the message to the length of the expected text, so the JSON library may word
            // the rest as it likes.
            EXPECT_EQ(message.substr(0, GetParam().message.size()), GetParam().message) << message;
        } else {
            EXPECT_EQ(message, GetParam().message);
        }
    }
}

// The fragment becomes the only voice of the second effect, after a valid one. That is why the
// messages say "Effects[1].Voices[0]", which also shows that the index is really counted.
std::string Effect(const std::string& voice)
{
    return R"({"Effects": [{"Name": "ok", "Voices": [{"Wave": "Sine", "Pitch": 440, "Length": 0.1}]},
                           {"Name": "bad", "Voices": [)" + voice + "]}]}";
}

// `head` is placed before "Instruments" and has to end with a comma unless it is empty. The loop
// is 4 beats of 4 steps, 16 in all. "lead" is tonal and has no pitch of its own, while "drum" is
// noise with a fixed length.
std::string Music(const std::string& head, const std::string& tracks)
{
    return R"({"Tempo": 120, "StepsPerBeat": 4, "LoopBeats": 4, )" + head +
           R"("Instruments": {"lead": {"Voices": [{"Wave": "Square"}]},
                              "drum": {"Voices": [{"Wave": "Noise", "Length": 0.05}]}},
              "Tracks": [)" + tracks + "]}";
}

// In BadStep the field path counts note lines from 0, but the step number runs across lines: four
// steps in the first line, then Z4 as the third of the second, gives step 7.
// PatternNotFittingTheLoop has 3 steps against 16, which leaves a remainder of 1. OutOfRange shows
// that a value beyond its limits is refused, not clamped. FieldTwice expects the bare field name,
// without the path that the other effect cases give.
const BrokenCase kBrokenCases[] = {
    {"UnknownField", "sfx.json", Effect(R"({"Wave": "Sine", "Pich": 440, "Length": 0.1})"),
     "audio/sfx.json: field \"Effects[1].Voices[0].Pich\": unknown field"},
    {"WrongType", "sfx.json", Effect(R"({"Wave": "Sine", "Pitch": 440, "Length": 0.1, "Volume": "loud"})"),
     "audio/sfx.json: field \"Effects[1].Voices[0].Volume\": expected a number, got a string"},
    {"UnknownWave", "sfx.json", Effect(R"({"Wave": "Sin", "Pitch": 440, "Length": 0.1})"),
     "audio/sfx.json: field \"Effects[1].Voices[0].Wave\": unknown wave \"Sin\" "
     "(expected Sine, Square, Triangle, Saw or Noise)"},
    {"UnknownNote", "sfx.json", Effect(R"({"Wave": "Sine", "Pitch": "H4", "Length": 0.1})"),
     "audio/sfx.json: field \"Effects[1].Voices[0].Pitch\": unknown note \"H4\" "
     "(expected a name like \"C4\" or \"F#5\")"},
    {"ToneWithoutPitch", "sfx.json", Effect(R"({"Wave": "Saw", "Length": 0.1})"),
     "audio/sfx.json: field \"Effects[1].Voices[0].Pitch\": missing (only noise may go without a pitch)"},
    {"EffectVoiceWithoutLength", "sfx.json", Effect(R"({"Wave": "Noise"})"),
     "audio/sfx.json: field \"Effects[1].Voices[0].Length\": missing"},
    {"OutOfRange", "sfx.json", Effect(R"({"Wave": "Square", "Pitch": 440, "Length": 0.1, "Duty": 1.5})"),
     "audio/sfx.json: field \"Effects[1].Voices[0].Duty\": must be from 0.01 to 0.99, got 1.5"},
    {"NestedUnknownField", "sfx.json",
     Effect(R"({"Wave": "Sine", "Pitch": 440, "Length": 0.1, "Envelope": {"Attack": 0.01, "Hold": 0.1}})"),
     "audio/sfx.json: field \"Effects[1].Voices[0].Envelope.Hold\": unknown field"},
    {"FractionalSeed", "sfx.json", Effect(R"({"Wave": "Noise", "Length": 0.1, "Seed": 1.5})"),
     "audio/sfx.json: field \"Effects[1].Voices[0].Seed\": expected a whole number, got a fraction"},
    {"NoVoices", "sfx.json", R"({"Effects": [{"Name": "quiet", "Voices": []}]})",
     "audio/sfx.json: field \"Effects[0].Voices\": needs at least one voice"},
    {"NameTakenTwice", "sfx.json",
     R"({"Effects": [{"Name": "a", "Voices": [{"Wave": "Noise", "Length": 0.1}]},
                     {"Name": "a", "Voices": [{"Wave": "Noise", "Length": 0.2}]}]})",
     "audio/sfx.json: field \"Effects[1].Name\": \"sfx/a\" is already taken"},
    {"FieldTwice", "sfx.json", Effect(R"({"Wave": "Sine", "Pitch": 440, "Pitch": 220, "Length": 0.1})"),
     "audio/sfx.json: field \"Pitch\": appears twice in one object"},
    {"NotJson", "sfx.json", R"({"Effects": [)", "audio/sfx.json: not valid JSON: ", true},
    {"UnknownInstrument", "music/home.json", Music("", R"({"Instrument": "flute", "Notes": ["C4"]})"),
     "audio/music/home.json: field \"Tracks[0].Instrument\": no instrument named \"flute\""},
    {"BadStep", "music/home.json", Music("", R"({"Instrument": "lead", "Notes": ["C4 - . .", "E4 . Z4 ."]})"),
     "audio/music/home.json: field \"Tracks[0].Notes[1]\": step 7 (\"Z4\"): expected a note like \"C4\", a chord "
     "like \"C4+E4\", \"x\", \".\" or \"-\""},
    {"PatternNotFittingTheLoop", "music/home.json", Music("", R"({"Instrument": "lead", "Notes": ["C4 . ."]})"),
     "audio/music/home.json: field \"Tracks[0].Notes\": its 3 steps do not divide the loop's 16 steps"},
    {"TriggerOfAToneWithoutPitch", "music/home.json", Music("", R"({"Instrument": "lead", "Notes": ["x . . ."]})"),
     "audio/music/home.json: field \"Tracks[0].Notes\": \"x\" plays the instrument's own pitches, but instrument "
     "\"lead\" has a tonal voice without a Pitch"},
    {"FractionalGrid", "music/home.json",
     R"({"Tempo": 120, "StepsPerBeat": 2.5, "LoopBeats": 4, "Instruments": {}, "Tracks": []})",
     "audio/music/home.json: field \"StepsPerBeat\": expected a whole number, got a fraction"},
    {"MissingTempo", "music/home.json", R"({"StepsPerBeat": 4, "LoopBeats": 4, "Instruments": {}, "Tracks": []})",
     "audio/music/home.json: field \"Tempo\": missing"},
    {"UnknownTopField", "music/home.json", Music(R"("Swing": 0.2, )", R"({"Instrument": "drum", "Notes": ["x"]})"),
     "audio/music/home.json: field \"Swing\": unknown field"},
};

// The lambda names each test after its case instead of its index, so a failure reads as
// UnknownField and not as a number.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenRecipe, ::testing::ValuesIn(kBrokenCases),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace brimvale::engine
