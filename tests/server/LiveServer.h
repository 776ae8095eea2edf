#pragma once

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "api/Serving.h"
#include "http/HttpLib.h"
#include "platform/TempFolder.h"
#include "storage/Storage.h"

namespace brimvale::server::tests {

inline constexpr const char* Title = "BRIM";
// The operator token the test server is started with.
inline constexpr const char* OperatorSecret = "operator-secret-of-the-tests";

// What a test gets back from the server: the status and the parsed JSON body.
struct Answer {
    int Status = 0;
    nlohmann::json Body;
};

struct Session {
    std::string PlayerId;
    std::string Ticket;
};

// The storage a test runs on: a SQLite file in a temporary folder, or a fresh database on the
// test program's own PostgreSQL cluster.
class StorageUnderTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override;
    // The storage at the same address again, as a restarted server would open it.
    std::unique_ptr<Storage> Reopen();

    platform::tests::TempFolder folder_;
    std::string address_;
    std::unique_ptr<Storage> storage_;
};

// The server's code listening on a loopback port, with a real HTTP client talking to it.
class LiveServer : public StorageUnderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    Answer Post(const std::string& path, const nlohmann::json& body, const std::string& ticket = "");
    Answer PostText(const std::string& path, const std::string& body, const std::string& ticket);
    Answer Get(const std::string& path, const std::string& ticket = "");

    Session LogIn(const std::string& customId);
    // Logs in a new player, names it and posts one value to `statistic`.
    Session Player(const std::string& customId, const std::string& name, const std::string& statistic, int value);
    nlohmann::json Page(const Session& session, const std::string& statistic, int start);

    std::unique_ptr<Serving> serving_;
    int port_ = 0;
};

std::string StorageName(const ::testing::TestParamInfo<std::string>& info);

} // namespace brimvale::server::tests
