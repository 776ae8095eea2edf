#pragma once

#include <filesystem>
#include <string_view>

#include "game/shell/config/AchievementConfig.h"
#include "game/shell/config/CountryConfig.h"
#include "game/shell/config/DailyQuestConfig.h"
#include "game/shell/config/DailyRewardConfig.h"
#include "game/shell/config/GameConfig.h"
#include "game/shell/config/LibraryConfig.h"
#include "game/shell/config/SkinConfig.h"
#include "game/shell/config/SoundConfig.h"
#include "game/shell/config/TargetConfig.h"
#include "game/shell/config/UniverseConfig.h"

namespace brimvale::game {

// The file of each asset inside the configuration folder.
namespace config_files {
inline constexpr std::string_view Game = "game.json";
inline constexpr std::string_view Sound = "sound.json";
inline constexpr std::string_view Target = "target.json";
inline constexpr std::string_view Hero = "hero.json";
inline constexpr std::string_view Princess = "princess.json";
inline constexpr std::string_view Universe = "universe.json";
inline constexpr std::string_view DailyReward = "daily_reward.json";
inline constexpr std::string_view Library = "library.json";
inline constexpr std::string_view Country = "country.json";
inline constexpr std::string_view Achievement = "achievement.json";
inline constexpr std::string_view DailyQuest = "daily_quest.json";
} // namespace config_files

// The eleven authored configuration assets, owned in one place for the whole run. The
// registry publishes references to them; nothing copies them, and a copy would also break
// the links that later subsystems keep between records of one asset, so copying is refused.
struct ConfigAssets {
    GameConfig game;
    SoundConfig sound;
    TargetConfig target;
    SkinConfig hero;
    SkinConfig princess;
    UniverseConfig universe;
    DailyRewardConfig dailyReward;
    LibraryConfig library;
    CountryConfig country;
    AchievementConfig achievement;
    DailyQuestConfig dailyQuest;

    ConfigAssets() = default;
    ConfigAssets(ConfigAssets&&) = default;
    ConfigAssets& operator=(ConfigAssets&&) = default;
    ConfigAssets(const ConfigAssets&) = delete;
    ConfigAssets& operator=(const ConfigAssets&) = delete;
};

// Reads the eleven files of `configDir` strictly and checks what the game relies on across
// them (a default skin and a default world exist, ids are unique, ...). Any fault throws
// ConfigError naming the file (as configDir / name) and the field.
ConfigAssets LoadConfigAssets(const std::filesystem::path& configDir);

} // namespace brimvale::game
