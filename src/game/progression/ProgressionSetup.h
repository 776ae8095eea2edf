#pragma once

namespace brimvale::game {

class GameServices;

// Fills the shell's hooks that belong to progression (the skin collections' start-up reset).
void InstallProgression(GameServices& services);

} // namespace brimvale::game
