/*
 * Registers the hero and level reports under the names the state uses.
 */
#include "game/level/LevelSetup.h"

#include "game/level/loop/LevelReport.h"

namespace brimvale::game {

void InstallLevel(SubsystemInstall& install)
{
    install.AddState("hero", HeroReport);
    install.AddState("level", LevelReport);
}

} // namespace brimvale::game
