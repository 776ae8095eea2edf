#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DriverProcess.h"
#include "platform/DiskFaults.h"

namespace brimvale::testing::save_fault_test {

using brimvale::platform::tests::SmallDisk;
using nlohmann::json;
using ::testing::HasSubstr;

namespace {

const std::string kCannotSave = "Your progress cannot be saved right now.";
const std::string kSavingAgain = "Your progress is being saved again.";

// What the save notice shows now: its message, or "" while it is hidden.
std::string Notice(DriverProcess& game)
{
    const json banner = game.Send({{"cmd", "find"}, {"path", "SaveNoticeCanvas/Banner"}});
    EXPECT_TRUE(banner["exists"]) << banner.dump();
    if (!banner.value("active", false)) {
        return "";
    }
    return game.Send({{"cmd", "find"}, {"path", "SaveNoticeCanvas/Banner/Message"}}).value("text", "");
}

json SetInt(DriverProcess& game, const std::string& key, int value)
{
    return game.Send({{"cmd", "set"}, {"key", key}, {"int", value}});
}

int GetInt(DriverProcess& game, const std::string& key)
{
    return game.Send({{"cmd", "get"}, {"key", key}, {"type", "int"}})["value"];
}

} // namespace

TEST(SaveFault, StoreLockedByAnotherProgramFailsTheSetAndTellsThePlayerUntilItSavesAgain)
{
    TempDir dir;
    DriverProcess game(dir.Path());
    ASSERT_TRUE(SetInt(game, "COIN_TOTAL", 5)["ok"]) << game.Log();
    // Past the loading screen: the home screen's arrival writes (the level reached), which would
    // otherwise be the write that finds the store free again.
    ASSERT_TRUE(game.Send({{"cmd", "step"}, {"seconds", 3}})["ok"]);
    EXPECT_EQ(Notice(game), "");

    {
        SQLite::Database other(dir.Path() / "player.db", SQLite::OPEN_READWRITE);
        other.exec("BEGIN IMMEDIATE");
        const json refused = SetInt(game, "COIN_TOTAL", 6);
        EXPECT_FALSE(refused["ok"]);
        EXPECT_THAT(refused.value("error", ""), HasSubstr("\"COIN_TOTAL\""));
        EXPECT_THAT(refused.value("error", ""), HasSubstr("database is locked"));
        EXPECT_EQ(Notice(game), kCannotSave);
        EXPECT_EQ(GetInt(game, "COIN_TOTAL"), 6); // the game plays on with it
        other.exec("ROLLBACK");
    }
    ASSERT_TRUE(game.Send({{"cmd", "step"}, {"seconds", 6}})["ok"]);
    EXPECT_EQ(Notice(game), ""); // shown once, not for ever

    EXPECT_TRUE(SetInt(game, "LEVEL", 1)["ok"]);
    EXPECT_EQ(Notice(game), kSavingAgain);
    game.Kill();

    DriverProcess again(dir.Path());
    EXPECT_EQ(GetInt(again, "COIN_TOTAL"), 6);
    EXPECT_EQ(GetInt(again, "LEVEL"), 1);
}

// A data folder the game cannot write when it starts; `begin` makes the fault on the disk, or
// answers why this machine cannot.
struct StartFault {
    const char* name;
    std::function<std::string(SmallDisk&)> begin;
};

void PrintTo(const StartFault& fault, std::ostream* out)
{
    *out << fault.name;
}

class SaveFaultAtStart : public ::testing::TestWithParam<StartFault> {};

TEST_P(SaveFaultAtStart, GameStartsOnTheStoredProgressAndSaysItCannotBeSaved)
{
    SmallDisk disk(8 * 1024 * 1024);
    if (!disk.Mounted()) {
        GTEST_SKIP() << disk.Why();
    }
    {
        DriverProcess first(disk.Path());
        ASSERT_TRUE(SetInt(first, "COIN_TOTAL", 40)["ok"]) << first.Log();
        ASSERT_EQ(first.Quit(), 0);
    }
    if (const std::string why = GetParam().begin(disk); !why.empty()) {
        GTEST_SKIP() << why;
    }

    DriverProcess game(disk.Path());
    const json state = game.Send({{"cmd", "state"}});
    ASSERT_TRUE(state["ok"]) << state.dump();
    EXPECT_EQ(state["coins"], 40);
    EXPECT_EQ(Notice(game), kCannotSave);
    const json refused = SetInt(game, "COIN_TOTAL", 41);
    EXPECT_FALSE(refused["ok"]);
    EXPECT_THAT(refused.value("error", ""), HasSubstr("player.db"));
    // The game goes on to its home screen as usual.
    ASSERT_TRUE(game.Send({{"cmd", "step"}, {"seconds", 10}})["ok"]);
    EXPECT_EQ(game.Send({{"cmd", "state"}})["scene"], "HomeScene");
    EXPECT_EQ(GetInt(game, "COIN_TOTAL"), 41);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SaveFaultAtStart,
    ::testing::Values(StartFault{"DiskFull",
                                 [](SmallDisk& disk) {
                                     disk.Fill();
                                     return std::string();
                                 }},
                      StartFault{"ReadOnlyDataFolder", [](SmallDisk& disk) { return disk.SetReadOnly(true); }}),
    [](const ::testing::TestParamInfo<StartFault>& fault) { return std::string(fault.param.name); });

} // namespace brimvale::testing::save_fault_test
