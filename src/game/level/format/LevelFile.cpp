#include "game/level/format/LevelFile.h"

#include "game/level/format/LevelChecks.h"
#include "game/level/format/LevelError.h"
#include "game/level/format/LevelProblems.h"
#include "game/level/format/MapReader.h"
#include "game/shell/config/ConfigError.h"
#include "game/shell/config/StrictJson.h"

namespace brimvale::game {

LevelDefinition LoadLevelFile(const std::filesystem::path& file) {
    const std::string shown = file.generic_string();
    Json map;
    try {
        // The configuration files' parser: it also refuses a key written twice in one
        // object, which nlohmann would otherwise settle by keeping the last.
        map = ParseConfigFile(file, shown);
    } catch (const ConfigError& error) {
        throw LevelError({error.what()});
    }
    LevelProblems problems(shown);
    MapContents contents;
    try {
        contents = ReadMap(map, problems);
    } catch (const nlohmann::json::exception& error) {
        // The reader asks every value for its kind before it reads it; this is the net under a
        // question it forgot, so that the JSON library's words still come with the file.
        problems.Add("map", error.what());
        problems.ThrowIfAny();
    }
    // Checks across objects would only repeat, in other words, what a broken object already
    // says (a mistyped type leaves "no hero" behind), so they wait for a clean read.
    problems.ThrowIfAny();
    CheckLevel(contents, problems);
    problems.ThrowIfAny();
    return std::move(contents.Level);
}

} // namespace brimvale::game
