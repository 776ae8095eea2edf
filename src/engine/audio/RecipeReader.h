#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/Recipe.h"

namespace brimvale::engine {

// The recipe files of a folder: `sfx.json` holds every effect (clip "sfx/<Name>") and each
// `music/<name>.json` one looping piece (clip "music/<name>"). Reading is strict: a missing
// file, a syntax error, a repeated, unknown or missing field, a value of the wrong type or
// out of range, or a track naming no instrument throws RecipeError naming file and field.
// Messages name files as `<folder's name>/<file>`, e.g. "audio/sfx.json".
RecipeBook LoadRecipeBook(const std::filesystem::path& folder);

// One file of each kind; `shownName` is how messages name the file.
std::vector<EffectRecipe> ReadEffectFile(const std::filesystem::path& file, const std::string& shownName);
MusicRecipe ReadMusicFile(const std::filesystem::path& file, const std::string& shownName,
                          const std::string& clipName);

} // namespace brimvale::engine
