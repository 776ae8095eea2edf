// The level tool on a map: the game's reader, the authoring rules and a short search over tap
// orders, whose sums of powers must hold for any numbers the reader lets through.
#include "FuzzFile.h"
#include "lib/Checker.h"
#include "lib/RunSpeeds.h"
#include "lib/Solver.h"
#include "lib/TrapTimings.h"

using namespace brimvale::game::level_tool;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const TrapTimings timings = LoadTrapTimings(BRIMVALE_ASSET_DIR);
    static const RunSpeeds speeds = LoadRunSpeeds(BRIMVALE_ASSET_DIR);
    const auto file = brimvale::fuzz::WriteScratch("level.tmj", brimvale::fuzz::AsText(data, size));
    const CheckedLevel checked = ReadLevel(file, timings, speeds);
    if (checked.Model) {
        (void)CheckAuthoringRules(*checked.Model);
        (void)Solve(*checked.Model, SolveLimits{2000});
    }
    return 0;
}
