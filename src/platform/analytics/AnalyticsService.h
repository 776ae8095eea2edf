#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/analytics/JsonLinesReporter.h"

namespace brimvale::platform {

// The analytics service: named events with ordered parameters, each text or a whole number.
// Each event becomes one line of analytics.jsonl:
//   {"name":"LEVEL_STARTED","parameters":[["LEVEL_INDEX_NAME","Level_index-0_name-level001"]]}
class AnalyticsService {
public:
    using Value = std::variant<std::string, std::int64_t>;
    using Parameters = std::vector<std::pair<std::string, Value>>;

    // `address` empty: the file only.
    AnalyticsService(const std::filesystem::path& dataDir, const std::string& address);

    void LogEvent(const std::string& name, const Parameters& parameters);
    void Flush() { reporter_.Flush(); }
    const std::filesystem::path& File() const { return reporter_.File(); }

private:
    JsonLinesReporter reporter_;
};

} // namespace brimvale::platform
