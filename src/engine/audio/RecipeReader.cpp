/*
 * Reads JSON recipe files into a RecipeBook and checks them on the way. Each file is parsed into a
 * document, which nested readers walk from the outside in, passing along a location so that an
 * error can name the exact field. Defaults come from the member initialisers of the recipe
 * structs. In a music file the order matters: the loop's length and the instruments are read
 * before the tracks that are checked against them.
 */
#include "engine/audio/RecipeReader.h"

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include "engine/audio/NotePattern.h"
#include "engine/audio/RecipeError.h"
#include "engine/json/StrictJson.h"

namespace brimvale::engine {

namespace {

using json::Json;
using At = json::Location;
using Fields = json::Fields<RecipeError>;

// Marked as not returning, so functions with a result may end in a call to it.
[[noreturn]] void Fail(const At& at, const std::string& problem) { json::Fail<RecipeError>(at, problem); }

// A syntax error is rethrown with its text unchanged, so that callers meet RecipeError here too.
Json ParseFile(const std::filesystem::path& file, const std::string& shownName)
{
    const auto text = json::ReadText(file);
    if (!text) {
        throw RecipeError(shownName + ": cannot open " + file.string());
    }
    try {
        return json::ParseText(*text, shownName);
    } catch (const json::ParseError& error) {
        throw RecipeError(error.what());
    }
}

void ReadFloat(const Fields& fields, std::string_view name, float& out, double low, double high)
{
    out = fields.Number(name, out, low, high);
}

// Leaves `out` empty when the field is absent, because absence has a meaning of its own to the
// renderer: an absent Length, for one, follows the played note.
void ReadOptionalFloat(const Fields& fields, std::string_view name, std::optional<float>& out,
                       double low, double high)
{
    if (fields.Find(name) != nullptr) {
        out = fields.NeedNumber(name, low, high);
    }
}

// The narrowing cast needs bounds that fit an int; the largest used here is 1'000'000'000.
int Integer(const Json& value, const At& at, std::int64_t low, std::int64_t high)
{
    return static_cast<int>(json::WholeNumber<RecipeError>(value, at, low, high));
}

std::string String(const Json& value, const At& at) { return json::String<RecipeError>(value, at); }

// A pitch is written in hertz or as a note name.
float Pitch(const Json& value, const At& at)
{
    if (value.is_string()) {
        const auto frequency = NoteFrequency(value.get<std::string>());
        if (!frequency) {
            Fail(at, "unknown note \"" + value.get<std::string>() + "\" (expected a name like \"C4\" or \"F#5\")");
        }
        return *frequency;
    }
    if (!value.is_number()) {
        Fail(at, "expected a frequency in Hz or a note name like \"C4\", got " + json::DescribeKind(value));
    }
    // Names need no range check, as those NoteFrequency accepts lie within this range: from about
    // 15.4 Hz ("Cb0") to about 8372 Hz ("B#8").
    return static_cast<float>(json::Number<RecipeError>(value, at, 1.0, 20000.0));
}

// The comparison is exact, so "sine" in lower case is refused.
Wave WaveNamed(const Json& value, const At& at)
{
    const std::string name = String(value, at);
    static constexpr std::pair<std::string_view, Wave> waves[] = {
        {"Sine", Wave::Sine}, {"Square", Wave::Square}, {"Triangle", Wave::Triangle},
        {"Saw", Wave::Saw}, {"Noise", Wave::Noise}};
    for (const auto& [waveName, wave] : waves) {
        if (name == waveName) {
            return wave;
        }
    }
    Fail(at, "unknown wave \"" + name + "\" (expected Sine, Square, Triangle, Saw or Noise)");
}

// Upper limit in seconds for every time field. An effect voice can thus last at most 60 + 60 + 60
// = 180 seconds, from start, length and release.
constexpr double kLongest = 60.0;

// Attack, Decay and Release may be zero: EnvelopeCurve tests each before dividing by it.
Envelope ReadEnvelope(const Json& value, const At& at)
{
    const Fields fields(value, at, {"Attack", "Decay", "Sustain", "Release"});
    Envelope envelope;
    ReadFloat(fields, "Attack", envelope.Attack, 0.0, kLongest);
    ReadFloat(fields, "Decay", envelope.Decay, 0.0, kLongest);
    ReadFloat(fields, "Sustain", envelope.Sustain, 0.0, 1.0);
    ReadFloat(fields, "Release", envelope.Release, 0.0, kLongest);
    return envelope;
}

// A Rate or Depth of zero, the default of both, means no vibrato. The largest Depth swings the
// pitch an octave either way.
Vibrato ReadVibrato(const Json& value, const At& at)
{
    const Fields fields(value, at, {"Rate", "Depth", "Delay"});
    Vibrato vibrato;
    ReadFloat(fields, "Rate", vibrato.Rate, 0.0, 50.0);
    ReadFloat(fields, "Depth", vibrato.Depth, 0.0, 12.0);
    ReadFloat(fields, "Delay", vibrato.Delay, 0.0, kLongest);
    return vibrato;
}

// An effect's voice has no played note to take pitch and length from, so ReadVoice demands more of
// it than of an instrument's voice.
enum class VoiceUse { Effect, Instrument };

Voice ReadVoice(const Json& value, const At& at, VoiceUse use)
{
    // Unknown names are refused, so a field read below must also stand in this list.
    const Fields fields(value, at,
                        {"Wave", "Pitch", "Transpose", "Sweep", "SweepTime", "Start", "Length", "Volume",
                         "Duty", "Envelope", "Vibrato", "LowPass", "HighPass", "Seed"});
    Voice voice;
    // Wave comes first because it decides whether Pitch may be missing.
    voice.Wave = WaveNamed(fields.Need("Wave"), fields.Where("Wave"));
    if (const Json* pitch = fields.Find("Pitch")) {
        voice.Pitch = Pitch(*pitch, fields.Where("Pitch"));
    } else if (use == VoiceUse::Effect && voice.Wave != Wave::Noise) {
        Fail(fields.Where("Pitch"), "missing (only noise may go without a pitch)");
    }
    ReadFloat(fields, "Transpose", voice.Transpose, -48.0, 48.0);
    ReadFloat(fields, "Sweep", voice.Sweep, -96.0, 96.0);
    // The lower bound keeps the renderer from dividing by a sweep time of zero.
    ReadOptionalFloat(fields, "SweepTime", voice.SweepTime, 0.001, kLongest);
    ReadFloat(fields, "Start", voice.Start, 0.0, kLongest);
    if (use == VoiceUse::Effect) {
        voice.Length = fields.NeedNumber("Length", 0.001, kLongest);
    } else {
        ReadOptionalFloat(fields, "Length", voice.Length, 0.001, kLongest);
    }
    ReadFloat(fields, "Volume", voice.Volume, 0.0, 2.0);
    // At a duty of 0 or 1 the square would stay at one level and have no tone, so both ends are
    // left out.
    ReadFloat(fields, "Duty", voice.Duty, 0.01, 0.99);
    if (const Json* envelope = fields.Find("Envelope")) {
        voice.Envelope = ReadEnvelope(*envelope, fields.Where("Envelope"));
    }
    if (const Json* vibrato = fields.Find("Vibrato")) {
        voice.Vibrato = ReadVibrato(*vibrato, fields.Where("Vibrato"));
    }
    ReadFloat(fields, "LowPass", voice.LowPass, 0.0, 20000.0);
    ReadFloat(fields, "HighPass", voice.HighPass, 0.0, 20000.0);
    if (const Json* seed = fields.Find("Seed")) {
        voice.Seed = static_cast<std::uint32_t>(Integer(*seed, fields.Where("Seed"), 0, 1'000'000'000));
    }
    return voice;
}

std::vector<Voice> ReadVoices(const Json& value, const At& at, VoiceUse use)
{
    json::Array<RecipeError>(value, at);
    // Without voices an effect would have zero samples and an instrument would make no sound.
    if (value.empty()) {
        Fail(at, "needs at least one voice");
    }
    std::vector<Voice> voices;
    for (std::size_t i = 0; i < value.size(); ++i) {
        voices.push_back(ReadVoice(value[i], at.Element(i), use));
    }
    return voices;
}

EffectRecipe ReadEffect(const Json& value, const At& at)
{
    const Fields fields(value, at, {"Name", "Gain", "Voices"});
    EffectRecipe effect;
    effect.Name = String(fields.Need("Name"), fields.Where("Name"));
    if (effect.Name.empty()) {
        Fail(fields.Where("Name"), "must not be empty");
    }
    ReadFloat(fields, "Gain", effect.Gain, 0.0, 4.0);
    effect.Voices = ReadVoices(fields.Need("Voices"), fields.Where("Voices"), VoiceUse::Effect);
    return effect;
}

// `music` must already hold its StepsPerBeat, LoopBeats and Instruments, since the track is
// checked against all three.
MusicTrack ReadTrack(const Json& value, const At& at, const MusicRecipe& music)
{
    const Fields fields(value, at, {"Instrument", "Volume", "Notes"});
    MusicTrack track;
    track.Instrument = String(fields.Need("Instrument"), fields.Where("Instrument"));
    const auto instrument = music.Instruments.find(track.Instrument);
    if (instrument == music.Instruments.end()) {
        Fail(fields.Where("Instrument"), "no instrument named \"" + track.Instrument + "\"");
    }
    ReadFloat(fields, "Volume", track.Volume, 0.0, 4.0);

    const Json& lines = fields.Need("Notes");
    const At linesAt = fields.Where("Notes");
    if (!lines.is_array()) {
        Fail(linesAt, "expected an array of strings, got " + json::DescribeKind(lines));
    }
    // One pattern takes all the lines, so a hold may open a line and lengthen the last note of the
    // line before.
    NotePattern pattern;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string line = String(lines[i], linesAt.Element(i));
        try {
            pattern.AppendLine(line);
        } catch (const std::invalid_argument& error) {
            // The pattern knows neither file nor field, so its message is wrapped with the
            // location of the line it came from.
            Fail(linesAt.Element(i), error.what());
        }
    }
    // Has to precede the division below, which would fail on zero. Lines holding nothing but "|"
    // end up here.
    if (pattern.Steps == 0) {
        Fail(linesAt, "needs at least one step");
    }
    // Synth plays the pattern a whole number of times. With 4 steps per beat and 32 beats the loop
    // has 128 steps: a pattern of 16 plays 8 times, one of 48 leaves 32 over and is refused, and
    // so is one longer than the loop.
    if (music.LoopSteps() % pattern.Steps != 0) {
        Fail(linesAt, "its " + std::to_string(pattern.Steps) + " steps do not divide the loop's " +
                          std::to_string(music.LoopSteps()) + " steps");
    }
    // A note without pitches is an "x", which gives the voices no pitch to follow. AddVoice would
    // throw on a tonal voice that has none of its own; checking here names the file and field
    // instead. Noise can do without.
    const bool triggers = std::any_of(pattern.Notes.begin(), pattern.Notes.end(),
                                      [](const NoteEvent& note) { return note.Pitches.empty(); });
    const auto& voices = instrument->second.Voices;
    const bool pitchless = std::any_of(voices.begin(), voices.end(),
                                       [](const Voice& voice) { return !voice.Pitch && voice.Wave != Wave::Noise; });
    if (triggers && pitchless) {
        Fail(linesAt, "\"x\" plays the instrument's own pitches, but instrument \"" + track.Instrument +
                          "\" has a tonal voice without a Pitch");
    }
    track.Steps = pattern.Steps;
    track.Notes = std::move(pattern.Notes);
    return track;
}

} // namespace

std::vector<EffectRecipe> ReadEffectFile(const std::filesystem::path& file, const std::string& shownName)
{
    const Json document = ParseFile(file, shownName);
    const At root{shownName, ""};
    const Fields fields(document, root, {"Effects"});
    const Json& list = fields.Need("Effects");
    const At listAt = fields.Where("Effects");
    json::Array<RecipeError>(list, listAt);
    std::vector<EffectRecipe> effects;
    for (std::size_t i = 0; i < list.size(); ++i) {
        EffectRecipe effect = ReadEffect(list[i], listAt.Element(i));
        // The prefix goes on before the comparison, as the names already stored carry it.
        effect.Name = "sfx/" + effect.Name;
        // Two effects of one name cannot both be reached: FindEffect returns the first, and
        // RenderAll keeps one clip per name.
        for (const EffectRecipe& earlier : effects) {
            if (earlier.Name == effect.Name) {
                Fail(listAt.Element(i).Field("Name"), "\"" + effect.Name + "\" is already taken");
            }
        }
        effects.push_back(std::move(effect));
    }
    return effects;
}

MusicRecipe ReadMusicFile(const std::filesystem::path& file, const std::string& shownName,
                          const std::string& clipName)
{
    const Json document = ParseFile(file, shownName);
    const At root{shownName, ""};
    const Fields fields(document, root, {"Tempo", "StepsPerBeat", "LoopBeats", "Gain", "Instruments", "Tracks"});
    MusicRecipe music;
    music.Name = clipName;
    // The lower bound keeps LoopSeconds from dividing by zero and limits the longest loop: 512
    // beats at 30 per minute last 1024 seconds.
    music.Tempo = fields.NeedNumber("Tempo", 30.0, 300.0);
    // At least 1, like LoopBeats, so that LoopSteps is at least 1 and Synth can divide by it.
    music.StepsPerBeat = Integer(fields.Need("StepsPerBeat"), fields.Where("StepsPerBeat"), 1, 16);
    music.LoopBeats = Integer(fields.Need("LoopBeats"), fields.Where("LoopBeats"), 1, 512);
    ReadFloat(fields, "Gain", music.Gain, 0.0, 4.0);

    const Json& instruments = fields.Need("Instruments");
    const At instrumentsAt = fields.Where("Instruments");
    if (!instruments.is_object()) {
        Fail(instrumentsAt, "expected an object of named instruments, got " + json::DescribeKind(instruments));
    }
    for (const auto& [name, value] : instruments.items()) {
        const At at = instrumentsAt.Field(name);
        const Fields instrument(value, at, {"Voices"});
        music.Instruments[name].Voices = ReadVoices(instrument.Need("Voices"), instrument.Where("Voices"),
                                                    VoiceUse::Instrument);
    }

    const Json& tracks = fields.Need("Tracks");
    const At tracksAt = fields.Where("Tracks");
    json::Array<RecipeError>(tracks, tracksAt);
    if (tracks.empty()) {
        Fail(tracksAt, "needs at least one track");
    }
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        music.Tracks.push_back(ReadTrack(tracks[i], tracksAt.Element(i), music));
    }
    return music;
}

RecipeBook LoadRecipeBook(const std::filesystem::path& folder)
{
    // A path with a trailing slash has an empty filename, so "assets/audio/" takes its name from
    // the parent path and gives "audio" as well.
    const std::string shownFolder = folder.filename().empty() ? folder.parent_path().filename().string()
                                                              : folder.filename().string();
    RecipeBook book;
    book.Effects = ReadEffectFile(folder / "sfx.json", shownFolder + "/sfx.json");

    std::vector<std::filesystem::path> musicFiles;
    std::error_code error;
    // Passing `error` makes a folder that cannot be opened yield an empty loop rather than an
    // exception; the check after the loop then reports it. Subfolders are not searched, and a
    // folder without recipes gives a book without music.
    for (const auto& entry : std::filesystem::directory_iterator(folder / "music", error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            musicFiles.push_back(entry.path());
        }
    }
    if (error) {
        throw RecipeError(shownFolder + "/music: cannot list the music recipes: " + error.message());
    }
    // Directory order differs between systems; the book's order must not.
    std::sort(musicFiles.begin(), musicFiles.end());
    for (const auto& file : musicFiles) {
        // "music/background_home.json" becomes the clip "music/background_home". File names within
        // a folder are unique, so no check for repeats is needed.
        const std::string stem = file.stem().string();
        book.Music.push_back(ReadMusicFile(file, shownFolder + "/music/" + file.filename().string(), "music/" + stem));
    }
    return book;
}

} // namespace brimvale::engine
