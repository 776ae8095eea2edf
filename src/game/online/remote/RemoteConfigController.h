#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/shell/Singleton.h"

namespace brimvale::game {

// The values tuned from remote configuration without a release: the interstitial gate's
// thresholds, the newest published version and its description, and an ad network flag. It
// fetches once per run, half a second after its first frame, applies what the service holds
// as active, hands the thresholds to the ad facade and starts it. A remote value that does not
// parse leaves its field as it was and says so in the log; the rest is applied all the same,
// so one bad value cannot keep ads from starting.
class RemoteConfigController final : public Singleton<RemoteConfigController> {
public:
    std::int32_t FirstOpenCountLevelWinTurnOnAds = 2;
    std::int32_t InterstitalTimeLevelCompleted = 30;
    std::int32_t CountLevelWinShowAds = 2;
    std::string CurrentVersion = "0";
    std::string UpdateDescription;
    // Applied but consulted by nothing: the ad facade always binds the banner-and-video network.
    bool OnlyAdmob = true;

    // The installed version, read as a decimal number, is below CurrentVersion read the same way.
    bool HasNewUpdate() const;
    // The service's active value of `name` (or its default), as text.
    std::string GetConfig(const std::string& name) const;
    // Asks for the current values, never from the cache; OnFetchComplete follows on the main thread.
    void FetchDataAsync();
    // Reports how the fetch went, applies the values and starts the ad facade.
    void OnFetchComplete();
    bool FetchCompleted() const { return fetchCompleted_; }

protected:
    void OnSingletonAwake() override;
    void OnSingletonDestroy() override;
    void Start() override;

private:
    void CheckDependenciesAndFetch();
    void ApplyInt(std::string_view key, std::int32_t& field) const;
    void ApplyBool(std::string_view key, bool& field) const;

    bool fetchCompleted_ = false;
};

// A version text read as a decimal number, as far as it reads as one ("1.10" is 1.1, "1.2.3"
// is 1.2); none when it does not begin with a number.
std::optional<float> VersionNumber(const std::string& text);

} // namespace brimvale::game
