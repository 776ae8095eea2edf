#pragma once

#include <memory>

#include "engine/audio/AudioOutput.h"
#include "engine/skeleton/SkeletonDataCache.h"
#include "game/shell/SubsystemInstall.h"
#include "game/shell/config/ConfigAssets.h"

namespace brimvale::app {

// Installs every subsystem of the game, in layer order, each with the look of its popups.
// `config` and `audio` must outlive the run's objects. Popups that show skeletons read them
// through `skeletons` (none: the build's assets).
void InstallSubsystems(game::SubsystemInstall& install, const game::ConfigAssets& config, engine::AudioOutput* audio,
                       std::shared_ptr<engine::SkeletonDataCache> skeletons = {});

} // namespace brimvale::app
