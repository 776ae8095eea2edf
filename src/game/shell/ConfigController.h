#pragma once

#include "engine/core/Component.h"
#include "game/shell/Services.h"
#include "game/shell/config/ConfigAssets.h"

namespace brimvale::game {

// The configuration registry: holds the eleven authored assets and publishes them, so any part
// of the game reads e.g. ConfigController::Game().DurationPopup without a reference of its own.
// It must be the first component created on the first screen; it survives screen changes.
class ConfigController final : public engine::Component {
public:
    explicit ConfigController(const ConfigAssets& assets) : assets_(&assets) {}

    static const GameConfig& Game() { return Published(Services().Config.Game, "Game"); }
    static const SoundConfig& Sound() { return Published(Services().Config.Sound, "Sound"); }
    static const TargetConfig& Target() { return Published(Services().Config.Target, "Target"); }
    static const SkinConfig& Hero() { return Published(Services().Config.Hero, "Hero"); }
    static const SkinConfig& Princess() { return Published(Services().Config.Princess, "Princess"); }
    static const UniverseConfig& Universe() { return Published(Services().Config.Universe, "Universe"); }
    static const DailyRewardConfig& DailyReward() { return Published(Services().Config.DailyReward, "DailyReward"); }
    static const LibraryConfig& Library() { return Published(Services().Config.Library, "Library"); }
    static const CountryConfig& Country() { return Published(Services().Config.Country, "Country"); }
    static const AchievementConfig& Achievement() { return Published(Services().Config.Achievement, "Achievement"); }
    static const DailyQuestConfig& DailyQuest() { return Published(Services().Config.DailyQuest, "DailyQuest"); }

    // Resets the hero skins, the princess skins, the library and the daily quests, in order.
    void Reset();

protected:
    void Awake() override;
    void Start() override;

private:
    template <class T>
    static const T& Published(const T* asset, const char* name)
    {
        if (asset == nullptr) {
            throw std::logic_error(std::string("configuration asset ") + name +
                                   " is read before the configuration registry was created");
        }
        return *asset;
    }

    const ConfigAssets* assets_;
};

} // namespace brimvale::game
