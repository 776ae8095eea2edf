/*
 * Checks the text notation for music: note names become frequencies, and pattern lines become
 * steps and note events. AppendLine adds to the same pattern, so step numbers run on from one line
 * to the next. The pattern test takes its expected pitches from NoteFrequency, which the first
 * test pins to known values.
 */
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/NotePattern.h"

namespace brimvale::engine {
namespace {

struct NoteCase {
    std::string name;
    // An empty value marks a name that must be refused.
    std::optional<double> frequency;
};

TEST(NoteFrequency, ReadsNamesWithSharpsFlatsAndOctavesAndRefusesTheRest)
{
    // The octave number belongs to the letter, before the flat is applied: Cb4 is a semitone below
    // C4, at 246.942 Hz.
    const NoteCase cases[] = {
        {"A4", 440.0},  {"C4", 261.626}, {"F#3", 184.997}, {"Bb5", 932.328}, {"C0", 16.3516},
        {"B8", 7902.13}, {"Cb4", 246.942}, {"H4", std::nullopt}, {"C9", std::nullopt}, {"c4", std::nullopt},
        {"C#", std::nullopt}, {"C#b4", std::nullopt}, {"C-1", std::nullopt}, {"", std::nullopt}};
    for (const auto& [name, frequency] : cases) {
        const auto read = NoteFrequency(name);
        ASSERT_EQ(read.has_value(), frequency.has_value()) << name;
        if (frequency) {
            // The tolerance is relative, about 0.0044 Hz at 440, to allow for the rounded table
            // values.
            EXPECT_NEAR(*read, *frequency, *frequency * 1e-5) << name;
        }
    }
}

TEST(NotePattern, ReadsNotesChordsTriggersRestsAndHoldsAcrossLines)
{
    NotePattern pattern;
    // The bar sign takes no step, so this line fills steps 0 to 5. The hold that opens the next
    // line stretches the "x" of step 5 to two steps, and C5 lands on step 8.
    pattern.AppendLine("A4 - - . | E4+G4  x");
    pattern.AppendLine("- . C5");
    ASSERT_EQ(pattern.Steps, 9);
    ASSERT_EQ(pattern.Notes.size(), 4u);
    const auto a4 = *NoteFrequency("A4");
    const auto e4 = *NoteFrequency("E4");
    const auto g4 = *NoteFrequency("G4");
    const auto c5 = *NoteFrequency("C5");
    const std::vector<std::tuple<int, int, std::vector<float>>> expected = {
        {0, 3, {a4}}, {4, 1, {e4, g4}}, {5, 2, {}}, {8, 1, {c5}}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(pattern.Notes[i].Step, std::get<0>(expected[i])) << i;
        EXPECT_EQ(pattern.Notes[i].Steps, std::get<1>(expected[i])) << i;
        EXPECT_EQ(pattern.Notes[i].Pitches, std::get<2>(expected[i])) << i;
    }
}

TEST(NotePattern, NamesTheStepItCannotRead)
{
    // Messages count steps from 1, while the Step of a note counts from 0.
    const std::pair<std::string, std::string> cases[] = {
        {"- C4", "step 1 (\"-\"): a hold needs a note right before it"},
        {"C4 . -", "step 3 (\"-\"): a hold needs a note right before it"},
        {"C4 Q4", "step 2 (\"Q4\"): expected a note like \"C4\", a chord like \"C4+E4\", \"x\", \".\" or \"-\""},
        {"C4+ .", "step 1 (\"C4+\"): expected a note like \"C4\", a chord like \"C4+E4\", \"x\", \".\" or \"-\""},
    };
    for (const auto& [line, message] : cases) {
        NotePattern pattern;
        try {
            pattern.AppendLine(line);
            ADD_FAILURE() << "read \"" << line << "\" without complaint";
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(std::string(error.what()), message);
        }
    }
}

} // namespace
} // namespace brimvale::engine
