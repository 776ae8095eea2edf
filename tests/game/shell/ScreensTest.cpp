/*
 * Tests the loading screen, the home screen's buttons, the debug popup and the dates of the
 * seasonal event. The screens run as components in the shell fixture, and the results are read
 * back from the Data store, from the popup controller's list of shown names or from the popup's
 * own warning labels. The debug popup has its own fixture, which stores known values first and
 * then counts level change events. The seasonal check needs no engine, since the time is passed
 * in.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/ShellFixture.h"
#include "game/shell/SeasonalEvent.h"
#include "game/shell/data/Data.h"
#include "game/shell/events/EventController.h"
#include "game/shell/popups/CommingSoonPopup.h"
#include "game/shell/popups/PopupController.h"
#include "game/shell/screens/HomeController.h"
#include "game/shell/screens/DebugPopup.h"
#include "game/shell/screens/LoadingController.h"

using namespace brimvale;
using namespace brimvale::game;
using ScreensTest = brimvale::testing::ShellTest;

TEST_F(ScreensTest, LoadingFillsForTwoSecondsThenOpensHomeAndKeepsTheIdentity)
{
    bool homeBuilt = false;
    engine.Scenes().Register("HomeScene", [&](engine::Engine&) { homeBuilt = true; });
    auto bar = engine.CreateObject("Bar")->AddComponent<engine::Image>();
    // Starts the bar partly filled rather than empty.
    bar->FillAmount = 0.1f;
    engine.CreateObject("Loading")->AddComponent<LoadingController>(bar);

    // Stops just short of two seconds; the later 0.2 brings the total to 2.1 and crosses the
    // limit.
    engine.Advance(1.9);
    EXPECT_FALSE(homeBuilt);
    const std::string id = Data::CustomId();
    // Checks the text form of a random UUID: 36 characters, a dash at index 8 and the version
    // digit 4 at index 14.
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(id[8], '-');
    EXPECT_EQ(id[14], '4');
    engine.Advance(0.2);
    EXPECT_TRUE(homeBuilt);

    // A second loader given an empty bar handle must still get through its frame, and it must keep
    // the stored id rather than make a new one.
    engine.CreateObject("LoadingAgain")->AddComponent<LoadingController>(engine::Handle<engine::Image>());
    engine.Frame(0.01);
    EXPECT_EQ(Data::CustomId(), id); // written once only
}

namespace brimvale::game {
class ShopPopup; // named by its key only, as the home screen does
}

namespace {

// Has no behaviour of its own; it gives the controller something to create under the key of a
// popup whose type is only declared.
struct StandInPopup final : Popup {};

// Key is the type the popup is looked up by, and T is the component really created. Keeping them
// apart lets the declared-only ShopPopup be served by StandInPopup.
template <class Key, class T>
PopupTemplate Template(const std::string& name)
{
    return PopupTemplate::Of<Key>(name, [name](engine::Object& parent) -> engine::Handle<Popup> {
        auto object = parent.CreateChild(name);
        object->AddComponent<engine::Canvas>();
        object->AddComponent<engine::CanvasGroup>();
        return object->AddComponent<T>();
    });
}

} // namespace

// The skin screens are not installed here: their button tells the player they are coming.
TEST_F(ScreensTest, AHomeButtonWhoseScreenIsNotBuiltShowsTheComingSoonNotice)
{
    auto canvas = engine.CreateObject("PopupCanvas")->AddComponent<engine::Canvas>();
    auto popups = managers->AddComponent<PopupController>(
        std::vector<PopupTemplate>{Template<CommingSoonPopup, CommingSoonPopup>("CommingSoonPopup"),
                                   Template<ShopPopup, StandInPopup>("ShopPopup")},
        canvas, 540.0f / 960.0f);
    auto home = engine.CreateObject("Canvas")->AddComponent<HomeController>();
    engine.Frame(0.01);

    // No template for a skin popup was given to the controller, so the notice appears in its
    // place.
    home->OnClickSkinButton();
    EXPECT_EQ(popups->ShownNames(), std::vector<std::string>{"CommingSoonPopup"});
    // Clears the notice first, so that the next list can hold ShopPopup alone.
    popups->HideAll();
    home->OnClickShopButton();
    EXPECT_EQ(popups->ShownNames(), std::vector<std::string>{"ShopPopup"});
}

// Wires a debug popup by hand and starts from 40 coins and level index 2, values that a wrongly
// applied field would visibly change.
class DebugPopupTest : public brimvale::testing::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        auto object = engine.CreateObject("DebugPopup");
        // Makes one input and its warning label as two children, for example "Coin" and
        // "CoinWarning".
        auto field = [&](const char* name) {
            return DebugPopup::Field{object->CreateChild(name)->AddComponent<engine::InputField>(),
                                     object->CreateChild(std::string(name) + "Warning")->AddComponent<engine::Text>()};
        };
        popup = object->AddComponent<DebugPopup>(field("Level"), field("Coin"), field("Pumpkin"));
        popup->Init();
        Data::SetCoinTotal(40);
        Data::SetIndexLevelCurrent(2);
        // Subscribed after the starting values are stored, so that storing them cannot count as a
        // level change.
        EventController::LevelCurrentChanged().Subscribe(this, "count", [this] { ++levelChanges; });
    }
    // Uses the same owner and key as the subscription. The callback captures this fixture, so
    // leaving it subscribed would let a later event call into a destroyed object.
    void TearDown() override { EventController::LevelCurrentChanged().Unsubscribe(this, "count"); }

    engine::Handle<DebugPopup> popup;
    int levelChanges = 0;
};

TEST_F(DebugPopupTest, AWrongFieldIsNamedAndNothingIsAppliedUntilAllAreRight)
{
    struct Case {
        const char* level;
        const char* coins;
        const char* levelWarning;
        const char* coinWarning;
    };
    // Each row has one wrong field. In the first, level 5 is valid but must not be applied because
    // "12abc" is not a number, even though it starts with digits; in the third, 90 valid coins are
    // held back by level -3.
    const Case cases[] = {
        {"5", "12abc", "", DebugPopup::NotANumber},
        {"0", "", DebugPopup::LevelBelowOne, ""},
        {"-3", "90", DebugPopup::LevelBelowOne, ""},
        {"two", "", DebugPopup::NotANumber, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("level \"") + c.level + "\", coins \"" + c.coins + "\"");
        popup->LevelInput.Input->Value = c.level;
        popup->CoinInput.Input->Value = c.coins;
        popup->OnClickOKButton();
        // The warning of a correct field is checked too. The same popup serves all rows, so the
        // coin message left by the first row has to be cleared by the second.
        EXPECT_EQ(popup->LevelInput.Warning->Content, c.levelWarning);
        EXPECT_EQ(popup->CoinInput.Warning->Content, c.coinWarning);
        EXPECT_EQ(Data::IndexLevelCurrent(), 2);
        EXPECT_EQ(Data::CoinTotal(), 40);
        EXPECT_TRUE(popup->IsShown()) << "stays open so the tester sees why";
    }
    EXPECT_EQ(levelChanges, 0);

    // The typed level counts from 1 and the stored index from 0, so "1" becomes index 0. This is
    // the lowest level accepted.
    popup->LevelInput.Input->Value = "1";
    popup->CoinInput.Input->Value = "";
    popup->OnClickOKButton();
    EXPECT_EQ(Data::IndexLevelCurrent(), 0) << "typed as the player counts, from 1";
    EXPECT_EQ(Data::CoinTotal(), 40) << "an empty field leaves its value alone";
    EXPECT_EQ(levelChanges, 1);
    EXPECT_EQ(popup->LevelInput.Warning->Content, "");
    EXPECT_FALSE(popup->IsShown());
}

TEST(SeasonalEventWindow, RunsUntilTheSecondOfDecember)
{
    // Checks both sides of each edge. The event still runs in the last second of December 1, stops
    // at midnight, stays off through the rest of the year and runs again from January 1 of the
    // next year.
    const std::vector<std::pair<engine::LocalTime, bool>> cases{
        {engine::MakeLocalTime(2026, 12, 1, 23, 59, 59), true},
        {engine::MakeLocalTime(2026, 12, 2, 0, 0, 0), false},
        {engine::MakeLocalTime(2026, 12, 31, 12, 0, 0), false},
        {engine::MakeLocalTime(2027, 1, 1, 0, 0, 0), true},
    };
    for (const auto& [now, running] : cases) {
        EXPECT_EQ(SeasonalEvent::IsRunning(now), running) << engine::FormatIsoLocalTime(now);
    }
}
