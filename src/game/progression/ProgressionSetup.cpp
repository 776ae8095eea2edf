/*
 * Connects progression to the shell: it fills the hooks, then registers the castles' state, the
 * library and the popups.
 */
#include "game/progression/ProgressionSetup.h"

#include "game/progression/ProgressionBadges.h"
#include "game/progression/castles/UniverseReport.h"
#include "game/progression/coins/CoinGeneration.h"
#include "game/progression/library/LibrarySetup.h"
#include "game/progression/skins/SkinCollection.h"
#include "game/shell/ConfigController.h"
#include "game/shell/Services.h"

namespace brimvale::game {

void InstallProgression(SubsystemInstall& install, std::vector<PopupTemplate> popups)
{
    GameServices& services = install.Services();
    // The collection is looked up when the hook runs, not during installation.
    services.Hooks.ResetHeroSkins = [] { SkinCollection::Reset(ConfigController::Hero()); };
    services.Hooks.ResetPrincessSkins = [] { SkinCollection::Reset(ConfigController::Princess()); };
    // The hook keeps this pointer beyond the call, so the engine must outlive it.
    engine::Engine* engine = &services.Engine();
    services.Hooks.CoinsFlying = [engine] { return CoinGeneration::AnyFlying(*engine); };
    FillProgressionBadges(services.Hooks);
    install.AddState("castles", [] { return UniverseReport(); });
    InstallLibrary(install);
    install.AddPopups(std::move(popups));
}

} // namespace brimvale::game
