#pragma once

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "game/shell/ActivityLog.h"
#include "game/shell/Hooks.h"
#include "game/shell/PlayerProfile.h"
#include "game/shell/config/ConfigAssets.h"
#include "game/shell/events/EventHub.h"
#include "platform/device/DeviceInfo.h"
#include "platform/review/StoreReview.h"
#include "platform/settings/Settings.h"
#include "platform/social/SocialNetwork.h"
#include "platform/store/KeyValueStore.h"

namespace brimvale::platform {
class AnalyticsService;
class BackendClient;
class AttributionService;
class RemoteConfigService;
class BannerVideoNetwork;
class MediationNetwork;
class LocalNotifications;
} // namespace brimvale::platform

namespace brimvale::game {

// The eleven published configuration assets (the registry's static fields). Empty until the
// configuration registry is created.
struct PublishedConfig {
    const GameConfig* Game = nullptr;
    const SoundConfig* Sound = nullptr;
    const TargetConfig* Target = nullptr;
    const SkinConfig* Hero = nullptr;
    const SkinConfig* Princess = nullptr;
    const UniverseConfig* Universe = nullptr;
    const DailyRewardConfig* DailyReward = nullptr;
    const LibraryConfig* Library = nullptr;
    const CountryConfig* Country = nullptr;
    const AchievementConfig* Achievement = nullptr;
    const DailyQuestConfig* DailyQuest = nullptr;
};

// The hand-over slots of `Data`: values one screen leaves for the next, lost when the app quits.
struct HandOverSlots {
    std::string IdCheckUnlocked;
    std::string IdNumberCurrent;
    std::optional<SkinData> SkinGift;
    std::optional<LibraryData> LibraryItemInfo;
    std::optional<game::PlayerProfile> PlayerProfile;
    std::int32_t IndexSkinAchievement = 0;
};

// Everything the game's static facades (`Data`, `EventController`, `ConfigController`,
// `Util`, the singletons) sit on. The app builds one for the run; a test builds a fresh one, so
// no test sees another's leftovers. Exactly one is current at a time.
class GameServices {
public:
    GameServices(engine::Engine& engine, platform::KeyValueStore& store, platform::DeviceInfo& device);
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;
    ~GameServices();

    static GameServices& Current();

    engine::Engine& Engine() { return *engine_; }
    platform::KeyValueStore& Store() { return *store_; }
    platform::DeviceInfo& Device() { return *device_; }

    EventHub Events;
    PublishedConfig Config;
    HandOverSlots Slots;
    ShellHooks Hooks;
    ActivityLog Log;
    platform::Settings Settings;
    // The social network's SDK; none in runs that have no use for it.
    platform::SocialNetwork* Social = nullptr;
    // The store's in-app review; none: the rating prompt opens the store page.
    platform::StoreReview* Review = nullptr;
    // The outside services of ads, analytics and remote values; none in runs that have no use
    // for them (the facades then only keep the activity log).
    platform::AnalyticsService* Analytics = nullptr;
    platform::AttributionService* Attribution = nullptr;
    platform::RemoteConfigService* RemoteConfig = nullptr;
    platform::BannerVideoNetwork* BannerVideoAds = nullptr;
    platform::MediationNetwork* MediationAds = nullptr;
    // The game's backend server (accounts and leaderboards); none: every backend call fails.
    platform::BackendClient* Backend = nullptr;
    // The device's local notifications; none in runs that schedule nothing.
    platform::LocalNotifications* Notifications = nullptr;
    // The name of the level instance now loaded; the level events of analytics report it. Set by
    // the level loop, which sits above the analytics facade.
    std::string LevelInstanceName;
    // The registered component of each singleton type.
    std::unordered_map<std::type_index, engine::Handle<engine::Component>> Singletons;

private:
    engine::Engine* engine_;
    platform::KeyValueStore* store_;
    platform::DeviceInfo* device_;
    GameServices* previous_;
};

inline GameServices& Services()
{
    return GameServices::Current();
}

} // namespace brimvale::game
