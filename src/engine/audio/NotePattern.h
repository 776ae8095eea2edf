#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/Recipe.h"

namespace brimvale::engine {

// The frequency of a note written like "C4", "F#3" or "Bb5" (octaves 0 to 8, A4 = 440 Hz);
// nothing for any other text.
std::optional<float> NoteFrequency(std::string_view name);

// A track's notes as written: lines of steps separated by spaces. A step is a note ("C4"), a
// chord ("C4+E4+G4"), a trigger of the instrument's own pitches ("x"), a rest (".") or a hold
// ("-") that lengthens the note before it, also across lines. "|" marks bars for the reader
// and takes no step.
struct NotePattern {
    int Steps = 0;
    std::vector<NoteEvent> Notes;

    // Throws std::invalid_argument naming the offending step of `line`.
    void AppendLine(std::string_view line);
};

} // namespace brimvale::engine
