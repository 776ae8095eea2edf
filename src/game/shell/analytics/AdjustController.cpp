/*
 * Sends attribution events of two kinds: token events, whose token Track looks up in the settings,
 * and ad revenue, which is turned into a named record here. Both kinds are first noted in the
 * activity log and then handed to the attribution service when there is one, so the log fills even
 * without a service. A token event with no token set stops before either step.
 */
#include "game/shell/analytics/AdjustController.h"

#include <string>

#include <spdlog/fmt/fmt.h>

#include <spdlog/spdlog.h>

#include "game/shell/Services.h"

namespace brimvale::game {

namespace {

void Track(const std::string& setting)
{
    const auto token = Services().Settings.Get(setting);
    // A setting that exists but is empty counts as missing.
    if (!token || token->empty()) {
        spdlog::warn("no attribution token is set for {}", setting);
        return;
    }
    GameServices& services = Services();
    services.Log.Note(services.Log.Attribution, *token);
    services.Log.Note(services.Log.AttributionEvents, AnalyticsEvent{*token, {}});
    if (services.Attribution != nullptr) {
        services.Attribution->TrackEvent(*token);
    }
}

} // namespace

void AdjustController::RewardAds() { Track("attribution.token.reward"); }
void AdjustController::InterAds() { Track("attribution.token.interstitial"); }

void AdjustController::PlayLevel(int index)
{
    // The settings count from 1: index 0 reads "attribution.token.level1" and index 9 reads
    // "attribution.token.level10". Other indices are dropped without a warning.
    if (index >= 0 && index <= 9) {
        Track("attribution.token.level" + std::to_string(index + 1));
    }
}

} // namespace brimvale::game

namespace brimvale::game {

void AdjustController::AdRevenue(const platform::AdRevenueReport& report)
{
    AnalyticsEvent entry{"ad_revenue", {{"source", report.Source}}};
    // A currency is noted only beside an amount.
    if (report.Revenue) {
        entry.Parameters.emplace_back("revenue", fmt::format("{}", *report.Revenue));
        entry.Parameters.emplace_back("currency", report.Currency);
    }
    for (const auto& [name, value] : {std::pair{"adRevenueNetwork", &report.AdRevenueNetwork},
                                      std::pair{"adRevenueUnit", &report.AdRevenueUnit},
                                      std::pair{"adRevenuePlacement", &report.AdRevenuePlacement}}) {
        if (!value->empty()) {
            entry.Parameters.emplace_back(name, *value);
        }
    }
    GameServices& services = Services();
    services.Log.Note(services.Log.AttributionEvents, std::move(entry));
    if (services.Attribution != nullptr) {
        services.Attribution->TrackAdRevenue(report);
    }
}

} // namespace brimvale::game
