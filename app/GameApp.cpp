#include "GameApp.h"

#include <spdlog/spdlog.h>

#include "game/progression/ProgressionSetup.h"
#include "game/shell/data/Constants.h"
#include "platform/device/DesktopDeviceInfo.h"
#include "platform/device/DeviceClock.h"
#include "platform/store/DataDirectory.h"
#include "platform/settings/Settings.h"
#include "platform/store/SqliteStore.h"
#include "scenes/Scenes.h"

namespace brimvale::app {

namespace {

std::filesystem::path AssetDirectory(const LaunchOptions& options)
{
    return options.assetDir.empty() ? std::filesystem::path(BRIMVALE_ASSET_DIR) : options.assetDir;
}

std::unique_ptr<platform::DeviceInfo> MakeDevice(const LaunchOptions& options)
{
    if (options.headless) {
        // Headless runs answer the same on every machine, so tests do not depend on its network.
        auto fixed = std::make_unique<platform::FixedDeviceInfo>();
        fixed->Version = BRIMVALE_VERSION;
        return fixed;
    }
    return std::make_unique<platform::DesktopDeviceInfo>(BRIMVALE_VERSION);
}

} // namespace

GameApp::GameApp(const LaunchOptions& options)
    : options_(options),
      config_(game::LoadConfigAssets(AssetDirectory(options) / "config"))
{
    const std::filesystem::path dataDir =
        options.dataDir.empty() ? platform::DefaultDataDirectory() : options.dataDir;
    store_ = platform::SqliteStore::Open(platform::StoreFile(dataDir));
    device_ = MakeDevice(options);

    engine_ = std::make_unique<engine::Engine>(options.seed);
    if (options.now) {
        engine_->Wall().Set(*options.now);
    } else {
        engine_->Wall().UseSource(platform::DeviceLocalNow);
    }
    services_ = std::make_unique<game::GameServices>(*engine_, *store_, *device_);
    services_->Settings = platform::Settings::Load(AssetDirectory(options) / "settings.json");
    game::InstallProgression(*services_);
    RegisterScenes(*engine_, config_);
}

GameApp::~GameApp()
{
    // The engine goes first: its components unsubscribe from the services while they exist.
    engine_.reset();
    services_.reset();
}

void GameApp::Start()
{
    engine_->LoadSceneNow(std::string(game::Constants::LoadingScene));
}

} // namespace brimvale::app
