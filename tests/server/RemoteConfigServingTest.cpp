#include <gtest/gtest.h>

#include "server/LiveServer.h"
#include "storage/OpenStorage.h"

namespace brimvale::server::tests {
namespace {

using nlohmann::json;

// The operator's side of the remote configuration: saving versions, the game's document, and
// restoring the previous set.
class RemoteConfigServingTest : public LiveServer {
protected:
    Answer Save(const json& values, int cacheSeconds = 600) {
        return Post("/admin/api/remote-config", {{"values", values}, {"cacheSeconds", cacheSeconds}}, OperatorSecret);
    }

    // The document the game fetches, and how long it may keep it.
    json Served(std::string* cacheControl = nullptr) {
        httplib::Client client("127.0.0.1", port_);
        const auto result = client.Get("/v1/remote-config");
        EXPECT_TRUE(result);
        EXPECT_EQ(result->status, 200);
        if (cacheControl != nullptr) {
            *cacheControl = result->get_header_value("Cache-Control");
        }
        return json::parse(result->body);
    }
};

TEST_P(RemoteConfigServingTest, TheNewestSetIsServedAndThePreviousOneCanBeRestored) {
    EXPECT_EQ(Served(), json::object()) << "before any change the game keeps its defaults";

    const json first = {{"COUNT_LEVEL_WIN_SHOW_ADS", 3}, {"CURRENT_VERSION_ANDROID", "1.2"}, {"ONLY_ADMOB_ANDROID", false}};
    const Answer one = Save(first);
    ASSERT_EQ(one.Status, 200) << one.Body.dump();
    EXPECT_EQ(one.Body["version"], 1);
    const Answer two = Save({{"COUNT_LEVEL_WIN_SHOW_ADS", 5}}, 60);
    ASSERT_EQ(two.Status, 200);
    std::string cache;
    EXPECT_EQ(Served(&cache), (json{{"COUNT_LEVEL_WIN_SHOW_ADS", 5}}));
    EXPECT_EQ(cache, "max-age=60");

    const Answer restored = Post("/admin/api/remote-config/restore", json::object(), OperatorSecret);
    ASSERT_EQ(restored.Status, 200) << restored.Body.dump();
    EXPECT_EQ(restored.Body, (json{{"version", 3}, {"restoredFrom", 1}}));
    EXPECT_EQ(Served(&cache), first);
    EXPECT_EQ(cache, "max-age=600");

    // Every version stays; the operator sees them newest first.
    const Answer listed = Get("/admin/api/remote-config", OperatorSecret);
    ASSERT_EQ(listed.Status, 200);
    EXPECT_EQ(listed.Body["version"], 3);
    ASSERT_EQ(listed.Body["history"].size(), 3u);
    EXPECT_EQ(listed.Body["history"][0]["restoredFrom"], 1);
    EXPECT_EQ(listed.Body["keys"].size(), 11u);

    EXPECT_EQ(Post("/admin/api/remote-config/restore", {{"version", 2}}, OperatorSecret).Status, 200);
    EXPECT_EQ(Served(), (json{{"COUNT_LEVEL_WIN_SHOW_ADS", 5}}));
    const Answer missing = Post("/admin/api/remote-config/restore", {{"version", 99}}, OperatorSecret);
    EXPECT_EQ(missing.Status, 404);
    EXPECT_EQ(missing.Body["error"]["code"], "version_not_found");
}

TEST_P(RemoteConfigServingTest, AValueOfTheWrongKindIsRefusedAndTheServedSetStays) {
    ASSERT_EQ(Save({{"COUNT_LEVEL_WIN_SHOW_ADS", 2}}).Status, 200);
    struct Wrong {
        json Values;
        const char* Named;
    };
    for (const Wrong& wrong : std::vector<Wrong>{
             {{{"COUNT_LEVEL_WIN_SHOW_ADS", "2"}}, "\"COUNT_LEVEL_WIN_SHOW_ADS\": expected a whole number"},
             {{{"COUNT_LEVEL_WIN_SHOW_ADS", 2.5}}, "\"COUNT_LEVEL_WIN_SHOW_ADS\": expected a whole number"},
             {{{"INTERSTITIAL_TIME_LEVEL_COMPLETED", 4294967296LL}}, "INTERSTITIAL_TIME_LEVEL_COMPLETED"},
             {{{"ONLY_ADMOB", "true"}}, "\"ONLY_ADMOB\": expected true or false"},
             {{{"CURRENT_VERSION_ANDROID", 1.5}}, "\"CURRENT_VERSION_ANDROID\": expected a text"},
             {{{"COUNT_LEVEL_WIN_SHOWADS", 2}}, "the game has no such key"},
         }) {
        SCOPED_TRACE(wrong.Values.dump());
        const Answer refused = Save(wrong.Values);
        EXPECT_EQ(refused.Status, 400);
        EXPECT_EQ(refused.Body["error"]["code"], "invalid_remote_value");
        EXPECT_NE(refused.Body["error"]["message"].get<std::string>().find(wrong.Named), std::string::npos)
            << refused.Body.dump();
    }
    EXPECT_EQ(Served(), (json{{"COUNT_LEVEL_WIN_SHOW_ADS", 2}}));
    EXPECT_EQ(Get("/admin/api/remote-config", OperatorSecret).Body["history"].size(), 1u);
}

TEST_P(RemoteConfigServingTest, OperatorOperationsNeedTheOperatorToken) {
    const std::string wrongLength = "x";
    const std::string sameLength(std::string(OperatorSecret).size(), 'x');
    for (const std::string& token : {std::string(), wrongLength, sameLength, std::string(OperatorSecret) + "x"}) {
        SCOPED_TRACE("token \"" + token + "\"");
        EXPECT_EQ(Get("/admin/api/remote-config", token).Status, 401);
        const Answer save =
            Post("/admin/api/remote-config", {{"values", {{"COUNT_LEVEL_WIN_SHOW_ADS", 9}}}}, token);
        EXPECT_EQ(save.Status, 401);
        EXPECT_EQ(save.Body["error"]["code"], "invalid_operator_token");
        EXPECT_EQ(Post("/admin/api/remote-config/restore", json::object(), token).Status, 401);
    }
    // A player's session ticket is not an operator's token.
    EXPECT_EQ(Get("/admin/api/remote-config", LogIn("device-1").Ticket).Status, 401);
    EXPECT_EQ(Served(), json::object());
}

TEST(OperatorTokenTest, AServerWithoutATokenOpensNoOperatorOperation) {
    platform::tests::TempFolder folder;
    auto storage = OpenStorage("sqlite:" + (folder / "server.db").string());
    Serving serving(*storage, ApiSettings{Title}, "127.0.0.1", 0, 2);
    httplib::Client client("127.0.0.1", serving.Port());
    for (const char* header : {"", "Bearer ", "Bearer \"\""}) {
        const auto result = client.Get("/admin/api/remote-config", {{"Authorization", header}});
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 401) << header;
    }
}

INSTANTIATE_TEST_SUITE_P(Storages, RemoteConfigServingTest, ::testing::Values("sqlite", "postgresql"), StorageName);

} // namespace
} // namespace brimvale::server::tests
