#pragma once

#include "engine/audio/AudioOutput.h"
#include "game/shell/SubsystemInstall.h"
#include "game/shell/config/ConfigAssets.h"

namespace brimvale::app {

// Installs every subsystem of the game, in layer order, each with the look of its popups.
// `config` and `audio` must outlive the run's objects.
void InstallSubsystems(game::SubsystemInstall& install, const game::ConfigAssets& config, engine::AudioOutput* audio);

} // namespace brimvale::app
