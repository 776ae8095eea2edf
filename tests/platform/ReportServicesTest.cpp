/*
 * Sends events and revenue reports through AnalyticsService and AttributionService, then reads
 * back the files they append to and, for analytics, what a local HTTP server received. The same
 * event is thus checked on two paths: one JSON line in the file and one item of a posted batch.
 * The second test takes the server away and expects the file to be unaffected.
 */
#include <fstream>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/TempFolder.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/analytics/AttributionService.h"
#include "platform/remote/HttpLib.h"

using namespace brimvale::platform;

namespace {

// Each line must be a complete JSON value by itself; parse throws on one that is not, which fails
// the test.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file)
{
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

} // namespace

TEST(ReportServicesTest, EachReportIsOneJsonLineAndBatchesArePosted)
{
    tests::TempFolder folder;
    httplib::Server server;
    // The handler runs on the HTTP server's own threads.
    std::mutex received;
    std::vector<nlohmann::json> posted;
    server.Post("/events", [&](const httplib::Request& request, httplib::Response& response) {
        std::lock_guard lock(received);
        const auto batch = nlohmann::json::parse(request.body);
        // Collected one by one, so the checks do not depend on how the events were split into
        // batches.
        for (const auto& item : batch.at("events")) {
            posted.push_back(item);
        }
        response.status = 204;
    });
    // Bound before the serving thread starts, so the port the system picked is known when the
    // address is built.
    const int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread serving([&] { server.listen_after_bind(); });
    {
        AnalyticsService analytics(folder.Path(), "http://127.0.0.1:" + std::to_string(port) + "/events");
        AttributionService attribution(folder.Path(), "");
        analytics.LogEvent("LEVEL_STARTED", {{"LEVEL_INDEX_NAME", std::string("Level_index-0_name-a")}});
        analytics.LogEvent("paid_ad_impression", {{"valuemicros", std::int64_t{12000}}, {"currency", std::string("USD")}});
        attribution.TrackEvent("r4wv1d");
        attribution.TrackAdRevenue({"admob_sdk", 0.012, "USD", "", "", ""});
        // The files and the posts are checked only after a flush of what was logged so far.
        analytics.Flush();
        attribution.Flush();

        const auto events = Lines(folder / "analytics.jsonl");
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0]["name"], "LEVEL_STARTED");
        // Parameters are written as a list of name and value pairs, which keeps their order, and
        // the integer stays an integer.
        EXPECT_EQ(events[1]["parameters"], nlohmann::json::parse(R"([["valuemicros",12000],["currency","USD"]])"));
        const auto reports = Lines(folder / "attribution.jsonl");
        ASSERT_EQ(reports.size(), 2u);
        EXPECT_EQ(reports[0]["token"], "r4wv1d");
        EXPECT_EQ(reports[1]["adRevenue"]["source"], "admob_sdk");
        EXPECT_DOUBLE_EQ(reports[1]["adRevenue"]["revenue"].get<double>(), 0.012);
        EXPECT_FALSE(reports[1]["adRevenue"].contains("adRevenueUnit"));
    }
    server.stop();
    // After the join no handler runs any more, so posted can be read without the lock.
    serving.join();
    ASSERT_EQ(posted.size(), 2u);
    EXPECT_EQ(posted[1]["name"], "paid_ad_impression");
    EXPECT_TRUE(posted[1]["at"].is_number_integer()) << "each event carries the time it was reported";
}

TEST(ReportServicesTest, AnUnreachableAddressCostsOnlyTheBatch)
{
    tests::TempFolder folder;
    {
        // Port 9 on the loopback refuses at once; the file still gets every event.
        AnalyticsService analytics(folder.Path(), "http://127.0.0.1:9/events");
        analytics.LogEvent("BUILD_CASTLE", {});
        analytics.Flush();
    }
    EXPECT_EQ(Lines(folder / "analytics.jsonl").size(), 1u);
}
