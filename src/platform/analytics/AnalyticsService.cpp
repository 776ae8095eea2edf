#include "platform/analytics/AnalyticsService.h"

#include <nlohmann/json.hpp>

namespace brimvale::platform {

AnalyticsService::AnalyticsService(const std::filesystem::path& dataDir, const std::string& address)
    : reporter_(dataDir / "analytics.jsonl", address)
{
}

void AnalyticsService::LogEvent(const std::string& name, const Parameters& parameters)
{
    // Parameters keep their order: they go out as [name, value] pairs, not as an object.
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [key, value] : parameters) {
        std::visit([&](const auto& v) { list.push_back(nlohmann::json::array({key, v})); }, value);
    }
    const nlohmann::json line = {{"name", name}, {"parameters", list}};
    reporter_.Report(line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

} // namespace brimvale::platform
