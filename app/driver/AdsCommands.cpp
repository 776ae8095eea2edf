#include "GameApp.h"
#include "driver/Driver.h"
#include "game/ads/AdController.h"
#include "game/online/remote/RemoteConfigController.h"
#include "platform/ads/AdView.h"
#include "platform/ads/BannerVideoNetwork.h"
#include "platform/remote/RemoteConfigService.h"

namespace brimvale::app {

using nlohmann::json;

namespace {

// {"cmd":"ads","fill":true|false,"loadSeconds":S}: how the local ad server answers from now on
// (loads already under way keep their answer). Both fields are optional; the answer tells the
// facade's state.
void Ads(Driver& driver, const json& command, json& answer)
{
    platform::BannerVideoNetwork* network = driver.App().Services().BannerVideoAds;
    if (network == nullptr) {
        throw DriverError("this run has no ad network");
    }
    platform::LocalAdOptions& options = network->Supply().Options();
    if (command.contains("fill")) {
        if (!command["fill"].is_boolean()) {
            throw DriverError("\"fill\" must be true or false");
        }
        options.FillRate = command["fill"].get<bool>() ? 1.0 : 0.0;
    }
    if (command.contains("loadSeconds")) {
        const double seconds = RequireNumber(command, "loadSeconds");
        if (!(seconds >= 0 && seconds <= 3600)) {
            throw DriverError("\"loadSeconds\" must be between 0 and 3600");
        }
        options.LoadSeconds = seconds;
    }
    answer["fillRate"] = options.FillRate;
    answer["loadSeconds"] = options.LoadSeconds;
    const game::AdController* ads = game::AdController::Instance();
    answer["bound"] = ads != nullptr && ads->IsBound();
    answer["rewardLoaded"] = ads != nullptr && ads->IsRewardLoaded();
    answer["justShowReward"] = ads != nullptr && ads->JustShowReward;
    answer["adShowing"] = platform::AdView::IsShowing(driver.App().Engine());
}

// {"cmd":"remoteConfig","values":{...}} or {"cmd":"remoteConfig","fail":true}: what the run's one
// fetch will get. Send it before the fetch (half a second after the first frame). Without either
// it only reports: whether the fetch is done and its values applied, and the applied fields.
void RemoteConfig(Driver& driver, const json& command, json& answer)
{
    platform::RemoteConfigService* service = driver.App().Services().RemoteConfig;
    if (service == nullptr) {
        throw DriverError("this run has no remote configuration service");
    }
    const bool hasValues = command.contains("values");
    const bool fails = command.contains("fail");
    if (hasValues && fails) {
        throw DriverError("give at most one of \"values\" and \"fail\"");
    }
    if (hasValues) {
        if (!command["values"].is_object()) {
            throw DriverError("\"values\" must be an object of keys to values");
        }
        service->UseDocument(command["values"].dump());
    } else if (fails) {
        if (!command["fail"].is_boolean() || !command["fail"].get<bool>()) {
            throw DriverError("\"fail\" must be true");
        }
        service->UseFailure();
    }
    answer["fetchDone"] = service->FetchDone();
    if (const game::RemoteConfigController* remote = game::RemoteConfigController::Instance()) {
        answer["applied"] = remote->FetchCompleted();
        answer["fields"] = {
            {"FirstOpenCountLevelWinTurnOnAds", remote->FirstOpenCountLevelWinTurnOnAds},
            {"InterstitalTimeLevelCompleted", remote->InterstitalTimeLevelCompleted},
            {"CountLevelWinShowAds", remote->CountLevelWinShowAds},
            {"CurrentVersion", remote->CurrentVersion},
        };
    }
}

} // namespace

void RegisterAdsCommands(Driver& driver)
{
    Driver* d = &driver;
    driver.Register("ads", [d](const json& c, json& a) { Ads(*d, c, a); });
    driver.Register("remoteConfig", [d](const json& c, json& a) { RemoteConfig(*d, c, a); });
}

} // namespace brimvale::app
