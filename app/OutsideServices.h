#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "game/shell/Services.h"
#include "EmbeddedBackend.h"
#include "platform/ads/BannerVideoNetwork.h"
#include "platform/ads/LocalAdSupply.h"
#include "platform/ads/MediationNetwork.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/analytics/AttributionService.h"
#include "platform/backend/BackendClient.h"
#include "platform/notifications/DesktopNotifications.h"
#include "platform/remote/RemoteConfigService.h"

namespace brimvale::app {

// The ad networks, analytics, attribution, remote configuration and local notifications of one run, made from the
// settings and plugged into the game's services. They must go before the engine: the networks
// schedule on its frame loop and the remote fetch answers through its task queue.
//   ads.local.loadSeconds, ads.local.fillRate, ads.local.videoSeconds  the local ad server
//   analytics.address, attribution.address   batches are also posted there (empty: file only)
//   remote.config.address                    fetch from here (empty: the backend's /v1/remote-config;
//                                            "off": no remote configuration at all)
//   remote.config.file                       the shipped values, relative to the assets folder,
//                                            under the fetched ones (alone without a backend)
//   backend.address                          the game's backend server, "http://HOST:PORT";
//                                            empty: the server's code runs inside the game on
//                                            a loopback port (EmbeddedBackend)
//   backend.titleId                          the backend title the game logs in under
//   backend.connectSeconds, backend.readSeconds  the backend client's timeouts
class OutsideServices {
public:
    OutsideServices(engine::Engine& engine, game::GameServices& services, const std::filesystem::path& dataDir,
                    const std::filesystem::path& assetDir);
    OutsideServices(const OutsideServices&) = delete;
    OutsideServices& operator=(const OutsideServices&) = delete;
    ~OutsideServices();

private:
    game::GameServices* services_;
    std::unique_ptr<platform::LocalAdSupply> adSupply_;
    std::unique_ptr<platform::BannerVideoNetwork> bannerVideo_;
    std::unique_ptr<platform::MediationNetwork> mediation_;
    std::unique_ptr<platform::AnalyticsService> analytics_;
    std::unique_ptr<platform::AttributionService> attribution_;
    std::unique_ptr<platform::RemoteConfigService> remoteConfig_;
    // The client goes first: it waits for its request under way, which the server answers.
    std::unique_ptr<EmbeddedBackend> embeddedBackend_;
    std::unique_ptr<platform::BackendClient> backend_;
    std::unique_ptr<platform::DesktopNotifications> notifications_;
};

} // namespace brimvale::app
