/*
 * Tests the hero and princess skin screens by working their tiles and buttons, then comparing the
 * marks on the tiles, the skin on the preview figure and the stored player data. The fixture
 * builds both screens under one popup controller, and its helpers find a tile by skin name and
 * list the parts it shows. Tests that depend on coins or dates store them before calling Open, so
 * that the screen is shown with them in place. Time passes through the engine's clock, which lets
 * videos and popup animations run without real waiting.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonDataCache.h"
#include "engine/ui/Canvas.h"
#include "game/ads/AdFixture.h"
#include "game/progression/coins/CoinTotal.h"
#include "game/progression/skins/SkinCollection.h"
#include "game/progression/skins/SkinItem.h"
#include "game/progression/skins/SkinPopup.h"
#include "game/shell/ConfigController.h"
#include "game/shell/data/Constants.h"
#include "game/shell/data/Data.h"
#include "game/shell/data/FirstStartDate.h"
#include "game/shell/events/EventController.h"
#include "game/shell/popups/PopupController.h"
#include "game/shell/sound/SoundController.h"
#include "platform/social/SocialNetwork.h"
#include "scenes/PopupTemplates.h"

using namespace brimvale;
using namespace brimvale::game;

namespace {

// The skin screens as the game builds them, under the popup controller, with the real local ad
// networks and the desktop's social network.
class SkinScreensTest : public brimvale::testing::AdTest {
protected:
    // The base fixture is constructed before this class's members, so `device` exists by the time
    // `social` takes it.
    SkinScreensTest() : social(device) {}

    void SetUp() override
    {
        AdTest::SetUp();
        services.Social = &social;
        // The share test expects exactly this address to be opened.
        services.Settings.Set("store.page", "https://store.example/apps/brimvale");
        // What the configuration registry's first frame does through the progression's hooks.
        SkinCollection::Reset(ConfigController::Hero());
        SkinCollection::Reset(ConfigController::Princess());
        managers->AddComponent<SoundController>();
        const std::filesystem::path assets(BRIMVALE_ASSET_DIR);
        auto skeletons = std::make_shared<engine::SkeletonDataCache>(assets, assets / "art");
        auto canvas = engine.CreateObject("PopupCanvas")->AddComponent<engine::Canvas>();
        popups = managers->AddComponent<PopupController>(app::SkinPopupTemplates(skeletons), canvas, 540.0f / 960.0f);
        engine.Frame(0.01);
        hero = popups->Get<SkinHeroPopup>();
        princess = popups->Get<SkinPrincessPopup>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use both
        // pointers without checking them again.
        ASSERT_NE(hero, nullptr);
        ASSERT_NE(princess, nullptr);
    }

    void Open(SkinPopup& screen)
    {
        // Show picks the popup by its type at compile time, so the reference is matched by
        // address; anything but the hero screen opens the princess one.
        if (&screen == hero) {
            popups->Show<SkinHeroPopup>();
        } else {
            popups->Show<SkinPrincessPopup>();
        }
        // The extra 0.05 carries the clock past the popup's duration instead of stopping right on
        // it.
        engine.Advance(ConfigController::Game().DurationPopup + 0.05);
    }

    // The tile of the skin named `skinName` on `screen`.
    SkinItem& Tile(const SkinPopup& screen, const std::string& skinName)
    {
        const auto& skins = screen.Config().SkinDatas;
        // Tiles carry no lookup by name here: the position in the configuration is also the tile's
        // index, a rule the grid test below checks.
        for (std::size_t k = 0; k < skins.size(); ++k) {
            if (skins[k].SkinName == skinName) {
                SkinItem* item = screen.Item(k);
                EXPECT_NE(item, nullptr) << skinName;
                return *item;
            }
        }
        // ADD_FAILURE marks the test as failed but does not leave the function, which still has to
        // return a reference; the first tile fills that role.
        ADD_FAILURE() << "no skin " << skinName;
        return *screen.Item(0);
    }

    // The names of the route buttons and marks shown on a tile.
    static std::vector<std::string> Shown(const SkinItem& tile)
    {
        const SkinItem::Parts& p = tile.References();
        std::vector<std::string> shown;
        // The result follows the order of this list, so a worn and framed tile gives UsedLabel
        // before DockActive. Expected vectors in the tests must keep that order.
        for (const engine::Handle<engine::Object>& part :
             {p.ButtonBuy, p.ButtonDisableBuy, p.ButtonAds, p.ButtonDailyReward, p.ButtonFacebook,
              p.ButtonAchievement, p.ButtonGiftcode, p.ButtonHalloween, p.UsedLabel, p.DockActive}) {
            // A part the tile does not have is an empty handle and is skipped.
            if (part && part->ActiveSelf()) {
                shown.push_back(part->Name());
            }
        }
        return shown;
    }

    // Returns a reference into `config`, so the configuration has to outlive the result. An
    // unknown name throws, which ends the test at once, because there is no record to hand back.
    static const SkinData& Skin(const SkinConfig& config, const std::string& skinName)
    {
        for (const SkinData& skin : config.SkinDatas) {
            if (skin.SkinName == skinName) {
                return skin;
            }
        }
        throw std::logic_error("no skin " + skinName);
    }

    std::string PreviewSkin(const SkinPopup& screen) const
    {
        auto skeleton = screen.Character->GetComponentInChildren<engine::SkeletonAnimation>(true);
        // Without a skeleton or a current skin the result is an empty string, so a comparison with
        // a skin name fails as an ordinary expectation instead of dereferencing null.
        const engine::Skin* skin = skeleton ? skeleton->GetSkeleton().CurrentSkin() : nullptr;
        return skin != nullptr ? skin->Name() : "";
    }

    platform::DesktopSocialNetwork social;
    engine::Handle<PopupController> popups;
    SkinHeroPopup* hero = nullptr;
    SkinPrincessPopup* princess = nullptr;
};

TEST_F(SkinScreensTest, TheGridHoldsEverySkinThreeToARowInCollectionOrder)
{
    const auto& skins = ConfigController::Hero().SkinDatas;
    // Adding 2 before dividing rounds up: 6 skins need 2 rows, 7 skins need 3. The check is fatal
    // because the loop indexes Rows() by k / 3.
    ASSERT_EQ(hero->Rows().size(), (skins.size() + 2) / 3);
    for (std::size_t k = 0; k < skins.size(); ++k) {
        ASSERT_NE(hero->Item(k), nullptr);
        EXPECT_EQ(hero->Item(k)->Skin().SkinName, skins[k].SkinName);
        EXPECT_EQ(hero->Item(k)->GetObject().Parent(), &hero->Rows()[k / 3]->GetObject());
    }
    // One past the last skin gives null, also when the last row has room left.
    EXPECT_EQ(hero->Item(skins.size()), nullptr);
}

TEST_F(SkinScreensTest, WithExactlyThePriceTheSkinIsBoughtWornAndMarked)
{
    const SkinData& knight = Skin(ConfigController::Hero(), "hero_knight");
    // A balance equal to the price is the edge case: the purchase must succeed and leave 0.
    Data::SetCoinTotal(knight.Coin);
    Open(*hero);
    SkinItem& tile = Tile(*hero, "hero_knight");
    ASSERT_EQ(Shown(tile), std::vector<std::string>{"ButtonBuy"});
    EXPECT_EQ(tile.References().Cost->Content, std::to_string(knight.Coin));

    // Calling the button's own callback also tests that it is wired to the purchase, which a
    // direct call to the tile's method would not.
    tile.References().ButtonBuy->GetComponent<ButtonCustom>()->onClick();

    EXPECT_EQ(Data::CoinTotal(), 0);
    EXPECT_TRUE(SkinCollection::IsUnlocked(knight));
    EXPECT_EQ(Data::SkinHeroCurrent(), "hero_knight");
    EXPECT_EQ(Shown(tile), (std::vector<std::string>{"UsedLabel", "DockActive"}));
    // The default skin loses both marks, and being unlocked it offers no route button either.
    EXPECT_EQ(Shown(Tile(*hero, "hero_default")), std::vector<std::string>{});
    EXPECT_EQ(PreviewSkin(*hero), "hero_knight");
    EXPECT_EQ(Count("UNLOCK_SKIN_COINS"), 1);
}

TEST_F(SkinScreensTest, OneCoinShortShowsTheGreyedPriceAndATapOnlyPreviews)
{
    const SkinData& knight = Skin(ConfigController::Hero(), "hero_knight");
    // Together with the test above this pins the limit: the price itself buys, one coin less does
    // not.
    Data::SetCoinTotal(knight.Coin - 1);
    Open(*hero);
    SkinItem& tile = Tile(*hero, "hero_knight");
    ASSERT_EQ(Shown(tile), std::vector<std::string>{"ButtonDisableBuy"});
    EXPECT_FALSE(tile.References().ButtonDisableBuy->GetComponent<ButtonCustom>())
        << "the greyed price is no control: a tap on it reaches the tile";

    tile.OnClick();

    EXPECT_EQ(PreviewSkin(*hero), "hero_knight");
    EXPECT_EQ(Shown(tile), (std::vector<std::string>{"ButtonDisableBuy", "DockActive"}));
    EXPECT_EQ(Shown(Tile(*hero, "hero_default")), std::vector<std::string>{"UsedLabel"})
        << "the used label stays on the worn skin, the frame moves";
    EXPECT_FALSE(SkinCollection::IsUnlocked(knight));
    EXPECT_EQ(Data::SkinHeroCurrent(), "hero_default");
    EXPECT_EQ(Data::CoinTotal(), knight.Coin - 1);
}

TEST_F(SkinScreensTest, TheVideoRouteUnlocksOnlyAfterAWatchedVideo)
{
    Open(*hero);
    SkinItem& ninja = Tile(*hero, "hero_ninja");
    ASSERT_EQ(Shown(ninja), std::vector<std::string>{"ButtonAds"});

    ninja.OnClickButtonAds(); // the facade is not bound yet: no video starts
    // Waiting longer than a whole video gives a wrongly started one time to finish and unlock the
    // skin.
    engine.Advance(VideoSeconds + 1);
    EXPECT_FALSE(SkinCollection::IsUnlocked(ninja.Skin()));

    ads->Init();
    // The ad has to be loaded before the second tap, or again no video would start.
    engine.Advance(LoadSeconds + 0.1);
    ninja.OnClickButtonAds();
    ASSERT_TRUE(AdShowing());
    engine.Advance(VideoSeconds + 0.1);
    EXPECT_FALSE(SkinCollection::IsUnlocked(ninja.Skin())) << "nothing before the player leaves the video";
    CloseAd();
    engine.Advance(0.3);

    EXPECT_TRUE(SkinCollection::IsUnlocked(ninja.Skin()));
    EXPECT_EQ(Data::SkinHeroCurrent(), "hero_ninja");
    EXPECT_EQ(Shown(ninja), (std::vector<std::string>{"UsedLabel", "DockActive"}));
    // The count is 2 after two taps although one video was watched, so it follows the taps and not
    // the unlocks.
    EXPECT_EQ(Count("UNLOCK_SKIN_VIDEO"), 2);
}

TEST_F(SkinScreensTest, TheShareOpensTheStorePageAndUnlocks)
{
    Open(*hero);
    SkinItem& pharaoh = Tile(*hero, "hero_pharaoh");
    ASSERT_EQ(Shown(pharaoh), std::vector<std::string>{"ButtonFacebook"});

    pharaoh.References().ButtonFacebook->GetComponent<ButtonCustom>()->onClick();

    // No time is advanced after the tap, so the page, the unlock and the change of skin all have
    // to happen within the callback.
    EXPECT_EQ(device.LastOpenedAddress, "https://store.example/apps/brimvale");
    EXPECT_TRUE(SkinCollection::IsUnlocked(pharaoh.Skin()));
    EXPECT_EQ(Data::SkinHeroCurrent(), "hero_pharaoh");
    EXPECT_EQ(Count("UNLOCK_SKIN_FACEBOOK"), 1);
}

// Which route a locked tile offers, by the day and the date.
struct RouteCase {
    const char* skin;
    // Whole days between the first start and the day of the test.
    int totalDays;
    int month;
    int day;
    const char* shown;
};

// Each case runs as its own test on a freshly built fixture, so dates and coins set by one do not
// reach the next.
class SkinRoutes : public SkinScreensTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(SkinRoutes, ALockedTileShowsTheButtonOfItsRoute)
{
    const RouteCase& c = GetParam();
    engine.Wall().Set(engine::MakeLocalTime(2026, c.month, c.day, 12, 0, 0));
    // The extra hour puts the start safely past a whole number of days. For 6 days before 1 June
    // at 12:00 it is 26 May at 11:00, which is 6 days both by the calendar and by elapsed time.
    const engine::LocalTime start = engine.Wall().Now() - std::chrono::hours(24 * c.totalDays + 1);
    Data::SetDateTimeStart(FormatFirstStartDate(start));
    // With no coins, a skin that has fallen back to its price shows the greyed button, which tells
    // that case apart from an open route.
    Data::SetCoinTotal(0);
    Open(*hero);
    EXPECT_EQ(Shown(Tile(*hero, c.skin)), std::vector<std::string>{c.shown});
}

// The cowboy and pumpkin pairs sit on both sides of a limit: 6 days still offer the daily reward
// and 7 show the price; 1 December offers the Halloween button and 2 December shows the price.
INSTANTIATE_TEST_SUITE_P(
    SkinScreens, SkinRoutes,
    ::testing::Values(RouteCase{"hero_cowboy", 6, 6, 1, "ButtonDailyReward"},
                      RouteCase{"hero_cowboy", 7, 6, 1, "ButtonDisableBuy"},
                      RouteCase{"hero_gladiator", 0, 6, 1, "ButtonAchievement"},
                      RouteCase{"hero_golden", 0, 6, 1, "ButtonGiftcode"},
                      RouteCase{"hero_pumpkin", 0, 12, 1, "ButtonHalloween"},
                      RouteCase{"hero_pumpkin", 0, 12, 2, "ButtonDisableBuy"}));

TEST_F(SkinScreensTest, BuyingOnThePrincessScreenChangesOnlyThePrincess)
{
    const SkinData& rose = Skin(ConfigController::Princess(), "princess_rose");
    Data::SetCoinTotal(rose.Coin);
    Open(*hero);
    hero->OnClickPrincessButton();
    // The switch to the other screen needs the same wait as Open, since it does not go through
    // that helper.
    engine.Advance(ConfigController::Game().DurationPopup + 0.05);
    ASSERT_TRUE(princess->IsShown());
    Tile(*princess, "princess_rose").OnClickButtonBuy();

    EXPECT_EQ(Data::SkinPrincessCurrent(), "princess_rose");
    EXPECT_EQ(Data::SkinHeroCurrent(), "hero_default");
    EXPECT_EQ(Shown(Tile(*hero, "hero_default")), (std::vector<std::string>{"UsedLabel", "DockActive"}));
}

TEST_F(SkinScreensTest, ASkinGrantedElsewhereRedrawsBothScreens)
{
    Open(*hero);
    const SkinData& golden = Skin(ConfigController::Hero(), "hero_golden");
    SkinCollection::Unlock(golden);
    Data::SetSkinHeroCurrent(golden.SkinName);
    // Raised after both writes, so that the handlers find the new skin already stored. No frame
    // runs before the checks, so the redraw cannot be left for a later one.
    EventController::SkinPopupReseted().Raise();

    EXPECT_EQ(Shown(Tile(*hero, "hero_golden")), (std::vector<std::string>{"UsedLabel", "DockActive"}));
    EXPECT_EQ(PreviewSkin(*hero), "hero_golden");
}

TEST_F(SkinScreensTest, TheBadgeAsksForALockedCoinSkinThePlayerCanPay)
{
    const SkinData& knight = Skin(ConfigController::Hero(), "hero_knight");
    Data::SetCoinTotal(knight.Coin - 1);
    // HasNoti is asked without opening a screen. This check holds as long as no locked coin skin
    // it considers costs less than hero_knight; a cheaper one would already turn it true.
    EXPECT_FALSE(SkinPopup::HasNoti());
    Data::SetCoinTotal(knight.Coin);
    EXPECT_TRUE(SkinPopup::HasNoti());
}

} // namespace

TEST_F(SkinScreensTest, AWalletShownAgainReadsATotalStoredWhileItWasHidden)
{
    Open(*hero);
    hero->Hide();
    // Lets the hiding finish, so the next Open shows a hidden screen anew.
    engine.Advance(ConfigController::Game().DurationPopup + 0.05);
    // Written past the setter, as a restore or the driver's `set` does: no event tells the wallet.
    Data::SetInt(Constants::COIN_TOTAL, 20000);
    Open(*hero);

    engine::Object* wallet = hero->GetObject().Find("CoinCounter");
    ASSERT_NE(wallet, nullptr);
    // The wallet was first shown with another total, so 20000 can appear only if it reads the
    // store again.
    EXPECT_EQ(wallet->GetComponent<CoinTotal>()->Text->Content, "20000");
}
