/*
 * Feeds hand-written JSON bodies to the readers of leaderboard and profile answers. A good body is
 * read, and a wrong one has to throw AnswerError with the path of the offending member.
 */
#include <string>

#include <gtest/gtest.h>

#include "game/online/playfab/PlayfabAnswers.h"

namespace brimvale::game {
namespace {

// A body of another shape is the call's failure, named by its member; a position or score beyond
// 32 bits is refused rather than cut down.
TEST(PlayfabAnswers, BodiesOfAnotherShapeNameTheMember)
{
    // Gives "read" for an accepted body and the error text otherwise, so one comparison covers
    // both outcomes.
    const auto leaderboardProblem = [](const std::string& body) {
        try {
            ReadLeaderboard(nlohmann::json::parse(body));
        } catch (const AnswerError& error) {
            return std::string(error.what());
        }
        return std::string("read");
    };
    const std::string row = R"("displayName":"Ann|GB","playerId":"p1")";
    EXPECT_EQ(leaderboardProblem(R"({"entries":[{)" + row + R"(,"position":0,"value":12}]})"), "read");
    EXPECT_EQ(leaderboardProblem(R"({"entries":{}})"), "leaderboard.entries: expected an array");
    EXPECT_EQ(leaderboardProblem(R"({"entries":[{)" + row + R"(,"position":1e20,"value":1}]})"),
              "leaderboard.entries[0].position: expected a 32-bit whole number");
    // 4294967296 is 2 to the power 32: cut to 32 bits it would become 0 and pass for a real score.
    // The 1e20 above is too large even for 64 bits.
    EXPECT_EQ(leaderboardProblem(R"({"entries":[{)" + row + R"(,"position":0,"value":4294967296}]})"),
              "leaderboard.entries[0].value: expected a 32-bit whole number");
    EXPECT_EQ(leaderboardProblem(R"({"entries":[{"displayName":7,"playerId":"p","position":0,"value":1}]})"),
              "leaderboard.entries[0].displayName: expected a string");
    EXPECT_THROW(ReadPlayerProfile(nlohmann::json::parse(R"({"playerId":"p1"})")), AnswerError);
    EXPECT_EQ(ReadPlayerProfile(nlohmann::json::parse(R"({"playerId":"p1","displayName":"Ann|GB"})")).DisplayName,
              "Ann|GB");
}

} // namespace
} // namespace brimvale::game
