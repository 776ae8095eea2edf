#include <memory>

#include <gtest/gtest.h>

#include "api/Serving.h"
#include "platform/TempFolder.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/analytics/AttributionService.h"
#include "storage/OpenStorage.h"

namespace brimvale::testing {
namespace {

// The game's report poster against the real server on loopback: what is reported while the
// server does not answer waits in the outbox, through a restart of the game, and reaches the
// server in the order it was reported once the server answers, each event once.
TEST(ReportPosterTest, ReportsMadeOfflineArriveLaterInOrderAndOnce)
{
    platform::tests::TempFolder folder;
    auto storage = server::OpenStorage("sqlite:" + (folder / "server.db").string());
    auto serving = std::make_unique<server::Serving>(*storage, server::ApiSettings{"TITLE"}, "127.0.0.1", 0, 2);
    const int port = serving->Port();
    const std::string origin = "http://127.0.0.1:" + std::to_string(port);
    serving.reset(); // offline: the port refuses

    const std::filesystem::path data = folder / "player";
    std::filesystem::create_directories(data);
    {
        platform::AnalyticsService analytics(data, origin + "/v1/analytics");
        analytics.LogEvent("LEVEL_STARTED", {{"LEVEL_INDEX", std::int64_t{0}}});
        analytics.LogEvent("LEVEL_FAILED", {{"LEVEL_INDEX", std::int64_t{0}}});
        analytics.Flush();
        EXPECT_TRUE(std::filesystem::exists(analytics.File().string() + ".outbox"));
    } // the game quits offline

    serving = std::make_unique<server::Serving>(*storage, server::ApiSettings{"TITLE"}, "127.0.0.1", port, 2);
    ASSERT_EQ(serving->Port(), port);
    {
        platform::AnalyticsService analytics(data, origin + "/v1/analytics");
        platform::AttributionService attribution(data, origin + "/v1/attribution");
        analytics.LogEvent("LEVEL_STARTED", {{"LEVEL_INDEX", std::int64_t{0}}});
        analytics.LogEvent("LEVEL_COMPLETED", {{"LEVEL_INDEX", std::int64_t{0}}});
        attribution.TrackAdRevenue({"admob_sdk", 0.012, "USD", "", "banner", ""});
        analytics.Flush();
        attribution.Flush();
        EXPECT_FALSE(std::filesystem::exists(analytics.File().string() + ".outbox"));
        analytics.Flush(); // nothing new, nothing sent twice
    }

    const std::string device = platform::ReportingDeviceId(data);
    const auto events = storage->DeviceEvents("analytics", device);
    std::vector<std::string> names;
    for (const auto& event : events) {
        names.push_back(event.Name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"LEVEL_STARTED", "LEVEL_FAILED", "LEVEL_STARTED", "LEVEL_COMPLETED"}));
    const auto revenue = storage->DeviceEvents("attribution", device);
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_EQ(revenue[0].Name, "adRevenue");
}

} // namespace
} // namespace brimvale::testing
