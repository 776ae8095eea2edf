#include "scenes/Scenes.h"

#include "game/ads/AdController.h"
#include "game/shell/ConfigController.h"
#include "game/shell/data/Constants.h"
#include "game/shell/sound/SoundController.h"

namespace brimvale::app {

namespace {

// The long-lived controllers. The configuration registry comes first: every other component
// may read it as soon as it is created. On later arrivals at the first screen the survivors
// already exist; the singletons' own rule removes the duplicates.
void BuildManagers(engine::Engine& engine, const game::ConfigAssets& config)
{
    if (engine.FindByPath("Managers") != nullptr) {
        return;
    }
    engine::Handle<engine::Object> managers = engine.CreateObject("Managers");
    managers->AddComponent<game::ConfigController>(config);
    managers->AddComponent<game::SoundController>();
    managers->AddComponent<game::AdController>();
}

} // namespace

void RegisterScenes(engine::Engine& engine, const game::ConfigAssets& config)
{
    engine.Scenes().Register(std::string(game::Constants::LoadingScene),
                             [&config](engine::Engine& e) { BuildManagers(e, config); });
    engine.Scenes().Register(std::string(game::Constants::HomeScene), [](engine::Engine&) {});
    engine.Scenes().Register(std::string(game::Constants::GameScene), [](engine::Engine&) {});
}

} // namespace brimvale::app
