/*
 * Turns written note text into numbers for the synthesiser. NoteFrequency reads a single name;
 * AppendLine cuts a line into tokens at its spaces and asks NoteFrequency for each pitch in them.
 * Steps doubles as the write position, so successive lines continue one pattern.
 */
#include "engine/audio/NotePattern.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace brimvale::engine {

namespace {

std::optional<int> SemitoneOfLetter(char letter)
{
    switch (letter) {
    case 'C': return 0;
    case 'D': return 2;
    case 'E': return 4;
    case 'F': return 5;
    case 'G': return 7;
    case 'A': return 9;
    case 'B': return 11;
    default: return std::nullopt;
    }
}

} // namespace

std::optional<float> NoteFrequency(std::string_view name)
{
    if (name.size() < 2 || name.size() > 3) {
        return std::nullopt;
    }
    auto semitone = SemitoneOfLetter(name[0]);
    if (!semitone) {
        return std::nullopt;
    }
    std::size_t next = 1;
    if (name.size() == 3) {
        if (name[1] == '#') {
            ++*semitone;
        } else if (name[1] == 'b') {
            --*semitone;
        } else {
            return std::nullopt;
        }
        next = 2;
    }
    const char octave = name[next];
    if (octave < '0' || octave > '8') {
        return std::nullopt;
    }
    // MIDI numbering: "A4" gives (4 + 1) * 12 + 9 = 69, hence 440 Hz. Accidentals may cross the
    // octave: "Cb4" gives 59, the same as "B3".
    const int midi = (octave - '0' + 1) * 12 + *semitone;
    return static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

void NotePattern::AppendLine(std::string_view line)
{
    std::size_t position = 0;
    while (position < line.size()) {
        if (line[position] == ' ') {
            ++position;
            continue;
        }
        const std::size_t end = std::min(line.find(' ', position), line.size());
        const std::string_view token = line.substr(position, end - position);
        position = end;
        if (token == "|") {
            continue;
        }
        // Steps is not reset per line, so the number shown counts from the pattern's first step.
        const std::string where = "step " + std::to_string(Steps + 1) + " (\"" + std::string(token) + "\")";
        if (token == ".") {
            ++Steps;
            continue;
        }
        if (token == "-") {
            // The last note must end exactly here. In "C4 . -" it ends at step 1 while Steps is 2,
            // so the hold is refused.
            if (Notes.empty() || Notes.back().Step + Notes.back().Steps != Steps) {
                throw std::invalid_argument(where + ": a hold needs a note right before it");
            }
            ++Notes.back().Steps;
            ++Steps;
            continue;
        }
        NoteEvent note;
        note.Step = Steps;
        if (token != "x") {
            std::size_t from = 0;
            // With <= a trailing plus still yields an empty name, which NoteFrequency refuses, so
            // "C4+" throws.
            while (from <= token.size()) {
                const std::size_t plus = std::min(token.find('+', from), token.size());
                const auto pitch = NoteFrequency(token.substr(from, plus - from));
                if (!pitch) {
                    throw std::invalid_argument(where + ": expected a note like \"C4\", a chord like "
                                                "\"C4+E4\", \"x\", \".\" or \"-\"");
                }
                note.Pitches.push_back(*pitch);
                from = plus + 1;
            }
        }
        Notes.push_back(std::move(note));
        ++Steps;
    }
}

} // namespace brimvale::engine
