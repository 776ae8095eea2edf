/*
 * Follows remote configuration values from their source to the controller's fields and the ad
 * thresholds. A source is a document given directly, an HTTP address, a forced failure or the file
 * kept from an earlier run. RemoteConfigService fetches and activates values, and
 * RemoteConfigController, added to the surviving object, applies them a few frames after it
 * starts. Tests therefore choose the source first, then run frames until the fetch has completed,
 * and replace the controller to act out another launch. The later tests run the real server in the
 * same process and change its values through the operator's requests.
 */
#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "api/Serving.h"
#include "game/ads/AdFixture.h"
#include "game/online/remote/RemoteConfigController.h"
#include "platform/LogCapture.h"
#include "platform/TempFolder.h"
#include "platform/remote/HttpLib.h"
#include "platform/remote/RemoteConfigService.h"
#include "storage/OpenStorage.h"

using namespace brimvale;
using namespace brimvale::game;

namespace {

// The ad shell plus the remote configuration service and its controller on the surviving object.
class RemoteConfigTest : public brimvale::testing::AdTest {
protected:
    // The service takes its time from the engine's wall clock rather than reading the system's
    // itself. The engine belongs to the base class, so it exists before this member is built.
    RemoteConfigTest() : service(engine.MainThread(), [this] { return engine.Wall().Now(); }) {}

    void SetUp() override
    {
        AdTest::SetUp();
        // As under the driver: each frame first takes the answers of work asked for before it.
        engine.AwaitServiceAnswers(std::chrono::seconds(10));
        // The service is put in place before the controller is added. Tests that swap it keep that
        // order: they set the pointer first and call Relaunch after.
        services.RemoteConfig = &service;
        remote = managers->AddComponent<RemoteConfigController>();
    }

    // The fetch starts half a second after the first frame; the dependency check answers in the
    // frame after, the fetch in the one after that.
    void RunUntilApplied()
    {
        // 0.6 seconds covers the half second of delay and leaves 0.1 for the two frames that bring
        // the answers.
        engine.Advance(0.6);
        // A failed assertion leaves only this helper; the calling test goes on and its own checks
        // then fail as well.
        ASSERT_TRUE(remote->FetchCompleted());
    }

    // A fresh controller, as at the next launch.
    void Relaunch()
    {
        // The old controller is gone at once, before the new one is added, so two never run side
        // by side. The service stays, with the values it has activated.
        engine.DestroyNow(*remote);
        remote = managers->AddComponent<RemoteConfigController>();
    }

    platform::RemoteConfigService service;
    engine::Handle<RemoteConfigController> remote;
};

} // namespace

TEST_F(RemoteConfigTest, MalformedValuesKeepTheirFieldAndTheRestStillApplies)
{
    platform::tests::LogCapture log;
    // Values may come as strings or as plain JSON numbers. "two" is no number, and "12abc" is
    // refused whole rather than read as 12, so these two fields keep their defaults of 2 and 30.
    service.UseDocument(R"({"FIRST_OPEN_COUNT_LEVEL_WIN_TURN_ON_ADS":"two","COUNT_LEVEL_WIN_SHOW_ADS":5,
        "INTERSTITIAL_TIME_LEVEL_COMPLETED":"12abc","ONLY_ADMOB_ANDROID":"FALSE","CURRENT_VERSION_ANDROID":"1.5",
        "ANDROID_UPDATE_DESCRIPTION":"Faster<br>castles"})");
    RunUntilApplied();
    EXPECT_EQ(remote->FirstOpenCountLevelWinTurnOnAds, 2);
    EXPECT_EQ(remote->CountLevelWinShowAds, 5);
    EXPECT_EQ(remote->InterstitalTimeLevelCompleted, 30);
    EXPECT_FALSE(remote->OnlyAdmob) << "booleans read in any letter case";
    EXPECT_EQ(remote->CurrentVersion, "1.5");
    const std::string errors = log.At(spdlog::level::err);
    EXPECT_NE(errors.find("FIRST_OPEN_COUNT_LEVEL_WIN_TURN_ON_ADS = \"two\""), std::string::npos) << errors;
    EXPECT_NE(errors.find("INTERSTITIAL_TIME_LEVEL_COMPLETED = \"12abc\""), std::string::npos) << errors;
    EXPECT_TRUE(ads->IsBound()) << "a bad value does not keep ads from starting";
    EXPECT_EQ(ads->Thresholds.CountLevelWinShowAds, 5);
    EXPECT_EQ(ads->Thresholds.FirstOpenCountLevelWinTurnOnAds, 2);
}

TEST_F(RemoteConfigTest, FetchOverHttp)
{
    struct Case {
        const char* what;
        int status;
        const char* body;
        // The value expected after the fetch: 4 when the server's answer is applied, and the
        // default 2 when the fetch fails.
        std::int32_t firstOpen;
        const char* logged;
    };
    const Case cases[] = {
        {"values served", 200, R"({"FIRST_OPEN_COUNT_LEVEL_WIN_TURN_ON_ADS":4})", 4, ""},
        {"throttled", 429, "", 2, "Fetch throttled until "},
        {"server error", 500, "", 2, "Fetch failed for unknown reason"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        httplib::Server server;
        server.Get("/remote.json", [&](const httplib::Request&, httplib::Response& response) {
            response.status = c.status;
            // The header goes out with each status, but only the 429 case expects the message
            // about throttling.
            response.set_header("Retry-After", "120");
            response.set_content(c.body, "application/json");
        });
        // The system picks a free port, and it is bound before the serving thread starts, so the
        // address is known when the service is given it.
        const int port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        std::thread serving([&] { server.listen_after_bind(); });

        // Each case has its own service, so values or throttling left by one cannot affect the
        // next.
        platform::RemoteConfigService fresh(engine.MainThread(), [this] { return engine.Wall().Now(); });
        services.RemoteConfig = &fresh;
        fresh.UseAddress("http://127.0.0.1:" + std::to_string(port) + "/remote.json");
        Relaunch();
        platform::tests::LogCapture log;
        RunUntilApplied();
        EXPECT_EQ(remote->FirstOpenCountLevelWinTurnOnAds, c.firstOpen);
        EXPECT_NE(log.At(spdlog::level::err).find(c.logged), std::string::npos);
        EXPECT_TRUE(ads->IsBound());
        // listen_after_bind returns only once the server is stopped, so stopping has to come
        // before the join.
        server.stop();
        serving.join();
        // The case's service ends with this round of the loop, so the pointer goes back to the
        // fixture's, which lives longer.
        services.RemoteConfig = &service;
    }
}

TEST_F(RemoteConfigTest, NoServiceDependenciesMeansNoAdsThisRun)
{
    platform::tests::LogCapture log;
    // The service has been given no document, address or failure to use. Two seconds is well past
    // the 0.6 a fetch needs, so the checks below do not merely look too early.
    engine.Advance(2);
    EXPECT_FALSE(remote->FetchCompleted());
    EXPECT_FALSE(ads->IsBound());
    EXPECT_NE(log.At(spdlog::level::err).find("UnavailableMissing"), std::string::npos);
}

TEST_F(RemoteConfigTest, VersionsCompareAsDecimalNumbers)
{
    struct Case {
        const char* installed;
        const char* remote;
        bool update;
    };
    // "1.10" is read as the number 1.1, which is below 1.9, so an update is offered. 2.0 is below
    // 10.0 although it sorts after it as text. A remote version that is not a number, such as
    // "soon", offers no update.
    for (const Case& c : {Case{"1.10", "1.9", true}, Case{"1.9", "1.9", false}, Case{"0.1.0", "0", false},
                          Case{"2.0", "10.0", true}, Case{"1.0", "soon", false}}) {
        device.Version = c.installed;
        remote->CurrentVersion = c.remote;
        EXPECT_EQ(services.Hooks.HasNewUpdate(), c.update) << c.installed << " vs " << c.remote;
    }
}

// What was last activated is kept in the data directory: a start without network applies it,
// not the defaults.
TEST_F(RemoteConfigTest, AnOfflineStartAppliesTheValuesLastActivated)
{
    platform::tests::TempFolder data;
    service.KeepActiveIn(platform::RemoteConfigFile(data.Path()));
    service.UseDocument(R"({"FIRST_OPEN_COUNT_LEVEL_WIN_TURN_ON_ADS":"4","CURRENT_VERSION_ANDROID":"1.5"})");
    RunUntilApplied();
    ASSERT_EQ(remote->FirstOpenCountLevelWinTurnOnAds, 4);

    // A second service stands for the next process: it shares nothing with the first but the kept
    // file.
    platform::RemoteConfigService offline(engine.MainThread(), [this] { return engine.Wall().Now(); });
    offline.KeepActiveIn(platform::RemoteConfigFile(data.Path()));
    // The fetch fails but still completes, so the controller goes on to apply what the file
    // supplied.
    offline.UseFailure();
    services.RemoteConfig = &offline;
    Relaunch();
    platform::tests::LogCapture log;
    RunUntilApplied();
    EXPECT_NE(log.At(spdlog::level::err).find("Fetch failed"), std::string::npos);
    EXPECT_EQ(remote->FirstOpenCountLevelWinTurnOnAds, 4);
    EXPECT_EQ(remote->CurrentVersion, "1.5");
    EXPECT_EQ(remote->CountLevelWinShowAds, 2) << "a key never fetched keeps its default";
    EXPECT_EQ(ads->Thresholds.FirstOpenCountLevelWinTurnOnAds, 4);
    services.RemoteConfig = &service;
}

// A kept file that does not read is reported and the defaults apply; the next activation
// replaces it.
TEST_F(RemoteConfigTest, AnUnreadableKeptFileFallsBackToTheDefaults)
{
    // Beyond a double and nested past the limit: the JSON library's own failures are reported too.
    const std::string unreadable[] = {"{\"FIRST_OPEN_COUNT_LEVEL_WIN_TURN_ON", "[4]",
                                      R"({"FIRST_OPEN_COUNT_LEVEL_WIN_TURN_ON_ADS":4})",
                                      R"({"FIRST_OPEN_COUNT_LEVEL_WIN_TURN_ON_ADS":1e400})",
                                      std::string(100000, '[') + std::string(100000, ']')};
    for (const std::string& kept : unreadable) {
        SCOPED_TRACE(kept.substr(0, 60));
        platform::tests::TempFolder data;
        const std::filesystem::path file = platform::RemoteConfigFile(data.Path());
        std::ofstream(file) << kept;
        platform::RemoteConfigService offline(engine.MainThread(), [this] { return engine.Wall().Now(); });
        platform::tests::LogCapture log;
        // The file is read within this call, since the warning is checked before any frame has
        // run. The log capture therefore has to be set up first.
        offline.KeepActiveIn(file);
        EXPECT_NE(log.At(spdlog::level::warn).find(file.string()), std::string::npos) << log.At(spdlog::level::warn);
        // With the fetch failing too, the only values left are the controller's defaults.
        offline.UseFailure();
        services.RemoteConfig = &offline;
        Relaunch();
        RunUntilApplied();
        EXPECT_EQ(remote->FirstOpenCountLevelWinTurnOnAds, 2);

        // The same service now gets a good document, and activating it overwrites the unreadable
        // file.
        offline.UseDocument(R"({"FIRST_OPEN_COUNT_LEVEL_WIN_TURN_ON_ADS":"6"})");
        Relaunch();
        RunUntilApplied();
        platform::RemoteConfigService next(engine.MainThread(), [this] { return engine.Wall().Now(); });
        next.KeepActiveIn(file);
        // Nothing has been fetched by this third service, so the 6 can only come from the
        // rewritten file.
        EXPECT_EQ(next.GetValue("FIRST_OPEN_COUNT_LEVEL_WIN_TURN_ON_ADS"), "6");
        services.RemoteConfig = &service;
    }
}

// The game against its own server: an operator's change applies at the next start, and a
// restore brings the previous value back at the start after.
TEST_F(RemoteConfigTest, TheServersChangeAppliesAtTheNextStartAndARestoreUndoesIt)
{
    constexpr const char* Token = "operator-token-of-this-test";
    platform::tests::TempFolder folder;
    auto storage = server::OpenStorage("sqlite:" + (folder / "server.db").string());
    server::ApiSettings settings{"TITLE"};
    settings.OperatorToken = Token;
    // Port 0 lets the system choose, and Port() tells which one it took. The server uses the
    // storage by reference, so it is declared after it and is destroyed first.
    server::Serving serving(*storage, settings, "127.0.0.1", 0, 2);
    httplib::Client operatorClient("127.0.0.1", serving.Port());
    const httplib::Headers authorised{{"Authorization", std::string("Bearer ") + Token}};
    // save(3) posts {"values":{"COUNT_LEVEL_WIN_SHOW_ADS":3}}. The result is checked before it is
    // dereferenced, because a request without an answer has no response to read. A failed
    // assertion leaves only the lambda, not the test.
    const auto save = [&](int count) {
        const auto result = operatorClient.Post("/admin/api/remote-config", authorised,
                                                R"({"values":{"COUNT_LEVEL_WIN_SHOW_ADS":)" + std::to_string(count) + "}}",
                                                "application/json");
        ASSERT_TRUE(result);
        ASSERT_EQ(result->status, 200) << result->body;
    };
    save(3);
    service.UseAddress("http://127.0.0.1:" + std::to_string(serving.Port()) + "/v1/remote-config");
    RunUntilApplied();
    EXPECT_EQ(remote->CountLevelWinShowAds, 3);

    save(6);
    // The address stays set on the service; the new controller is what starts another fetch.
    Relaunch();
    RunUntilApplied();
    EXPECT_EQ(remote->CountLevelWinShowAds, 6);

    // The sets saved so far are 3 and then 6, so the restore makes 3 current again. The game sees
    // it only after the relaunch below.
    const auto restored = operatorClient.Post("/admin/api/remote-config/restore", authorised, "{}", "application/json");
    ASSERT_TRUE(restored);
    ASSERT_EQ(restored->status, 200) << restored->body;
    Relaunch();
    RunUntilApplied();
    EXPECT_EQ(remote->CountLevelWinShowAds, 3);
}

// The shipped document stands under the server's values: a server with no set yet changes
// nothing, and one that sets a single key changes only that key.
TEST_F(RemoteConfigTest, AServerWithoutASetKeepsTheShippedValues)
{
    constexpr const char* Token = "operator-token-of-this-test";
    platform::tests::TempFolder folder;
    // Both values differ from the defaults, 2 and 30, so finding them later shows that they came
    // from this document. The temporary stream closes with the statement, before the service is
    // given the path.
    std::ofstream(folder / "remote_config.json") << R"({"COUNT_LEVEL_WIN_SHOW_ADS": 4, "INTERSTITIAL_TIME_LEVEL_COMPLETED": 45})";
    auto storage = server::OpenStorage("sqlite:" + (folder / "server.db").string());
    server::ApiSettings settings{"TITLE"};
    settings.OperatorToken = Token;
    server::Serving serving(*storage, settings, "127.0.0.1", 0, 2);
    // The second argument is the shipped document, which supplies the keys the server does not
    // set.
    service.UseAddress("http://127.0.0.1:" + std::to_string(serving.Port()) + "/v1/remote-config",
                       folder / "remote_config.json");
    RunUntilApplied();
    EXPECT_EQ(remote->CountLevelWinShowAds, 4);
    EXPECT_EQ(remote->InterstitalTimeLevelCompleted, 45);

    httplib::Client operatorClient("127.0.0.1", serving.Port());
    const auto saved = operatorClient.Post("/admin/api/remote-config",
                                           {{"Authorization", std::string("Bearer ") + Token}},
                                           R"({"values":{"COUNT_LEVEL_WIN_SHOW_ADS":7}})", "application/json");
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->status, 200) << saved->body;
    Relaunch();
    RunUntilApplied();
    // The server's 7 replaces the shipped 4, while 45 still comes from the shipped document
    // because the saved set does not name that key.
    EXPECT_EQ(remote->CountLevelWinShowAds, 7);
    EXPECT_EQ(remote->InterstitalTimeLevelCompleted, 45);
}
