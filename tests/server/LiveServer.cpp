#include "server/LiveServer.h"

#include "server/PostgresCluster.h"
#include "storage/OpenStorage.h"

namespace brimvale::server::tests {

void StorageUnderTest::SetUp() {
    if (GetParam().starts_with("postgresql")) {
        PostgresCluster* cluster = PostgresCluster::Shared();
        if (cluster == nullptr) {
            GTEST_SKIP() << "PostgreSQL cannot run here: " << PostgresCluster::Problem();
        }
        address_ = cluster->NewDatabase();
    } else {
        address_ = "sqlite:" + (folder_ / "server.db").string();
    }
    storage_ = OpenStorage(address_);
}

std::unique_ptr<Storage> StorageUnderTest::Reopen() {
    return OpenStorage(address_);
}

void LiveServer::SetUp() {
    StorageUnderTest::SetUp();
    if (IsSkipped()) {
        return;
    }
    serving_ = std::make_unique<Serving>(*storage_, ApiSettings{Title, std::chrono::hours(1), 8192, OperatorSecret}, "127.0.0.1", 0);
    port_ = serving_->Port();
}

void LiveServer::TearDown() {
    serving_.reset();
}

namespace {

Answer Read(const httplib::Result& result) {
    if (!result) {
        ADD_FAILURE() << "no answer: " << httplib::to_string(result.error());
        return {};
    }
    Answer answer{result->status, nullptr};
    if (!result->body.empty()) {
        answer.Body = nlohmann::json::parse(result->body, nullptr, false);
        EXPECT_FALSE(answer.Body.is_discarded()) << "not JSON: " << result->body;
    }
    return answer;
}

httplib::Headers Authorised(const std::string& ticket) {
    return ticket.empty() ? httplib::Headers{} : httplib::Headers{{"Authorization", "Bearer " + ticket}};
}

} // namespace

Answer LiveServer::PostText(const std::string& path, const std::string& body, const std::string& ticket) {
    httplib::Client client("127.0.0.1", port_);
    return Read(client.Post(path.c_str(), Authorised(ticket), body, "application/json"));
}

Answer LiveServer::Post(const std::string& path, const nlohmann::json& body, const std::string& ticket) {
    return PostText(path, body.dump(), ticket);
}

Answer LiveServer::Get(const std::string& path, const std::string& ticket) {
    httplib::Client client("127.0.0.1", port_);
    return Read(client.Get(path.c_str(), Authorised(ticket)));
}

Session LiveServer::LogIn(const std::string& customId) {
    const Answer answer = Post("/v1/login", {{"titleId", Title}, {"customId", customId}, {"createAccount", true}});
    EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
    if (answer.Status != 200) {
        return {};
    }
    return {answer.Body.at("playerId"), answer.Body.at("sessionTicket")};
}

Session LiveServer::Player(const std::string& customId, const std::string& name, const std::string& statistic,
                           int value) {
    const Session session = LogIn(customId);
    EXPECT_EQ(Post("/v1/display-name", {{"displayName", name}}, session.Ticket).Status, 200);
    EXPECT_EQ(Post("/v1/statistic", {{"statistic", statistic}, {"value", value}}, session.Ticket).Status, 200);
    return session;
}

nlohmann::json LiveServer::Page(const Session& session, const std::string& statistic, int start) {
    const Answer answer = Post("/v1/leaderboard", {{"statistic", statistic}, {"startPosition", start}}, session.Ticket);
    EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
    return answer.Status == 200 ? answer.Body.at("entries") : nlohmann::json::array();
}

std::string StorageName(const ::testing::TestParamInfo<std::string>& info) {
    return info.param;
}

} // namespace brimvale::server::tests
