#pragma once

#include <vector>

#include "engine/audio/AudioOutput.h"
#include "game/shell/SubsystemInstall.h"
#include "game/shell/config/ConfigAssets.h"

namespace brimvale::game {

// The shell's part of a run: the configuration registry (the first long-lived component, so
// every later one may read it as soon as it is created), the sound controller playing through
// `audio` (null: silent), and the shell's popups (settings, coming soon, the test popup). The
// popup controller itself is made by the app, which draws the canvas the popups live on.
void InstallShell(SubsystemInstall& install, const ConfigAssets& config, engine::AudioOutput* audio,
                  std::vector<PopupTemplate> popups);

} // namespace brimvale::game
