#include <gtest/gtest.h>

#include "DriverProcess.h"

namespace brimvale::testing::library_tutorial_test {

using nlohmann::json;

namespace {

const std::string Library = "PopupCanvas/LibraryPopup";
const std::string Entries = Library + "/Panel/List/Content/";
const std::string Figure = Library + "/Panel/Stage/Preview/SkeletonGraphic/Figure";

json Find(DriverProcess& game, const std::string& path) { return game.Send({{"cmd", "find"}, {"path", path}}); }

void Step(DriverProcess& game, double seconds) { game.Send({{"cmd", "step"}, {"seconds", seconds}}); }

} // namespace

// A player at level index 3 opens the library from the home screen: every enemy is listed in
// the order it unlocks, those of later levels locked, the list closed by the promise of more; the
// first entry is selected and its figure plays; a tap on another open entry shows that one; a
// tap on a locked one opens its popup and leaves the selection alone.
TEST(Library, ListsEveryEnemyLockedByLevelAndPlaysTheSelectedOne)
{
    TempDir data;
    DriverProcess game(data.Path());
    Step(game, 2.2);
    ASSERT_TRUE(game.Send({{"cmd", "set"}, {"key", "INDEX_LEVEL_CURRENT"}, {"int", 3}})["ok"]);
    ASSERT_TRUE(game.Send({{"cmd", "click"}, {"path", "Canvas/LibraryButton"}})["ok"]) << game.Log();
    Step(game, 0.4);
    const json state = game.Send({{"cmd", "state"}});
    EXPECT_EQ(state["popups"], json::array({"LibraryPopup"}));
    EXPECT_EQ(state["library"], (json{{"entries", 23}, {"unlocked", 3}}));

    // The labels climb and the lock follows the level index.
    int previous = -1;
    for (int i = 0; i < 23; ++i) {
        const std::string entry = Entries + "LibraryItem" + std::to_string(i);
        const std::string label = Find(game, entry + "/Text")["text"];
        ASSERT_EQ(label.rfind("Lv:", 0), 0u) << label;
        const int level = std::stoi(label.substr(3));
        EXPECT_GE(level, previous) << entry;
        previous = level;
        EXPECT_EQ(Find(game, entry + "/Locked")["active"], level > 3) << entry;
    }
    EXPECT_FALSE(Find(game, Entries + "LibraryItem23")["exists"]);
    EXPECT_TRUE(Find(game, Entries + "LibraryItemComingSoon")["active"]);

    EXPECT_EQ(Find(game, Entries + "LibraryItem0/Active")["active"], true);
    EXPECT_EQ(Find(game, Library + "/Panel/Stage/Name")["text"], "Goblin");
    const json before = Find(game, Figure)["animation"];
    Step(game, 0.25);
    const json after = Find(game, Figure)["animation"];
    EXPECT_EQ(after["name"], "Idle");
    EXPECT_NE(after["time"], before["time"]) << "the preview stands still";

    ASSERT_TRUE(game.Send({{"cmd", "click"}, {"path", Entries + "LibraryItem2"}})["ok"]);
    const std::string second = Find(game, Library + "/Panel/Stage/Name")["text"];
    EXPECT_NE(second, "Goblin");
    EXPECT_EQ(Find(game, Entries + "LibraryItem2/Active")["active"], true);
    EXPECT_EQ(Find(game, Entries + "LibraryItem0/Active")["active"], false);

    const json locked = game.Send({{"cmd", "click"}, {"path", Entries + "LibraryItem3/Locked"}});
    ASSERT_TRUE(locked["ok"]) << locked.dump();
    Step(game, 0.4);
    EXPECT_EQ(game.Send({{"cmd", "state"}})["popups"], json::array({"LibraryPopup", "LibraryItemInfoPopup"}));
    const std::string unlock = Find(game, "PopupCanvas/LibraryItemInfoPopup/Panel/LevelUnlock")["text"];
    EXPECT_EQ(unlock, "Unlock Lv " + Find(game, Entries + "LibraryItem3/Text")["text"].get<std::string>().substr(3));
    EXPECT_EQ(Find(game, Library + "/Panel/Stage/Name")["text"], second);
    EXPECT_EQ(Find(game, "PopupCanvas/LibraryItemInfoPopup/Panel/Stage/Preview/SkeletonGraphic/Figure")["animation"]["name"],
              "Idle");

    // Closed and opened again, the library starts at its first entry.
    game.Send({{"cmd", "back"}});
    Step(game, 0.4);
    EXPECT_EQ(game.Send({{"cmd", "state"}})["popups"], json::array({"LibraryPopup"}));
    game.Send({{"cmd", "back"}});
    Step(game, 0.4);
    ASSERT_TRUE(game.Send({{"cmd", "click"}, {"path", "Canvas/LibraryButton"}})["ok"]);
    EXPECT_EQ(Find(game, Library + "/Panel/Stage/Name")["text"], "Goblin");
}

// The first level: the hand points at the tower as soon as the hero has come to rest, the hint
// says what to do, and the tap on the tower takes both away.
TEST(Tutorial, TheFirstLevelPointsAtTheTowerUntilTheFirstTap)
{
    TempDir data;
    DriverProcess game(data.Path());
    ASSERT_TRUE(game.Send({{"cmd", "load"}, {"scene", "GameScene"}})["ok"]);
    Step(game, 0.5);
    const json state = game.Send({{"cmd", "state"}});
    ASSERT_EQ(state["level"]["name"], "movement_run") << state.dump();
    ASSERT_EQ(state["hero"]["state"], "Wait");

    const std::string level = "GameScreen/movement_run/";
    const json hand = Find(game, level + "Hand");
    ASSERT_EQ(hand["active"], true) << hand.dump();
    EXPECT_EQ(hand["animation"]["name"], "Tap");
    const json tower = state["level"]["items"][0];
    ASSERT_EQ(tower["type"], "Tower");
    EXPECT_NEAR(hand["position"][0].get<double>(), tower["position"][0].get<double>(), 0.01);
    EXPECT_GT(hand["position"][1].get<double>(), tower["position"][1].get<double>());
    EXPECT_EQ(Find(game, level + "hint")["active"], true);

    ASSERT_TRUE(game.Send({{"cmd", "tap"}, {"target", tower["id"]}})["ok"]);
    Step(game, 0.1);
    EXPECT_FALSE(Find(game, level + "Hand")["exists"]);
    EXPECT_EQ(Find(game, level + "hint")["active"], false);
}

} // namespace brimvale::testing::library_tutorial_test
