#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/analytics/JsonLinesReporter.h"

namespace brimvale::platform {

// Revenue of one ad impression as the attribution service takes it. `Source` names the ad SDK
// the revenue came from (a setting of the attribution account).
struct AdRevenueReport {
    std::string Source;
    std::optional<double> Revenue;
    std::string Currency;
    std::string AdRevenueNetwork;
    std::string AdRevenueUnit;
    std::string AdRevenuePlacement;
};

// The attribution service: events that are only a token, and ad revenue reports. Each becomes
// one line of attribution.jsonl: {"token":"r4wv1d"} or {"adRevenue":{...}}.
class AttributionService {
public:
    // `address` empty: the file only.
    AttributionService(const std::filesystem::path& dataDir, const std::string& address);

    void TrackEvent(const std::string& token);
    void TrackAdRevenue(const AdRevenueReport& report);
    void Flush() { reporter_.Flush(); }
    const std::filesystem::path& File() const { return reporter_.File(); }

private:
    JsonLinesReporter reporter_;
};

} // namespace brimvale::platform
