/*
 * Checks castle progression from two sides: the rules that work out from saved data and a
 * configuration what is built, affordable and open, and the three popups that show this and act on
 * it. The rule tests mostly take a small universe with known costs, so results can be counted by
 * hand. The screen tests build the popups over the shipped configuration, open them, click and let
 * engine time pass. Both share the state behind Data: coins, level index, current world and a
 * value per stage. A test sets that state first, then opens the screen or asks the rule.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "game/ShellFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"
#include "game/level/motion/HammerAnimation.h"
#include "game/progression/castles/CastlePopup.h"
#include "game/progression/castles/Universe.h"
#include "game/progression/castles/WorldCollectPopup.h"
#include "game/progression/castles/WorldPopup.h"
#include "game/shell/data/Data.h"
#include "game/shell/events/EventController.h"
#include "game/shell/popups/PopupController.h"
#include "game/shell/sound/SoundController.h"

using namespace brimvale;
using namespace brimvale::game;

namespace {

using ObjectHandle = engine::Handle<engine::Object>;

// The order of the pairs is the order of building, so the first pair becomes stage 0. Costs need
// not rise from stage to stage, and one test depends on a later stage being cheaper.
CastleConfig CastleOf(std::vector<std::pair<std::string, int>> stages)
{
    CastleConfig castle;
    for (const auto& [id, cost] : stages) {
        // The id is also the key under which the stage is saved, so two stages with one id would
        // count as built together. The picture path follows from it: "T_E0" gives
        // "castles/T_E0.svg".
        castle.Levels.push_back({id, "castles/" + id + ".svg", cost});
    }
    return castle;
}

class UniverseTest : public brimvale::testing::ShellTest {
protected:
    // Returns a reference to the one configuration the controller holds. Pointers to its worlds
    // can therefore be compared between calls, which the test of the default world relies on.
    const UniverseConfig& Shipped() const { return ConfigController::Universe(); }

    // Earth (open from the start) with one castle of three stages, Desert from level index 10.
    UniverseConfig Small() const
    {
        // The universe is returned by value, so a caller has to keep a copy of it or of the part
        // it needs. A reference into the temporary result would dangle after the statement.
        UniverseConfig universe;
        universe.Worlds.push_back({WorldType::Earth, 0, {CastleOf({{"T_E0", 100}, {"T_E1", 1000}, {"T_E2", 900}})}, ""});
        universe.Worlds.push_back({WorldType::Desert, 10, {CastleOf({{"T_D0", 50}})}, ""});
        return universe;
    }
};

TEST_F(UniverseTest, ANewPlayerStandsInTheDefaultWorldWithTheFiveOthersAround)
{
    // Stops the test on null, because the world type is read through this pointer below.
    ASSERT_NE(Universe::WorldCurrent(Shipped()), nullptr);
    EXPECT_EQ(Universe::WorldCurrent(Shipped()), Universe::WorldDefault(Shipped()));
    EXPECT_EQ(Universe::WorldCurrent(Shipped())->WorldType, WorldType::Earth);
    const auto others = Universe::WorldsNotCurrent(Shipped());
    ASSERT_EQ(others.size(), 5u);
    // Five worlds could still include the current one while another is missing, so the count alone
    // is not enough and Earth is looked for by type.
    EXPECT_TRUE(std::none_of(others.begin(), others.end(),
                             [](const WorldConfig* w) { return w->WorldType == WorldType::Earth; }));
}

TEST_F(UniverseTest, StagesAreBuiltInOrderAndACompleteCastleStaysAsItIs)
{
    const CastleConfig castle = Small().Worlds[0].Castles[0];
    // With no stage built there is no current stage and the result is null. The next check after
    // the first build has to pass before the pointer can be used.
    EXPECT_EQ(Universe::CastleCurrent(castle), nullptr);
    Universe::BuildOrUpgrade(castle);
    ASSERT_NE(Universe::CastleCurrent(castle), nullptr);
    EXPECT_EQ(Universe::CastleCurrent(castle)->Id, "T_E0");
    Universe::BuildOrUpgrade(castle);
    EXPECT_EQ(Universe::CastleCurrent(castle)->Id, "T_E1");
    EXPECT_EQ(Data::GetInt("T_E1"), 1) << "the stage's own id is its key";
    Universe::BuildOrUpgrade(castle);
    EXPECT_TRUE(Universe::IsComplete(castle));
    // A build on a finished castle must change nothing: the current stage stays "T_E2" and the
    // count stays 3.
    Universe::BuildOrUpgrade(castle);
    EXPECT_EQ(Universe::CastleCurrent(castle)->Id, "T_E2");
    EXPECT_EQ(Universe::BuiltCount(castle), 3);
    EXPECT_TRUE(Universe::IsComplete(CastleConfig{})) << "nothing to build is complete";
}

TEST_F(UniverseTest, CastleCurrentIsTheLastBuiltStageEvenWithAGap)
{
    const CastleConfig castle = Small().Worlds[0].Castles[0];
    // Marks the last stage as built while the first two are not, a state that building in order
    // never reaches. The current stage is then the last one built, not the one before the first
    // gap, while the next build still fills "T_E0".
    Data::SetInt("T_E2", 1);
    EXPECT_EQ(Universe::CastleCurrent(castle)->Id, "T_E2");
    Universe::BuildOrUpgrade(castle);
    EXPECT_EQ(Data::GetInt("T_E0"), 1) << "the first unbuilt stage is the one built";
}

TEST_F(UniverseTest, AWorldOpensAtItsLevelIndex)
{
    const WorldConfig desert = Small().Worlds[1];
    // The limit is inclusive: Desert is set to open at index 10, so 9 keeps it locked and 10 opens
    // it.
    Data::SetIndexLevelCurrent(9);
    EXPECT_FALSE(Universe::IsUnlocked(desert));
    Data::SetIndexLevelCurrent(10);
    EXPECT_TRUE(Universe::IsUnlocked(desert));
}

TEST_F(UniverseTest, TheBadgeScanLooksPastAnUnaffordableStageToACheaperOne)
{
    const UniverseConfig universe = Small();
    Universe::SetUnlocked(universe.Worlds[0].Castles[0].Levels[0], true);
    // With stage 0 built, 1000 and 900 are left. 999 coins miss the first by one and still cover
    // the second, and 899 miss both, so the scan must not stop at the first stage it finds too
    // dear.
    Data::SetCoinTotal(999);
    EXPECT_TRUE(Universe::HasNotiBuild(universe)) << "1000 is too dear, but the 900 after it is not";
    Data::SetCoinTotal(899);
    EXPECT_FALSE(Universe::HasNotiBuild(universe));
}

TEST_F(UniverseTest, TheThreeBadgesLookAtTheirOwnWorlds)
{
    const UniverseConfig universe = Small();
    // Building Earth's 100-coin stage leaves 1000 and 900 there. With 60 coins, Desert's 50-coin
    // stage is then the only one within reach, and the badges differ only by which worlds they
    // look at.
    Universe::SetUnlocked(universe.Worlds[0].Castles[0].Levels[0], true);
    Data::SetCoinTotal(60); // buys only Desert's stage
    EXPECT_FALSE(Universe::HasNotiUniverse(universe)) << "Desert is still locked";
    EXPECT_FALSE(Universe::HasNotiWorld(universe));
    Data::SetIndexLevelCurrent(10);
    EXPECT_TRUE(Universe::HasNotiUniverse(universe));
    EXPECT_TRUE(Universe::HasNotiWorld(universe));
    EXPECT_FALSE(Universe::HasNotiBuild(universe)) << "nothing in Earth costs 60 or less";
    // Changing the current world swaps the two badges with no change in coins: the build badge
    // looks at the world the player stands in, the world badge at the other open ones.
    Data::SetWorldCurrent(WorldType::Desert);
    EXPECT_TRUE(Universe::HasNotiBuild(universe));
    EXPECT_FALSE(Universe::HasNotiWorld(universe)) << "Earth, the other open world, has nothing that cheap";
}

// Makes only the root. The popup component is added by the caller at the end, because its
// constructor takes the parts that have to be created under this root first.
ObjectHandle PopupRoot(engine::Object& parent, const std::string& name)
{
    ObjectHandle object = parent.CreateChild(name);
    object->AddComponent<engine::UiRect>()->Stretch();
    object->AddComponent<engine::Canvas>();
    object->AddComponent<engine::CanvasGroup>();
    return object;
}

// Each part gets the same rect, as the tests look at state rather than layout. The castles of the
// world screen are moved afterwards, since the hammer's place is checked against them.
ObjectHandle Child(engine::Object& parent, const std::string& name)
{
    ObjectHandle child = parent.CreateChild(name);
    child->AddComponent<engine::UiRect>()->Anchor({0, 0}, {0.5f, 0.5f}, {100, 100});
    return child;
}

// The three castle screens under the popup controller, in the fewest objects their code needs.
class CastleScreensTest : public brimvale::testing::ShellTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because it supplies the managers object that the sound and
        // popup controllers are added to.
        ShellTest::SetUp();
        managers->AddComponent<SoundController>();
        auto canvas = engine.CreateObject("PopupCanvas")->AddComponent<engine::Canvas>();
        // Each template pairs a popup type and name with a function that builds it under a given
        // parent. The functions capture nothing, so the controller may keep and call them after
        // this method has returned.
        std::vector<PopupTemplate> templates{
            PopupTemplate::Of<WorldPopup>("WorldPopup", [](engine::Object& parent) -> engine::Handle<Popup> {
                ObjectHandle root = PopupRoot(parent, "WorldPopup");
                std::vector<engine::Handle<World>> views;
                // The views follow the order of the configured worlds, and each takes its world
                // type from there. That type is how the screen's current view is told from the
                // others.
                for (const WorldConfig& config : ConfigController::Universe().Worlds) {
                    ObjectHandle view = Child(*root, std::string(ToString(config.WorldType)));
                    std::vector<engine::Handle<engine::Image>> castles;
                    for (int i = 0; i < 5; ++i) {
                        ObjectHandle castle = Child(*view, "Castle" + std::to_string(i));
                        // Spreads the castles 200 apart, so castle 1 stands at (200, 500). The
                        // purchase test expects the hammer at exactly that point plus its offset.
                        castle->GetComponent<engine::UiRect>()->SetAnchoredPosition({200.0f * i, 500});
                        castles.push_back(castle->AddComponent<engine::Image>());
                    }
                    ObjectHandle hammer = Child(*view, "Hammer");
                    hammer->AddComponent<HammerAnimation>();
                    views.push_back(
                        view->AddComponent<World>(config.WorldType, castles, hammer, World::SmokeRecipe{}));
                }
                return root->AddComponent<WorldPopup>(views);
            }),
            PopupTemplate::Of<CastlePopup>("CastlePopup", [](engine::Object& parent) -> engine::Handle<Popup> {
                ObjectHandle root = PopupRoot(parent, "CastlePopup");
                std::vector<engine::Handle<Castle>> rows;
                // Row i stands for castle i of the current world, so the rows have to be made in
                // index order. The tests compare Row(i) with Castles[i] of the configuration.
                for (int i = 0; i < 5; ++i) {
                    ObjectHandle row = Child(*root, "Castle" + std::to_string(i));
                    Castle::Parts parts;
                    parts.Progress = Child(*row, "Progress")->AddComponent<engine::Image>();
                    parts.From = Child(*row, "From")->AddComponent<engine::Image>();
                    parts.To = Child(*row, "To")->AddComponent<engine::Image>();
                    parts.BuildButton = Child(*row, "BuildButton");
                    parts.UpgradeButton = Child(*row, "UpgradeButton");
                    parts.DisableButton = Child(*row, "DisableButton");
                    parts.Cost = Child(*row, "Cost")->AddComponent<engine::Text>();
                    parts.Right = Child(*row, "Right");
                    parts.DoneIcon = Child(*row, "DoneIcon");
                    // One star per built stage in the cases tested here: none for an untouched
                    // castle, one after the first stage, three for a finished one.
                    for (int s = 0; s < 3; ++s) {
                        parts.StarActives.push_back(Child(*row, "Star" + std::to_string(s)));
                    }
                    parts.Arrow = Child(*row, "Arrow");
                    rows.push_back(row->AddComponent<Castle>(std::move(parts)));
                }
                return root->AddComponent<CastlePopup>(rows);
            }),
            PopupTemplate::Of<WorldCollectPopup>("WorldCollectPopup", [](engine::Object& parent) -> engine::Handle<Popup> {
                ObjectHandle root = PopupRoot(parent, "WorldCollectPopup");
                ObjectHandle content = Child(*root, "Content");
                // The popup is given a function instead of finished cards and makes one card for
                // each world, so the number of cards follows the configuration.
                return root->AddComponent<WorldCollectPopup>(
                    content, [](engine::Object& under, std::size_t i) {
                        ObjectHandle card = Child(under, "WorldCollect" + std::to_string(i));
                        return card->AddComponent<WorldCollect>(Child(*card, "VisitButton"), Child(*card, "LockButton"),
                                                                Child(*card, "Level")->AddComponent<engine::Text>(),
                                                                Child(*card, "Background")->AddComponent<engine::Image>());
                    });
            }),
        };
        popups = managers->AddComponent<PopupController>(std::move(templates), canvas, 540.0f / 960.0f);
        engine.Frame(0.01);
        worlds = popups->Get<WorldPopup>();
        build = popups->Get<CastlePopup>();
        cards = popups->Get<WorldCollectPopup>();
        // Points into the controller's configuration and is used to look up expected costs and
        // pictures. The assertion guards the index: the screen tests start in Earth, and another
        // world at place 0 would make them compare the wrong castles.
        earth = &ConfigController::Universe().Worlds[0];
        ASSERT_EQ(earth->WorldType, WorldType::Earth);
    }

    Castle& Row(std::size_t i) const { return *build->Castles[i]; }
    static bool Shown(const engine::Handle<engine::Object>& object) { return object->ActiveSelf(); }
    // Serves handles to components by asking the object they sit on. For a handle to an object
    // both overloads fit and the plain one wins, so GetObject is called on components only.
    template <class T>
    static bool Shown(const engine::Handle<T>& component) { return component->GetObject().ActiveSelf(); }
    int Stars(const Castle& row) const
    {
        return static_cast<int>(std::count_if(row.StarActives.begin(), row.StarActives.end(),
                                              [](const auto& star) { return star->ActiveSelf(); }));
    }
    void OpenBuildScreen()
    {
        popups->Show<CastlePopup>();
        // Waits a little longer than the configured popup time, so that a test does not click or
        // look while the screen is still opening. Coins and built stages are set before this call.
        engine.Advance(ConfigController::Game().DurationPopup + 0.05);
    }

    engine::Handle<PopupController> popups;
    WorldPopup* worlds = nullptr;
    CastlePopup* build = nullptr;
    WorldCollectPopup* cards = nullptr;
    const WorldConfig* earth = nullptr;
};

TEST_F(CastleScreensTest, EachRowOffersWhatItsCastleNeedsNext)
{
    const auto& first = earth->Castles[0].Levels;
    const auto& second = earth->Castles[1].Levels;
    // Castle 0 untouched, castle 1 one stage in, castle 2 finished, castle 4 one stage in; the
    // coins buy castle 1's next stage but not castle 4's.
    Universe::SetUnlocked(second[0], true);
    // Castle 4 is in the same state as castle 1, one stage in, so the different buttons on the two
    // rows can come only from the price of the next stage.
    Universe::SetUnlocked(earth->Castles[4].Levels[0], true);
    for (const CastleLevel& stage : earth->Castles[2].Levels) {
        Universe::SetUnlocked(stage, true);
    }
    // The coins equal the price of castle 1's next stage exactly, so a total equal to the cost
    // must count as enough.
    Data::SetCoinTotal(second[1].Cost);
    // Guards the test against a change in the shipped prices: if castle 4's next stage were not
    // dearer, its disabled button would no longer be the right expectation.
    ASSERT_LT(second[1].Cost, earth->Castles[4].Levels[1].Cost);
    OpenBuildScreen();

    const Castle& fresh = Row(0);
    EXPECT_TRUE(Shown(fresh.BuildButton));
    EXPECT_FALSE(Shown(fresh.Arrow));
    EXPECT_FALSE(Shown(fresh.From));
    // An untouched castle has nothing to upgrade from, so the old picture and the arrow are hidden
    // and the other picture shows the stage on offer, here stage 0.
    EXPECT_EQ(fresh.To->Sprite, first[0].Sprite);
    EXPECT_EQ(fresh.Cost->Content, std::to_string(first[0].Cost));
    EXPECT_EQ(Stars(fresh), 0);

    const Castle& growing = Row(1);
    EXPECT_TRUE(Shown(growing.UpgradeButton));
    EXPECT_FALSE(Shown(growing.BuildButton));
    EXPECT_TRUE(Shown(growing.Arrow));
    EXPECT_EQ(growing.From->Sprite, second[0].Sprite);
    EXPECT_EQ(growing.To->Sprite, second[1].Sprite);
    EXPECT_EQ(Stars(growing), 1);
    // The bar counts steps between stages, not stages, so it is divided by one less than their
    // number. One stage built out of three would give 1 / 2 = 0.5.
    EXPECT_FLOAT_EQ(growing.Progress->FillAmount, 1.0f / (second.size() - 1));

    const Castle& done = Row(2);
    EXPECT_TRUE(Shown(done.DoneIcon));
    EXPECT_FALSE(Shown(done.Right));
    // A finished castle has no next stage, so its last stage is pictured and the part with the
    // offer is hidden.
    EXPECT_EQ(done.To->Sprite, earth->Castles[2].Levels.back().Sprite);
    EXPECT_EQ(Stars(done), 3);

    const Castle& dear = Row(4);
    EXPECT_TRUE(Shown(dear.DisableButton));
    EXPECT_FALSE(Shown(dear.UpgradeButton));
    // A stage that is too dear only swaps the button. The offer itself stays in view, unlike on a
    // finished row.
    EXPECT_TRUE(Shown(dear.Right));
}

TEST_F(CastleScreensTest, EarthsFourthCastleIsShrunkToFitItsRow)
{
    OpenBuildScreen();
    EXPECT_FLOAT_EQ(Row(3).To->GetTransform().LocalScale().x, Castle::WideCastleScale);
    // Row 2 is the counter-check: the smaller scale belongs to one castle and must not leak to the
    // other rows.
    EXPECT_FLOAT_EQ(Row(2).To->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(CastleScreensTest, BuyingPaysClosesBuildsAndTheStageAppearsAfterTheEffect)
{
    // The world screen is opened first so that it lies behind the build screen and can play the
    // effect once the purchase has closed the latter.
    popups->Show<WorldPopup>();
    Data::SetCoinTotal(1000);
    OpenBuildScreen();
    std::vector<std::int32_t> built;
    // Remembers the length of the log, so the entry at this index is the first one the click adds,
    // whatever was logged during set-up.
    const int analyticsBefore = static_cast<int>(services.Log.Analytics.size());
    services.Log.Sounds.clear();
    Row(1).OnClickBuildOrUpgrade();

    EXPECT_EQ(Data::CoinTotal(), 1000 - earth->Castles[1].Levels[0].Cost);
    EXPECT_FALSE(build->IsShown());
    // The purchase is saved at the click, before the effect has run. Only the picture of the stage
    // is held back.
    EXPECT_EQ(Universe::BuiltCount(earth->Castles[1]), 1);
    ASSERT_GE(services.Log.Analytics.size(), static_cast<std::size_t>(analyticsBefore + 1));
    EXPECT_EQ(services.Log.Analytics[analyticsBefore].Name, "BUILD_CASTLE");

    World& view = *worlds->WorldCurrent();
    EXPECT_TRUE(view.Hammer->ActiveSelf());
    EXPECT_FALSE(view.Castles[1]->GetObject().ActiveSelf()) << "the new stage waits for the effect";
    EXPECT_EQ(view.Hammer->GetComponent<engine::UiRect>()->AnchoredPosition(),
              (engine::Vec2{200, 500} + World::HammerOffset));
    // Looks at the effect 0.1 s before its end and then 0.1 s after it, so the moment of the
    // change is pinned to within 0.2 s.
    engine.Advance(World::BuildSeconds - 0.1);
    EXPECT_TRUE(view.Hammer->ActiveSelf());
    EXPECT_NE(view.Hammer->GetTransform().LocalRotation(), 0.0f) << "the hammer swings";
    engine.Advance(0.2);
    EXPECT_FALSE(view.Hammer->ActiveSelf());
    EXPECT_TRUE(view.Castles[1]->GetObject().ActiveSelf());
    EXPECT_EQ(view.Castles[1]->Sprite, earth->Castles[1].Levels[0].Sprite);
    EXPECT_TRUE(Data::IsBuildFirstKingdomItem());
    const auto& sounds = services.Log.Sounds;
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "BuildItem"), sounds.end());
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "BuildItemDone"), sounds.end());
}

TEST_F(CastleScreensTest, OnlyTheFirstStageEverBuiltReportsTheFirstBuild)
{
    Data::SetCoinTotal(5000);
    // Counts over the whole log at each call, so it gives the total for both purchases together.
    auto firstBuilds = [&] {
        return std::count_if(services.Log.Analytics.begin(), services.Log.Analytics.end(),
                             [](const AnalyticsEvent& e) { return e.Name == "BUILD_FIRST_KINGDOM_ITEM"; });
    };
    for (int purchase = 0; purchase < 2; ++purchase) {
        // A purchase closes the build screen, so it is opened again for the second one. The wait
        // after the click lets the first effect finish before that.
        OpenBuildScreen();
        Row(0).OnClickBuildOrUpgrade();
        engine.Advance(World::BuildSeconds + 0.1);
    }
    EXPECT_EQ(Universe::BuiltCount(earth->Castles[0]), 2);
    EXPECT_EQ(firstBuilds(), 1);
}

TEST_F(CastleScreensTest, AVisitSwitchesTheWorldScreenAndTheBuildScreenFollows)
{
    popups->Show<WorldPopup>();
    // Index 10 opens Desert and leaves Inferno locked, so one list shows both kinds of card.
    Data::SetIndexLevelCurrent(10);
    popups->Show<WorldCollectPopup>();
    const auto& list = cards->WorldCollects();
    ASSERT_EQ(list.size(), ConfigController::Universe().Worlds.size());
    const WorldCollect& desert = *list[1];
    const WorldCollect& inferno = *list[2];
    EXPECT_TRUE(desert.VisitButton->ActiveSelf());
    EXPECT_FALSE(desert.LockButton->ActiveSelf());
    EXPECT_TRUE(inferno.LockButton->ActiveSelf());
    EXPECT_EQ(inferno.Level->Content, "Level " + std::to_string(inferno.WorldResources()->LevelUnlock));
    EXPECT_EQ(inferno.Background->Sprite, inferno.WorldResources()->Background);

    list[1]->OnClickVisitButton();
    EXPECT_EQ(Data::WorldCurrent(), WorldType::Desert);
    EXPECT_FALSE(cards->IsShown());
    ASSERT_NE(worlds->WorldCurrent(), nullptr);
    EXPECT_EQ(worlds->WorldCurrent()->WorldType, WorldType::Desert);
    // Exactly the Desert view may be active after the visit; a view left on would be drawn
    // together with it.
    for (const auto& view : worlds->Worlds) {
        EXPECT_EQ(view->GetObject().ActiveSelf(), view->WorldType == WorldType::Desert);
    }
    // The build screen is opened only after the visit and has to take up the new world, although
    // its rows are the same objects that serve Earth.
    OpenBuildScreen();
    EXPECT_EQ(build->WorldCurrent()->WorldType, WorldType::Desert);
    EXPECT_EQ(Row(0).To->Sprite, build->WorldCurrent()->Castles[0].Levels[0].Sprite);
}

TEST_F(CastleScreensTest, ClosingTheWorldScreenGivesTheHomeMusicBack)
{
    popups->Show<WorldPopup>();
    // The last entry of the sound log is the latest request, so it tells which music is meant to
    // be playing now.
    EXPECT_EQ(services.Log.Sounds.back(), "BackgroundCastle");
    popups->Hide<WorldPopup>();
    EXPECT_EQ(services.Log.Sounds.back(), "BackgroundHome") << "no level is loaded";
}

} // namespace
