/*
 * Posts batches of events as the game's poster does and then reads the storage directly to see
 * what was kept. The batch is the unit throughout: it is stored whole or refused whole, and its id
 * makes sending it again harmless, whether the copies come one after another or all at once.
 * Analytics and attribution are two kinds with separate ids. On postgresql the first test also
 * looks at the daily partitions behind the events, through a database connection of its own.
 */
#include <chrono>
#include <thread>

#include <gtest/gtest.h>
#include <pqxx/pqxx>

#include "server/LiveServer.h"

namespace brimvale::server::tests {
namespace {

using nlohmann::json;

using IntakeTest = LiveServer;

// Taken from the system clock because the intake compares event times with the real date: one
// three days ahead is refused.
std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

constexpr std::int64_t DayMs = 86'400'000;

json Level(std::int64_t at, const std::string& name, int index) {
    return {{"at", at},
            {"name", name},
            {"parameters", json::array({json::array({"LEVEL_INDEX_NAME", "Level_index-" + std::to_string(index)}),
                                        json::array({"LEVEL_INDEX", index})})}};
}

// The default device is the one whose stored events the tests read back.
json Batch(const std::string& id, const json& events, const std::string& device = "device-1") {
    return {{"batchId", id}, {"deviceId", device}, {"events", events}};
}

TEST_P(IntakeTest, ABatchIsStoredInOrderAndOnceWhenSentAgain) {
    const std::int64_t now = NowMs();
    // Kept offline for two days: the older events come first in the batch and in the storage.
    const json events = {Level(now - 2 * DayMs, "LEVEL_STARTED", 0), Level(now - 2 * DayMs + 5, "LEVEL_FAILED", 0),
                         Level(now, "LEVEL_STARTED", 0)};
    const Answer first = Post("/v1/analytics", Batch("0123456789abcdef0123456789abcdef", events));
    ASSERT_EQ(first.Status, 200) << first.Body.dump();
    EXPECT_EQ(first.Body, (json{{"batchId", "0123456789abcdef0123456789abcdef"}, {"accepted", 3}, {"duplicate", false}}));

    // The answer was lost; the poster sends the same batch again.
    const Answer again = Post("/v1/analytics", Batch("0123456789abcdef0123456789abcdef", events));
    ASSERT_EQ(again.Status, 200);
    EXPECT_TRUE(again.Body["duplicate"].get<bool>());

    // Reads the storage and not just the answers: three events, not six, show that the repeat
    // added nothing.
    const auto stored = storage_->DeviceEvents("analytics", "device-1");
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0].Name, "LEVEL_STARTED");
    EXPECT_EQ(stored[1].Name, "LEVEL_FAILED");
    EXPECT_EQ(stored[2].At, now);
    // Parameters are stored as text and parsed before comparing, so spacing in the stored form
    // does not matter.
    EXPECT_EQ(json::parse(stored[0].Parameters), events[0]["parameters"]);

    // The same id under the other kind is another batch.
    const Answer attribution = Post("/v1/attribution", Batch("0123456789abcdef0123456789abcdef",
                                                             {{{"at", now}, {"token", "r4wv1d"}},
                                                              {{"at", now + 1},
                                                               {"adRevenue",
                                                                {{"source", "admob_sdk"},
                                                                 {"revenue", 0.012},
                                                                 {"currency", "USD"},
                                                                 {"adRevenueUnit", "banner"}}}}}));
    ASSERT_EQ(attribution.Status, 200) << attribution.Body.dump();
    // Ids are remembered per kind, so the analytics batch of the same id does not make this one a
    // repeat.
    EXPECT_FALSE(attribution.Body["duplicate"].get<bool>());
    const auto reports = storage_->DeviceEvents("attribution", "device-1");
    ASSERT_EQ(reports.size(), 2u);
    // A report with a token is stored under that token as its name, an ad revenue report under
    // "adRevenue" with its details as the parameters.
    EXPECT_EQ(reports[0].Name, "r4wv1d");
    EXPECT_EQ(reports[1].Name, "adRevenue");
    EXPECT_EQ(json::parse(reports[1].Parameters)["adRevenueUnit"], "banner");

    if (GetParam() == "postgresql") {
        // Each day of events is a partition of its own.
        pqxx::connection connection(address_);
        pqxx::work work(connection);
        const auto partitions = work.exec(
            "SELECT count(*) FROM pg_inherits WHERE inhparent = 'events'::regclass")[0][0].as<int>();
        // The analytics events lie two days apart, and the day between, which had no events, gets
        // no partition.
        EXPECT_EQ(partitions, 2);
        // An operator drops the days; a later batch of such a day makes its partition again.
        for (const auto& row : work.exec("SELECT inhrelid::regclass::text FROM pg_inherits WHERE inhparent = 'events'::regclass")) {
            work.exec("DROP TABLE " + row[0].as<std::string>());
        }
        // The drops must be committed before the next post: until then this transaction holds
        // locks on the table, and the server's insert would wait for them while the test waits for
        // the server.
        work.commit();
        // The id is a new one, so the batch cannot pass for a repeat. json::array keeps a single
        // event wrapped in an array.
        const Answer later = Post("/v1/analytics", Batch("a-batch-after-the-drop", json::array({Level(now, "LEVEL_STARTED", 1)})));
        EXPECT_EQ(later.Status, 200) << later.Body.dump();
        // The earlier events went with their partitions, so only the new one is left.
        EXPECT_EQ(storage_->DeviceEvents("analytics", "device-1").size(), 1u);
    }
}

// One bad event with the reason shown when its case fails and the text that the refusal must
// contain.
struct Malformed {
    const char* Why;
    json Event;
    const char* Named; // a part of the message that names the field
};

TEST_P(IntakeTest, AMalformedEventRefusesTheWholeBatch) {
    const std::int64_t now = NowMs();
    // Each case breaks one rule. The paths say events[1] because the bad event is always sent
    // second, and they go down to the exact part: for a pair whose value is a fraction,
    // parameters[0][1].
    const std::vector<Malformed> cases = {
        {"no time", {{"name", "LEVEL_STARTED"}, {"parameters", json::array()}}, "events[1].at"},
        {"time before any game", Level(1000, "LEVEL_STARTED", 0), "events[1].at"},
        {"time days ahead", Level(now + 3 * DayMs, "LEVEL_STARTED", 0), "events[1].at"},
        {"name with a space", Level(now, "LEVEL STARTED", 0), "events[1].name"},
        {"name too long", Level(now, std::string(41, 'A'), 0), "events[1].name"},
        {"unknown field", {{"at", now}, {"name", "X"}, {"parameters", json::array()}, {"extra", 1}}, "extra"},
        {"parameter not a pair",
         {{"at", now}, {"name", "X"}, {"parameters", json::array({json::array({"A"})})}},
         "events[1].parameters[0]"},
        {"parameter a fraction",
         {{"at", now}, {"name", "X"}, {"parameters", json::array({json::array({"A", 0.5})})}},
         "events[1].parameters[0][1]"},
        {"parameter text too long",
         {{"at", now}, {"name", "X"}, {"parameters", json::array({json::array({"A", std::string(300, 'x')})})}},
         "events[1].parameters[0][1]"},
    };
    for (const Malformed& bad : cases) {
        SCOPED_TRACE(bad.Why);
        // A good event goes first, so a server that stored events while still checking the batch
        // would leave it behind, and the check for an empty storage below would catch that.
        const Answer refused = Post("/v1/analytics", Batch("batch-of-a-bad-event-1", json::array({Level(now, "LEVEL_STARTED", 0), bad.Event})));
        EXPECT_EQ(refused.Status, 400);
        EXPECT_EQ(refused.Body["error"]["code"], "invalid_event");
        EXPECT_NE(refused.Body["error"]["message"].get<std::string>().find(bad.Named), std::string::npos)
            << refused.Body.dump();
    }
    // Faults of the envelope and not of an event: an id that is too short, a device id with a
    // space, no events, and no device id. Only the status is checked.
    for (const json& envelope : {json{{"batchId", "short"}, {"deviceId", "d"}, {"events", json::array({Level(now, "A", 0)})}},
                                 json{{"batchId", "batch-of-a-bad-event-1"}, {"deviceId", "has space"},
                                      {"events", json::array({Level(now, "A", 0)})}},
                                 json{{"batchId", "batch-of-a-bad-event-1"}, {"deviceId", "d"}, {"events", json::array()}},
                                 json{{"batchId", "batch-of-a-bad-event-1"}, {"events", json::array({Level(now, "A", 0)})}}}) {
        EXPECT_EQ(Post("/v1/analytics", envelope).Status, 400) << envelope.dump();
    }
    EXPECT_EQ(Post("/v1/attribution", Batch("batch-of-a-bad-event-1",
                                            json::array({{{"at", now}, {"adRevenue", {{"source", "admob_sdk"}, {"revenue", 1.0}}}}})))
                  .Status,
              400)
        << "revenue without its currency";
    // Covers all the refusals above at once, since the malformed events were sent for this device.
    EXPECT_TRUE(storage_->DeviceEvents("analytics", "device-1").empty()) << "nothing of a refused batch is stored";
    // A refused batch does not take its id: the poster's corrected batch is not a repeat.
    const Answer good = Post("/v1/analytics", Batch("batch-of-a-bad-event-1", json::array({Level(now, "LEVEL_STARTED", 0)})));
    EXPECT_EQ(good.Status, 200) << good.Body.dump();
    EXPECT_FALSE(good.Body["duplicate"].get<bool>());
}

TEST_P(IntakeTest, CopiesOfOneBatchArrivingTogetherAreStoredOnce) {
    const std::int64_t now = NowMs();
    const json batch = Batch("copies-of-one-batch-0001", json::array({Level(now, "LEVEL_STARTED", 1), Level(now + 1, "LEVEL_COMPLETED", 1)}));
    // Sized before the threads start, so every thread fills its own element and nothing is moved
    // under it.
    std::vector<Answer> answers(6);
    std::vector<std::thread> senders;
    for (Answer& answer : answers) {
        // The loop variable is itself a reference, so capturing it by reference reaches the
        // vector's element and stays valid after the loop step ends.
        senders.emplace_back([&] { answer = Post("/v1/analytics", batch); });
    }
    // All threads are joined before the first ASSERT below: returning early with one still
    // joinable would end the program.
    for (std::thread& sender : senders) {
        sender.join();
    }
    int stored = 0;
    for (const Answer& answer : answers) {
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
        // Counts the answers that are not marked as repeats. Six copies must give one such answer
        // and five repeats, all with status 200.
        stored += answer.Body["duplicate"].get<bool>() ? 0 : 1;
    }
    EXPECT_EQ(stored, 1);
    // Two events from one copy, not twelve from six.
    EXPECT_EQ(storage_->DeviceEvents("analytics", "device-1").size(), 2u);
}

// The first test reads this value through GetParam() to decide whether to look at the partitions.
INSTANTIATE_TEST_SUITE_P(Storages, IntakeTest, ::testing::Values("sqlite", "postgresql"), StorageName);

} // namespace
} // namespace brimvale::server::tests
