/*
 * Turns attribution events and ad revenue into compact JSON objects and hands each to the reporter
 * as one line. Ordered JSON keeps the fields in the order they are added here.
 */
#include "platform/analytics/AttributionService.h"

#include <nlohmann/json.hpp>

namespace brimvale::platform {

namespace {

std::string Line(const nlohmann::ordered_json& value)
{
    // An indent of -1 keeps the object on a single line. Invalid UTF-8 is replaced, where the
    // default handler would throw.
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace

AttributionService::AttributionService(const std::filesystem::path& dataDir, const std::string& address)
    : reporter_(dataDir / "attribution.jsonl", address)
{
}

void AttributionService::TrackEvent(const std::string& token)
{
    reporter_.Report(Line({{"token", token}}));
}

void AttributionService::TrackAdRevenue(const AdRevenueReport& report)
{
    nlohmann::ordered_json revenue = {{"source", report.Source}};
    // Without a revenue the currency is left out too, as it has no amount to describe.
    if (report.Revenue) {
        revenue["revenue"] = *report.Revenue;
        revenue["currency"] = report.Currency;
    }
    // Empty fields were not reported by the network and are left out.
    for (const auto& [key, value] : {std::pair{"adRevenueNetwork", &report.AdRevenueNetwork},
                                     std::pair{"adRevenueUnit", &report.AdRevenueUnit},
                                     std::pair{"adRevenuePlacement", &report.AdRevenuePlacement}}) {
        if (!value->empty()) {
            revenue[key] = *value;
        }
    }
    reporter_.Report(Line({{"adRevenue", revenue}}));
}

} // namespace brimvale::platform
