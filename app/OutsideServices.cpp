#include "OutsideServices.h"

#include <stdexcept>

#include <spdlog/spdlog.h>

namespace brimvale::app {

namespace {

double NumberSetting(const platform::Settings& settings, const std::string& key, double fallback, double low,
                     double high)
{
    const auto text = settings.Get(key);
    if (!text) {
        return fallback;
    }
    double value = 0;
    try {
        std::size_t used = 0;
        value = std::stod(*text, &used);
        if (used != text->size()) {
            throw std::invalid_argument(key);
        }
    } catch (const std::exception&) {
        throw std::runtime_error("setting \"" + key + "\" must be a number, got \"" + *text + "\"");
    }
    if (!(value >= low && value <= high)) {
        throw std::runtime_error("setting \"" + key + "\" must be between " + std::to_string(low) + " and " +
                                 std::to_string(high) + ", got " + *text);
    }
    return value;
}

} // namespace

OutsideServices::OutsideServices(engine::Engine& engine, game::GameServices& services,
                                 const std::filesystem::path& dataDir, const std::filesystem::path& assetDir)
    : services_(&services)
{
    const platform::Settings& settings = services.Settings;
    platform::LocalAdOptions ads;
    ads.LoadSeconds = NumberSetting(settings, "ads.local.loadSeconds", ads.LoadSeconds, 0, 3600);
    ads.FillRate = NumberSetting(settings, "ads.local.fillRate", ads.FillRate, 0, 1);
    ads.VideoSeconds = NumberSetting(settings, "ads.local.videoSeconds", ads.VideoSeconds, 0, 3600);
    adSupply_ = std::make_unique<platform::LocalAdSupply>(engine, ads);
    bannerVideo_ = std::make_unique<platform::BannerVideoNetwork>(*adSupply_);
    mediation_ = std::make_unique<platform::MediationNetwork>(*adSupply_);
    engine::Engine* e = &engine;
    remoteConfig_ = std::make_unique<platform::RemoteConfigService>(engine.MainThread(), [e] { return e->Wall().Now(); });
    remoteConfig_->KeepActiveIn(platform::RemoteConfigFile(dataDir));

    platform::BackendOptions backend;
    backend.Address = settings.GetOr("backend.address", "");
    backend.ConnectSeconds = NumberSetting(settings, "backend.connectSeconds", backend.ConnectSeconds, 0.1, 600);
    backend.ReadSeconds = NumberSetting(settings, "backend.readSeconds", backend.ReadSeconds, 0.1, 600);
    if (backend.Address.empty()) {
        const std::string title = settings.GetOr("backend.titleId", "");
        if (title.empty()) {
            throw std::runtime_error("setting \"backend.titleId\" is empty: the backend title the game logs in under");
        }
        // A data folder that cannot be written (full, read-only) must not stop the game: it
        // plays on without a backend, as without network.
        try {
            embeddedBackend_ = std::make_unique<EmbeddedBackend>(dataDir, title);
            backend.Address = embeddedBackend_->Address();
        } catch (const std::exception& error) {
            spdlog::error("{}; login and leaderboards are unavailable in this run", error.what());
        }
    }
    backend_ = std::make_unique<platform::BackendClient>(engine.MainThread(), backend);
    // The remote configuration comes from the game's own server unless a setting names another
    // address; the shipped file stands under it (and alone when there is no server at all).
    std::filesystem::path shipped;
    if (const auto file = settings.Get("remote.config.file"); file && !file->empty()) {
        const std::filesystem::path path(*file);
        shipped = path.is_absolute() ? path : assetDir / path;
    }
    std::string remoteAddress = settings.GetOr("remote.config.address", "");
    if (remoteAddress.empty() && !backend.Address.empty()) {
        remoteAddress = backend.Address + "/v1/remote-config";
    }
    if (remoteAddress == "off") {
        // No source at all, as on a device without the service: ads stay unbound this run.
    } else if (!remoteAddress.empty()) {
        remoteConfig_->UseAddress(remoteAddress, shipped);
    } else if (!shipped.empty()) {
        remoteConfig_->UseFile(shipped);
    }
    // Reports go to the game's own server unless a setting names another address.
    const auto reportAddress = [&](const std::string& key, const std::string& path) {
        const std::string address = settings.GetOr(key, "");
        return !address.empty() || backend.Address.empty() ? address : backend.Address + path;
    };
    analytics_ = std::make_unique<platform::AnalyticsService>(dataDir, reportAddress("analytics.address", "/v1/analytics"));
    attribution_ = std::make_unique<platform::AttributionService>(
        dataDir, reportAddress("attribution.address", "/v1/attribution"));
    // The schedule is kept beside the player's data; the icons ship with the game's art.
    notifications_ = std::make_unique<platform::DesktopNotifications>(
        engine, platform::NotificationScheduleFile(dataDir), assetDir / "art" / "notifications");

    services.BannerVideoAds = bannerVideo_.get();
    services.MediationAds = mediation_.get();
    services.Analytics = analytics_.get();
    services.Attribution = attribution_.get();
    services.RemoteConfig = remoteConfig_.get();
    services.Backend = backend_.get();
    services.Notifications = notifications_.get();
}

OutsideServices::~OutsideServices()
{
    services_->BannerVideoAds = nullptr;
    services_->MediationAds = nullptr;
    services_->Analytics = nullptr;
    services_->Attribution = nullptr;
    services_->RemoteConfig = nullptr;
    services_->Backend = nullptr;
    services_->Notifications = nullptr;
    // The last reports are posted while the embedded server still answers.
    analytics_.reset();
    attribution_.reset();
}

} // namespace brimvale::app
