// A level map as a designer, a broken disk or a hostile download could hand it to the game:
// the reader either accepts it or refuses it with LevelError; nothing else may come out.
#include "FuzzFile.h"
#include "game/level/format/LevelError.h"
#include "game/level/format/LevelFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto file = brimvale::fuzz::WriteScratch("level.tmj", brimvale::fuzz::AsText(data, size));
    try {
        (void)brimvale::game::LoadLevelFile(file);
    } catch (const brimvale::game::LevelError&) {
    }
    return 0;
}
