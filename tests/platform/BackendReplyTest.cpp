#include <string>

#include <gtest/gtest.h>

#include "platform/backend/BackendReply.h"

namespace brimvale::platform {
namespace {

// Whatever the body, the client makes an answer of it; before, a code that was not a string
// threw from the JSON library on the client's worker thread and ended the game.
TEST(BackendReply, EveryBodyBecomesAnAnswer)
{
    struct Case {
        int status;
        std::string body;
        bool ok;
        std::string error;
    };
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const Case cases[] = {
        {200, R"({"sessionTicket":"t"})", true, ""},
        {200, "[1]", false, "the answer is not a JSON object"},
        {200, deep, false, "the answer is not a JSON object"},
        {200, R"({"value":1e400})", false, "the answer is not a JSON object"},
        {401, R"({"error":{"code":"invalid_ticket","message":"expired"}})", false, "status 401 invalid_ticket: expired"},
        {401, R"({"error":{"code":401,"message":["expired"]}})", false, "status 401 : "},
        {503, "<html>busy</html>", false, "status 503"},
    };
    for (const Case& c : cases) {
        const BackendAnswer answer = ReadReply(c.status, c.body);
        EXPECT_EQ(answer.Ok, c.ok) << c.body.substr(0, 40);
        EXPECT_EQ(answer.Error, c.error) << c.body.substr(0, 40);
    }
    EXPECT_TRUE(RefusesTicket(ReadReply(401, R"({"error":{"code":"invalid_ticket"}})")));
    EXPECT_FALSE(RefusesTicket(ReadReply(401, R"({"error":{"code":7}})")));
    EXPECT_EQ(SessionTicket(ReadReply(200, R"({"sessionTicket":"t"})")), "t");
    EXPECT_EQ(SessionTicket(ReadReply(200, R"({"sessionTicket":5})")), std::nullopt);
}

} // namespace
} // namespace brimvale::platform
