/*
 * Loads the game configuration from the asset root's config folder and keeps only the two running
 * speeds.
 */
#include "lib/RunSpeeds.h"

#include "game/shell/config/ConfigAssets.h"

namespace brimvale::game::level_tool {

RunSpeeds LoadRunSpeeds(const std::filesystem::path& assetRoot)
{
    const ConfigAssets config = LoadConfigAssets(assetRoot / "config");
    return {config.game.SpeedRun, config.game.SpeedRunUp};
}

} // namespace brimvale::game::level_tool
