#include "game/progression/ProgressionSetup.h"

#include "game/progression/coins/CoinGeneration.h"
#include "game/progression/skins/SkinCollection.h"
#include "game/shell/ConfigController.h"

namespace brimvale::game {

void InstallProgression(GameServices& services)
{
    services.Hooks.ResetHeroSkins = [] { SkinCollection::Reset(ConfigController::Hero()); };
    services.Hooks.ResetPrincessSkins = [] { SkinCollection::Reset(ConfigController::Princess()); };
    engine::Engine* engine = &services.Engine();
    services.Hooks.CoinsFlying = [engine] { return CoinGeneration::AnyFlying(*engine); };
}

} // namespace brimvale::game
