#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "OutsideServices.h"
#include "Presentation.h"
#include "engine/core/Engine.h"
#include "game/shell/Services.h"
#include "game/shell/SubsystemInstall.h"
#include "game/shell/config/ConfigAssets.h"
#include "platform/device/DeviceInfo.h"
#include "platform/review/StoreReview.h"
#include "platform/social/SocialNetwork.h"
#include "platform/store/KeyValueStore.h"

namespace brimvale::app {

struct LaunchOptions {
    bool headless = false;
    bool driver = false;
    std::filesystem::path dataDir;   // empty: the user's data directory
    std::filesystem::path assetDir;  // empty: the assets the build was made from
    std::optional<std::uint64_t> seed; // none: a fresh seed for this launch
    std::optional<engine::LocalTime> now; // set: the wall clock starts here and runs on game time
    int windowWidth = 540;
    int windowHeight = 960;
    bool fullscreen = false;
    std::filesystem::path level; // set: this one level file is played whatever the level index
    bool watchLevel = false;     // with `level`: rebuilt each time its file is saved (LevelWatch)
};

// One run of the game: the player's store, the configuration, the engine and the services
// context the game's facades sit on, with the screens registered. Construction does all of
// the start-up that can fail (the configuration) and throws with a message naming what was
// wrong; a store that cannot be written does not stop it (the game starts on what can be read
// and tells the player). `Start` opens the first screen.
class GameApp {
public:
    explicit GameApp(const LaunchOptions& options);
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;
    ~GameApp();

    void Start();

    engine::Engine& Engine() { return *engine_; }
    game::GameServices& Services() { return *services_; }
    // What the subsystems installed: their popups, long-lived components and state reports.
    const game::SubsystemInstall& Installed() const { return *install_; }
    platform::KeyValueStore& Store() { return *store_; }
    app::Presentation& Presentation() { return *presentation_; }
    const LaunchOptions& Options() const { return options_; }
    // The random generator's seed in this run: given, or drawn at launch (and logged).
    std::uint64_t Seed() const { return seed_; }

private:
    LaunchOptions options_;
    std::uint64_t seed_ = 0;
    std::unique_ptr<platform::KeyValueStore> store_;
    std::unique_ptr<platform::DeviceInfo> device_;
    game::ConfigAssets config_;
    std::unique_ptr<platform::SocialNetwork> social_;
    std::unique_ptr<platform::StoreReview> review_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<app::Presentation> presentation_;
    std::unique_ptr<game::GameServices> services_;
    std::unique_ptr<game::SubsystemInstall> install_;
    std::unique_ptr<OutsideServices> outside_;
};

} // namespace brimvale::app
