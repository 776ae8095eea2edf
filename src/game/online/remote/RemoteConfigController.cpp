/*
 * Loads the remotely tuned values in a chain of callbacks: the delayed start checks the service's
 * dependencies, registers the defaults and fetches, and OnFetchComplete activates, copies the
 * values into the public fields and starts the ads. A missing service or an unavailable dependency
 * ends the chain with an error in the log, and the fields keep their initial values. The callbacks
 * given to the service hold handles, since an answer may come after the controller is gone.
 */
#include "game/online/remote/RemoteConfigController.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <vector>

#include <spdlog/spdlog.h>

#include "engine/core/Object.h"
#include "engine/time/LocalTime.h"
#include "game/ads/AdController.h"
#include "game/shell/data/Constants.h"
#include "platform/remote/RemoteConfigService.h"

namespace brimvale::game {

namespace {

constexpr double FetchDelaySeconds = 0.5;

std::string Key(std::string_view key)
{
    return std::string(key);
}

// The defaults registered before the fetch, in this order; keys that the game does not apply
// are registered all the same, so the service's document lists every key the game knows.
std::vector<std::pair<std::string, std::string>> Defaults()
{
    return {
        {Key(Constants::FIRST_OPEN_COUNT_LEVEL_WIN_TURN_ON_ADS), "2"},
        {Key(Constants::INTERSTITIAL_TIME_LEVEL_COMPLETED), "30"},
        {Key(Constants::COUNT_LEVEL_WIN_SHOW_ADS), "2"},
        {Key(Constants::CURRENT_VERSION_ANDROID), "0"},
        {Key(Constants::CURRENT_VERSION_IOS), "0"},
        {Key(Constants::IOS_UPDATE_DESCRIPTION), ""},
        {Key(Constants::ANDROID_UPDATE_DESCRIPTION), ""},
        {Key(Constants::ONLY_ADMOB), "true"},
        {Key(Constants::ONLY_ADMOB_ANDROID), "true"},
        {Key(Constants::ONLY_ADMOB_IOS), "true"},
        {Key(Constants::ENABLE_FB_LOGIN_IOS), "false"},
    };
}

platform::RemoteConfigService* Service()
{
    return Services().RemoteConfig;
}

} // namespace

std::optional<float> VersionNumber(const std::string& text)
{
    float value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // from_chars does not skip leading blanks, so they are passed over here; the cast keeps
    // isspace defined for negative char values.
    while (begin != end && std::isspace(static_cast<unsigned char>(*begin))) {
        ++begin;
    }
    // The fixed format leaves an exponent unread, so "1e5" gives 1. Text after the number is no
    // error, since only the start has to parse.
    const auto [stop, error] = std::from_chars(begin, end, value, std::chars_format::fixed);
    if (error != std::errc() || stop == begin) {
        return std::nullopt;
    }
    return value;
}

void RemoteConfigController::OnSingletonAwake()
{
    // The hook captures nothing and looks the instance up on each call, so it answers false while
    // there is no controller.
    Services().Hooks.HasNewUpdate = [] {
        const RemoteConfigController* remote = Instance();
        return remote != nullptr && remote->HasNewUpdate();
    };
}

void RemoteConfigController::OnSingletonDestroy()
{
    Services().Hooks.HasNewUpdate = nullptr;
}

void RemoteConfigController::Start()
{
    GetObject().SetSurvivesSceneChange();
    // The lambda holds a bare this, so the timer is given Life() to go with the object.
    GetEngine().After(FetchDelaySeconds, [this] { CheckDependenciesAndFetch(); }, Life());
}

void RemoteConfigController::CheckDependenciesAndFetch()
{
    platform::RemoteConfigService* service = Service();
    if (service == nullptr) {
        spdlog::error("Could not resolve all remote config dependencies: no remote configuration service");
        return;
    }
    auto self = engine::HandleTo(this);
    service->CheckDependencies([self](platform::DependencyStatus status) {
        RemoteConfigController* remote = self.Get();
        if (remote == nullptr) {
            return;
        }
        if (status != platform::DependencyStatus::Available) {
            spdlog::error("Could not resolve all remote config dependencies: {}", platform::DependencyStatusName(status));
            return;
        }
        // Registered before the fetch, so that GetConfig has a text for these keys even when the
        // fetch fails.
        Service()->SetDefaults(Defaults());
        remote->FetchDataAsync();
    });
}

void RemoteConfigController::FetchDataAsync()
{
    platform::RemoteConfigService* service = Service();
    if (service == nullptr) {
        return;
    }
    auto self = engine::HandleTo(this);
    service->Fetch(0, [self] {
        if (RemoteConfigController* remote = self.Get()) {
            remote->OnFetchComplete();
        }
    });
}

std::string RemoteConfigController::GetConfig(const std::string& name) const
{
    const platform::RemoteConfigService* service = Service();
    // Without a service the result is empty, which ApplyInt and ApplyBool treat as a value that
    // does not parse.
    return service != nullptr ? service->GetValue(name) : std::string();
}

void RemoteConfigController::OnFetchComplete()
{
    if (platform::RemoteConfigService* service = Service()) {
        const platform::FetchInfo info = service->Info();
        switch (info.LastFetchStatus) {
        case platform::FetchStatus::Pending:
            spdlog::error("Latest Fetch call still pending.");
            break;
        case platform::FetchStatus::Failure:
            if (info.LastFetchFailureReason == platform::FetchFailureReason::Throttled) {
                spdlog::error("Fetch throttled until {}", engine::FormatIsoLocalTime(info.ThrottledEndTime));
            } else if (info.LastFetchFailureReason == platform::FetchFailureReason::Error) {
                spdlog::error("Fetch failed for unknown reason");
            }
            break;
        case platform::FetchStatus::Success:
            // Must come before the reads below, because GetConfig sees only active values.
            service->Activate();
            break;
        }
    }

    // Reached after every outcome, failures included: the service then still answers with its
    // earlier active values or the defaults.
    ApplyInt(Constants::FIRST_OPEN_COUNT_LEVEL_WIN_TURN_ON_ADS, FirstOpenCountLevelWinTurnOnAds);
    ApplyInt(Constants::COUNT_LEVEL_WIN_SHOW_ADS, CountLevelWinShowAds);
    ApplyInt(Constants::INTERSTITIAL_TIME_LEVEL_COMPLETED, InterstitalTimeLevelCompleted);
    ApplyBool(Constants::ONLY_ADMOB_ANDROID, OnlyAdmob);
    CurrentVersion = GetConfig(Key(Constants::CURRENT_VERSION_ANDROID));
    UpdateDescription = GetConfig(Key(Constants::ANDROID_UPDATE_DESCRIPTION));
    fetchCompleted_ = true;

    if (AdController* ads = AdController::Instance()) {
        // The thresholds are handed over before Init, from the fields, so a value that did not
        // parse still passes on its previous number.
        ads->Thresholds = {FirstOpenCountLevelWinTurnOnAds, InterstitalTimeLevelCompleted, CountLevelWinShowAds};
        ads->Init();
    }
}

void RemoteConfigController::ApplyInt(std::string_view key, std::int32_t& field) const
{
    const std::string text = GetConfig(Key(key));
    std::int32_t value = 0;
    // The whole text has to be the number: "30" is taken, while "30s" stops at the s and is
    // refused. A number too large for 32 bits is refused as well, and the field is written only
    // after these checks.
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || stop != text.data() + text.size()) {
        spdlog::error("remote value {} = \"{}\" is not a whole number; it stays {}", key, text, field);
        return;
    }
    field = value;
}

void RemoteConfigController::ApplyBool(std::string_view key, bool& field) const
{
    std::string text = GetConfig(Key(key));
    // Lower case first, so "True" and "TRUE" count as true.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    if (text == "true" || text == "false") {
        field = text == "true";
        return;
    }
    // The value is read again because text is already in lower case, and the log should show it as
    // it was sent.
    spdlog::error("remote value {} = \"{}\" is neither true nor false; it stays {}", key, GetConfig(Key(key)), field);
}

bool RemoteConfigController::HasNewUpdate() const
{
    const auto installed = VersionNumber(Services().Device().AppVersion());
    const auto remote = VersionNumber(CurrentVersion);
    // Both texts must parse, else the answer is no. With CurrentVersion still "0", an installed
    // "1.4" compares as 1.4 < 0 and reports nothing; a remote "1.5" reports an update.
    return installed && remote && *installed < *remote;
}

} // namespace brimvale::game
