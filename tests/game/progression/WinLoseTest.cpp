/*
 * Runs the win screen and the gift popup under a real popup controller, with simulated time
 * driving fades, bar and coin flight. Showing the win popup fades it in, pays the level bonus and
 * adds to the stored gift progress; the bar then animates and, when full, may open the gift popup.
 * The tests step the engine past each stage and read wallet, progress and shown popups from shared
 * state. Expected amounts come from the game config, so they follow its values.
 */
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiRect.h"
#include "game/ads/AdFixture.h"
#include "game/progression/coins/CoinGeneration.h"
#include "game/progression/skins/SkinCollection.h"
#include "game/progression/win/GiftPopup.h"
#include "game/progression/win/ProgressGift.h"
#include "game/progression/win/WinPopup.h"
#include "game/shell/ConfigController.h"
#include "game/shell/data/Data.h"
#include "game/shell/events/EventController.h"
#include "game/shell/popups/PopupController.h"
#include "game/shell/sound/SoundController.h"

using namespace brimvale;
using namespace brimvale::game;

namespace {

using ObjectHandle = engine::Handle<engine::Object>;

// The common root of both popup templates. It returns the object before any popup component is on
// it, so a template can hang children under it first.
ObjectHandle PopupRoot(engine::Object& parent, const std::string& name)
{
    ObjectHandle object = parent.CreateChild(name);
    object->AddComponent<engine::UiRect>()->Stretch();
    object->AddComponent<engine::Canvas>();
    object->AddComponent<engine::CanvasGroup>();
    return object;
}

// The win screen and the gift popup under the popup controller, with the real ad networks.
class WinLoseTest : public brimvale::testing::AdTest {
protected:
    void SetUp() override
    {
        AdTest::SetUp();
        managers->AddComponent<SoundController>();
        auto canvas = engine.CreateObject("PopupCanvas")->AddComponent<engine::Canvas>();
        std::vector<PopupTemplate> templates{
            PopupTemplate::Of<WinPopup>("WinPopup",
                                        [](engine::Object& parent) -> engine::Handle<Popup> {
                                            // The parts are built before the popup because
                                            // WinPopup takes their handles when it is added.
                                            // ProgressGift and CoinGeneration are wired the same
                                            // way, so the order of these lines matters.
                                            ObjectHandle root = PopupRoot(parent, "WinPopup");
                                            ObjectHandle bar = root->CreateChild("Bar");
                                            auto fill = bar->AddComponent<engine::Image>();
                                            auto label = bar->AddComponent<engine::Text>();
                                            auto gift = bar->AddComponent<ProgressGift>(fill, label, 1.0f);
                                            ObjectHandle next = root->CreateChild("Continue");
                                            ObjectHandle claim = root->CreateChild("Claim");
                                            ObjectHandle overlay = root->CreateChild("Overlay");
                                            ObjectHandle counter = root->CreateChild("Counter");
                                            auto flight = root->CreateChild("Flight")->AddComponent<CoinGeneration>(
                                                overlay, nullptr, claim, counter);
                                            return root->AddComponent<WinPopup>(gift, next, claim, flight);
                                        }),
            PopupTemplate::Of<GiftPopup>("GiftPopup", [](engine::Object& parent) -> engine::Handle<Popup> {
                // No hero preview is passed here, so these tests cover when the gift popup appears
                // and not how it dresses its figure.
                return PopupRoot(parent, "GiftPopup")->AddComponent<GiftPopup>();
            })};
        popups = managers->AddComponent<PopupController>(std::move(templates), canvas, 540.0f / 960.0f);
        engine.Frame(0.01);
        win = popups->Get<WinPopup>();
        bonus = ConfigController::Game().CoinBonusPerLevel;
        // Read once during set-up. A test that swaps in its own config afterwards does not change
        // step or bonus.
        step = ConfigController::Game().PercentProgressGiftBonused;
    }

    // The fade-in, then the bar's whole animation.
    void ShowWinAndFill()
    {
        popups->Show<WinPopup>();
        // The extra 0.1 seconds carries the clock past the end of the bar, so what follows the
        // animation has happened on return.
        engine.Advance(ConfigController::Game().DurationPopup + win->ProgressGift->Duration + 0.1);
    }

    engine::Handle<PopupController> popups;
    // Borrowed from the popup controller, and null until SetUp has run.
    WinPopup* win = nullptr;
    int bonus = 0;
    int step = 0;
    // A member and not a local, because services.Config.Game is pointed at it and must stay valid
    // after the test body returns.
    GameConfig authored; // a test's own game values, when it needs other steps
};

TEST_F(WinLoseTest, TheBonusIsPaidOnceTheScreenHasFadedInAndTheBarThenShowsContinue)
{
    // With a bonus of 0 the wallet would read 40 before and after payment, and the checks below
    // would prove nothing.
    ASSERT_GT(bonus, 0);
    Data::SetCoinTotal(40);
    popups->Show<WinPopup>();
    EXPECT_FALSE(win->TapToContinueButton->ActiveSelf());
    EXPECT_TRUE(win->ClaimX5Button->ActiveSelf());
    engine.Advance(ConfigController::Game().DurationPopup / 2);
    EXPECT_EQ(Data::CoinTotal(), 40) << "nothing is paid while the screen fades in";
    // Together with the first half this ends 0.05 seconds after the fade, late enough for the
    // payment but well before the bar is done.
    engine.Advance(ConfigController::Game().DurationPopup / 2 + 0.05);
    EXPECT_EQ(Data::CoinTotal(), 40 + bonus);
    EXPECT_FALSE(win->TapToContinueButton->ActiveSelf()) << "continue waits for the bar";
    engine.Advance(win->ProgressGift->Duration + 0.1);
    EXPECT_TRUE(win->TapToContinueButton->ActiveSelf());
    EXPECT_EQ(Data::CoinTotal(), 40 + bonus) << "paid once";
}

TEST_F(WinLoseTest, AChestLevelPaysTwoHundredMore)
{
    EXPECT_EQ(WinPopup::LevelCoins(false), bonus);
    EXPECT_EQ(WinPopup::LevelCoins(true), bonus + 200);
}

TEST_F(WinLoseTest, TheVideoFlightTicksAndEndsExactlyOnFiveTimesTheBonusMore)
{
    ShowWinAndFill();
    // Taken after the level bonus has been paid, so the five bonuses of the video come on top of
    // that one.
    const int start = Data::CoinTotal();
    ads->Init();
    // The click comes only after the networks have had time to load a video.
    engine.Advance(LoadSeconds + 0.1);
    win->OnClickX5Button();
    engine.Advance(VideoSeconds + 0.1);
    CloseAd();
    std::vector<int> seen;
    // Subscribed after the level bonus was paid, so the list holds only the wallet changes of the
    // flight.
    EventController::CoinTotalChanged().Subscribe(this, "seen", [&] { seen.push_back(Data::CoinTotal()); });
    engine.Advance(0.2);
    EXPECT_FALSE(win->ClaimX5Button->ActiveSelf()) << "the offer goes once its reward is granted";
    const int coins = win->CoinGeneration->NumberCoin;
    // Delay is in milliseconds while Advance takes seconds. The added 1.5 seconds lets the last
    // coin land and the final total be written.
    engine.Advance(coins * win->CoinGeneration->Delay / 1000.0 + 1.5);
    EventController::CoinTotalChanged().Unsubscribe(this, "seen");

    // One change for each coin and one more for the closing total. It is an ASSERT because the
    // loop below indexes the list and must not run past a shorter one.
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(coins + 1));
    for (int i = 0; i < coins; ++i) {
        // Each coin adds just 1. From a start of 140 with 10 coins, the wallet would read 141 to
        // 150 and then jump to 140 plus five bonuses.
        EXPECT_EQ(seen[static_cast<std::size_t>(i)], start + i + 1);
    }
    EXPECT_EQ(Data::CoinTotal(), start + 5 * bonus);
}

TEST_F(WinLoseTest, NinetyPlusTwentyFiveCountsToAHundredOffersALockedCoinSkinAndResets)
{
    authored = ConfigController::Game();
    authored.PercentProgressGiftBonused = 25;
    // From here the game reads the copy, so only the progress step differs from the authored
    // values.
    services.Config.Game = &authored;
    Data::SetPercentProgressGift(90);
    // Cleared so that a gift found later can only come from this win.
    Data::SkinGift().reset();
    popups->Show<WinPopup>();
    engine.Advance(ConfigController::Game().DurationPopup + 0.05);
    // 90 + 25 would be 115; the stored progress is held at 100.
    EXPECT_EQ(Data::PercentProgressGift(), 100) << "stored at once, before the bar moves";
    engine.Advance(win->ProgressGift->Duration + 0.1);

    EXPECT_EQ(win->ProgressGift->Text->Content, "100%");
    // The reset comes at the end of the bar's animation, so the stored value goes 90, 100, 0
    // within one win.
    EXPECT_EQ(Data::PercentProgressGift(), 0);
    ASSERT_TRUE(Data::SkinGift().has_value());
    EXPECT_EQ(Data::SkinGift()->SkinType, SkinType::Coin);
    EXPECT_EQ(popups->ShownNames(), (std::vector<std::string>{"WinPopup", "GiftPopup"}))
        << "the gift draws above the win screen";
    EXPECT_EQ(win->ProgressGift->Progress->FillAmount, 1.0f) << "the bar stays full until the next show";
    popups->HideAll();
    popups->Show<WinPopup>();
    EXPECT_EQ(win->ProgressGift->Text->Content, "0%") << "the next win starts from 0";
}

TEST_F(WinLoseTest, WithEveryCoinSkinUnlockedAFullBarOffersNothingAndStillResets)
{
    // SkinsCoin lists only the skins still locked, so this leaves the hero with none to offer.
    for (const SkinData& skin : SkinCollection::SkinsCoin(ConfigController::Hero())) {
        SkinCollection::Unlock(skin);
    }
    // Starts one step short, so a single win fills the bar exactly. A step of 25 would start it at
    // 75.
    Data::SetPercentProgressGift(100 - step);
    ShowWinAndFill();
    EXPECT_EQ(Data::PercentProgressGift(), 0);
    EXPECT_EQ(popups->ShownNames(), std::vector<std::string>{"WinPopup"});
}

} // namespace
