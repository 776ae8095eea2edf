#include "GameApp.h"

#include <random>

#include <spdlog/spdlog.h>

#include "Install.h"
#include "game/online/login/PackagedCountries.h"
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

// From the operating system's entropy: a fixed default would build the same level past the end
// of the list on every launch.
std::uint64_t FreshSeed()
{
    std::random_device entropy;
    return (static_cast<std::uint64_t>(entropy()) << 32) | entropy();
}

// The services' answers come before the frame after the one that asked for them; a service that
// has not answered in this long is logged and no longer waited for.
constexpr std::chrono::seconds DriverAnswerWait{10};

} // namespace

GameApp::GameApp(const LaunchOptions& options)
    : options_(options),
      config_(game::LoadConfigAssets(AssetDirectory(options) / "config"))
{
    const std::filesystem::path dataDir =
        options.dataDir.empty() ? platform::DefaultDataDirectory() : options.dataDir;
    store_ = platform::SqliteStore::Open(platform::StoreFile(dataDir));
    device_ = MakeDevice(options);

    seed_ = options.seed ? *options.seed : FreshSeed();
    spdlog::info("random seed {} (--seed {} plays this run again)", seed_, seed_);
    engine_ = std::make_unique<engine::Engine>(seed_);
    if (options.driver) {
        engine_->AwaitServiceAnswers(DriverAnswerWait);
    }
    if (options.now) {
        engine_->Wall().Set(*options.now);
    } else {
        engine_->Wall().UseSource(platform::DeviceLocalNow);
    }
    PresentationOptions presentation;
    presentation.headless = options.headless;
    presentation.width = options.windowWidth;
    presentation.height = options.windowHeight;
    presentation.fullscreen = options.fullscreen;
    presentation.assetDir = AssetDirectory(options);
    presentation_ = std::make_unique<app::Presentation>(*engine_, presentation);

    services_ = std::make_unique<game::GameServices>(*engine_, *store_, *device_);
    services_->Log.Recording = options.driver; // the driver is its only reader
    social_ = std::make_unique<platform::DesktopSocialNetwork>(*device_);
    services_->Social = social_.get();
    review_ = std::make_unique<platform::DesktopStoreReview>();
    services_->Review = review_.get();
    services_->Settings = platform::Settings::Load(AssetDirectory(options) / "settings.json");
    // The picker lists every country of the packaged data, not a list typed by hand.
    config_.country = game::LoadPackagedCountries(
        services_->Settings.GetOr("countries.isoCodes", "/usr/share/iso-codes/json/iso_3166-1.json"),
        services_->Settings.GetOr("countries.flags", "/usr/share/flags/countries/16x11"));
    outside_ = std::make_unique<OutsideServices>(*engine_, *services_, dataDir, AssetDirectory(options));
    install_ = std::make_unique<game::SubsystemInstall>(*services_);
    // One reading of each skeleton file per run, shared by the screens and the popups.
    auto skeletons =
        std::make_shared<engine::SkeletonDataCache>(AssetDirectory(options), AssetDirectory(options) / "art");
    InstallSubsystems(*install_, config_, presentation_->Audio(), skeletons);
    SceneContext scenes;
    scenes.install = install_.get();
    app::Presentation* shown = presentation_.get();
    scenes.screenAspect = [shown] { return shown->Aspect(); };
    scenes.assetDir = AssetDirectory(options);
    if (!options.level.empty()) {
        scenes.testLevel = options.level;
        scenes.watchLevel = options.watchLevel;
    }
    scenes.skeletons = std::move(skeletons);
    RegisterScenes(*engine_, scenes);
}

GameApp::~GameApp()
{
    // Objects go first, while the services they unsubscribe from and the physics and drawing
    // they use still exist; then the systems, then the engine.
    engine_->DestroyAllObjects();
    presentation_.reset();
    outside_.reset();
    install_.reset();
    services_.reset();
    engine_.reset();
}

void GameApp::Start()
{
    engine_->LoadSceneNow(std::string(game::Constants::LoadingScene));
}

} // namespace brimvale::app
