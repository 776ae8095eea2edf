/*
 * Queues the shell's two managers, its badge report and its popups on the install object; the
 * managers are built later, in the order added here.
 */
#include "game/shell/ShellSetup.h"

#include "game/shell/ConfigController.h"
#include "game/shell/noti/BadgesReport.h"
#include "game/shell/sound/SoundController.h"

namespace brimvale::game {

void InstallShell(SubsystemInstall& install, const ConfigAssets& config, engine::AudioOutput* audio,
                  std::vector<PopupTemplate> popups)
{
    // The builder keeps just this pointer, so the configuration must outlive the registry.
    const ConfigAssets* assets = &config;
    install.AddManager([assets](engine::Object& managers) { managers.AddComponent<ConfigController>(*assets); });
    install.AddManager([audio](engine::Object& managers) { managers.AddComponent<SoundController>(audio); });
    engine::Engine* engine = &install.Services().Engine();
    install.AddState("badges", [engine] { return BadgesReport(*engine); });
    install.AddPopups(std::move(popups));
}

} // namespace brimvale::game
