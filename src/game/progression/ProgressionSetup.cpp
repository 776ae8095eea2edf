#include "game/progression/ProgressionSetup.h"

#include "game/progression/skins/SkinCollection.h"
#include "game/shell/ConfigController.h"

namespace brimvale::game {

void InstallProgression(GameServices& services)
{
    services.Hooks.ResetHeroSkins = [] { SkinCollection::Reset(ConfigController::Hero()); };
    services.Hooks.ResetPrincessSkins = [] { SkinCollection::Reset(ConfigController::Princess()); };
}

} // namespace brimvale::game
