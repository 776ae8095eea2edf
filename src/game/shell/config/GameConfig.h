#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brimvale::game {

// General tuning of the game. Asset fields name a file under assets/ or a named recipe.
struct GameConfig {
    std::string FXCoinChest;   // particle effect: coin burst over an opening chest
    std::string FXSelectEnemy; // particle effect: marker on a tapped target
    std::string HandTutorial;  // skeleton: the tutorial's pointing hand
    std::int32_t CoinBonusPerLevel = 0;
    std::int32_t PercentProgressGiftBonused = 0;
    float DurationPopup = 0.3f; // seconds
    float SpeedRun = 5.0f;      // world units per second along a floor
    float SpeedRunUp = 3.0f;    // world units per second on a stair
    bool EnableTest = false;
    std::int32_t LevelShowRate = 0;
    std::string Level;               // a level file that replaces the list in the editor; may be empty
    std::vector<std::string> Levels; // level files in play order
};

} // namespace brimvale::game
