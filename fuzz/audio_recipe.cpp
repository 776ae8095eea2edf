// An audio recipe file read both as the effects file and as a piece of music.
#include "FuzzFile.h"
#include "engine/audio/RecipeError.h"
#include "engine/audio/RecipeReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto file = brimvale::fuzz::WriteScratch("recipe.json", brimvale::fuzz::AsText(data, size));
    try {
        (void)brimvale::engine::ReadEffectFile(file, "audio/sfx.json");
    } catch (const brimvale::engine::RecipeError&) {
    }
    try {
        (void)brimvale::engine::ReadMusicFile(file, "audio/music/fuzz.json", "music/fuzz");
    } catch (const brimvale::engine::RecipeError&) {
    }
    return 0;
}
