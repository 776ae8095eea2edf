/*
 * Tests the gift-code, social group and rating popups by calling their button handlers and then
 * checking the shown popups, the stored progress and the address the device was asked to open. The
 * fixture registers the page addresses and the store review before it builds the popups. The gift
 * code comes from the hero configuration, so the tests do not spell it out. Steps that take time,
 * such as the join refresh or the claim, are passed by advancing the engine.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonDataCache.h"
#include "engine/ui/Canvas.h"
#include "game/ShellFixture.h"
#include "game/online/giftcode/GiftcodeGiftPopup.h"
#include "game/online/giftcode/GiftcodePopup.h"
#include "game/online/rating/RatingController.h"
#include "game/online/rating/RatingPopup.h"
#include "game/online/social/FacebookPopup.h"
#include "game/progression/skins/SkinCollection.h"
#include "game/shell/ConfigController.h"
#include "game/shell/data/Data.h"
#include "game/shell/events/EventController.h"
#include "game/shell/popups/PopupController.h"
#include "game/shell/sound/SoundController.h"
#include "platform/review/StoreReview.h"
#include "scenes/PopupTemplates.h"

using namespace brimvale;
using namespace brimvale::game;

namespace {

// The two addresses differ, so a test can tell which page a button opened.
constexpr const char* GroupPage = "https://social.example/groups/brimvale";
constexpr const char* StorePage = "https://store.example/apps/brimvale";

// The gift-code, social group and rating screens as the game builds them, with the desktop's
// store review (which never grants the in-app flow).
class SocialScreensTest : public brimvale::testing::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        services.Settings.Set("social.group.page", GroupPage);
        services.Settings.Set("store.page", StorePage);
        services.Review = &review;
        managers->AddComponent<SoundController>();
        managers->AddComponent<RatingController>();
        const std::filesystem::path assets(BRIMVALE_ASSET_DIR);
        auto skeletons = std::make_shared<engine::SkeletonDataCache>(assets, assets / "art");
        auto canvas = engine.CreateObject("PopupCanvas")->AddComponent<engine::Canvas>();
        popups = managers->AddComponent<PopupController>(app::SocialPopupTemplates(skeletons), canvas, 540.0f / 960.0f);
        engine.Frame(0.01);
        code = popups->Get<GiftcodePopup>();
        gift = popups->Get<GiftcodeGiftPopup>();
        group = popups->Get<FacebookPopup>();
        ASSERT_TRUE(code != nullptr && gift != nullptr && group != nullptr);
        // This is a copy of the hero skin that is unlocked by a code; the tests take both the code
        // and the skin name from it.
        giftSkin = *SkinCollection::SkinGiftcode(ConfigController::Hero());
    }

    template <class T>
    void Open()
    {
        popups->Show<T>();
        // Runs a little past the popup's duration, so the opening is over when the test goes on.
        engine.Advance(ConfigController::Game().DurationPopup + 0.05);
    }

    void TypeCode(const std::string& text)
    {
        // Type adds to what the field holds, so old text is cleared first; otherwise a second code
        // would follow the first.
        code->Input->Value.clear();
        code->Input->Type(text);
    }

    std::string Lower(std::string text)
    {
        for (char& c : text) {
            // std::tolower is undefined for negative values other than EOF, and a plain char may
            // be negative, hence the cast to unsigned char.
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return text;
    }

    // Returns the index of the first active background: 0 before the join, 1 once joined with the
    // reward waiting, 2 after the claim, and -1 when none is active.
    int Shown(const FacebookPopup& popup) const
    {
        for (int k = 0; k < 3; ++k) {
            if (popup.Backgrounds[static_cast<std::size_t>(k)]->ActiveSelf()) {
                return k;
            }
        }
        return -1;
    }

    platform::DesktopStoreReview review;
    engine::Handle<PopupController> popups;
    GiftcodePopup* code = nullptr;
    GiftcodeGiftPopup* gift = nullptr;
    FacebookPopup* group = nullptr;
    SkinData giftSkin;
};

TEST_F(SocialScreensTest, TheAuthoredCodeIsElevenUpperCaseCharacters)
{
    EXPECT_EQ(giftSkin.Giftcode.size(), GiftcodePopup::CodeLength);
    // The code must hold at least one upper-case letter, or the lower-case test below would type
    // the code unchanged and prove nothing.
    EXPECT_NE(Lower(giftSkin.Giftcode), giftSkin.Giftcode);
}

TEST_F(SocialScreensTest, TheCodeTypedInLowerCaseUnlocksAndDressesTheHero)
{
    Open<GiftcodePopup>();
    const std::string typed = Lower(giftSkin.Giftcode);
    TypeCode(typed.substr(0, typed.size() - 1));
    EXPECT_TRUE(code->UseButtonDeactive->ActiveSelf()) << "ten characters keep the use button covered";
    // The last character is typed on its own to catch the moment when the full length uncovers the
    // button.
    code->Input->Type(typed.substr(typed.size() - 1));
    // The field itself ends up holding the upper-case form, before the use button is pressed.
    EXPECT_EQ(code->Input->Value, giftSkin.Giftcode);
    EXPECT_FALSE(code->UseButtonDeactive->ActiveSelf());

    code->OnClickUseButton();
    engine.Advance(ConfigController::Game().DurationPopup + 0.05);
    EXPECT_EQ(popups->ShownNames(), std::vector<std::string>{"GiftcodeGiftPopup"});
    auto figure = gift->Hero->GetComponentInChildren<engine::SkeletonAnimation>(true);
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->GetSkeleton().CurrentSkin()->Name(), giftSkin.SkinName);
    EXPECT_FALSE(SkinCollection::IsUnlocked(giftSkin)) << "only the claim gives it";

    int resets = 0;
    // Subscribed just before the claim, so earlier resets are not counted. The callback refers to
    // a local variable and must be unsubscribed before the test returns.
    EventController::SkinPopupReseted().Subscribe(this, "resets", [&] { ++resets; });
    gift->OnClickClaimButton();
    EventController::SkinPopupReseted().Unsubscribe(this, "resets");
    EXPECT_TRUE(SkinCollection::IsUnlocked(giftSkin));
    EXPECT_EQ(Data::SkinHeroCurrent(), giftSkin.SkinName);
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(gift->IsShown());
}

TEST_F(SocialScreensTest, AWrongCodeShowsTheWarningAndChangesNothing)
{
    Open<GiftcodePopup>();
    EXPECT_FALSE(code->TextWarning->ActiveSelf());
    std::string wrong = giftSkin.Giftcode;
    // Changing the last character keeps the full length, so the code is refused for its content. Y
    // is used when the code already ends in X, so the result differs from any real code.
    wrong.back() = wrong.back() == 'X' ? 'Y' : 'X';
    TypeCode(wrong);
    code->OnClickUseButton();
    engine.Advance(0.5);

    EXPECT_TRUE(code->TextWarning->ActiveSelf());
    EXPECT_EQ(popups->ShownNames(), std::vector<std::string>{"GiftcodePopup"});
    EXPECT_FALSE(SkinCollection::IsUnlocked(giftSkin));
    EXPECT_EQ(Data::SkinHeroCurrent(), "hero_default");
}

TEST_F(SocialScreensTest, TheGroupPaysFiveHundredCoinsOnceAfterTheJoin)
{
    Data::SetCoinTotal(120);
    Open<FacebookPopup>();
    ASSERT_EQ(Shown(*group), 0);

    group->OnClickFacebookButton();
    // Clearing the address makes a second opening visible: if the next tap were handled, the page
    // would be written here again.
    device.LastOpenedAddress.clear();
    group->OnClickFacebookButton(); // a second tap while the first is handled is ignored
    EXPECT_EQ(device.LastOpenedAddress, "");
    // The progress is stored by the tap itself, while the screen is checked after the refresh
    // delay.
    EXPECT_EQ(Data::JoinFbProgress(), 1);
    engine.Advance(FacebookPopup::JoinRefreshDelay + 0.05);
    ASSERT_EQ(Shown(*group), 1);

    int successes = 0;
    EventController::FacebookSuccess().Subscribe(this, "joined", [&] { ++successes; });
    group->OnClickClaimButton();
    group->OnClickClaimButton();
    Data::SetCoinTotal(Data::CoinTotal() + 30); // the claim still ends on the total it began with plus the reward
    // Leaves ample time for the claim to finish and the popup to close.
    engine.Advance(5);
    EventController::FacebookSuccess().Unsubscribe(this, "joined");

    // Neither the 30 coins added midway nor a second reward for the repeated tap is in the total.
    EXPECT_EQ(Data::CoinTotal(), 120 + FacebookPopup::Reward);
    EXPECT_EQ(Data::JoinFbProgress(), 2);
    EXPECT_EQ(successes, 1);
    EXPECT_FALSE(group->IsShown());

    Open<FacebookPopup>();
    EXPECT_EQ(Shown(*group), 2);
    EXPECT_FALSE(group->ClaimButton->ActiveInHierarchy()) << "the reward is not offered again";
    EXPECT_FALSE(group->CoinTotal->ActiveSelf());
}

TEST_F(SocialScreensTest, TheJoinTapOpensTheGroupPage)
{
    Open<FacebookPopup>();
    group->OnClickFacebookButton();
    EXPECT_EQ(device.LastOpenedAddress, GroupPage);
}

TEST_F(SocialScreensTest, AnUnknownProgressIsShownAndStoredAsNotJoined)
{
    // The known steps are 0, 1 and 2, so 5 is out of range. Opening the popup is enough to write 0
    // back to the store.
    Data::SetJoinFbProgress(5);
    Open<FacebookPopup>();
    EXPECT_EQ(Shown(*group), 0);
    EXPECT_EQ(Data::JoinFbProgress(), 0);
    EXPECT_TRUE(group->CoinTotal->ActiveSelf());
}

TEST_F(SocialScreensTest, WithoutInAppReviewTheRatingOpensTheStorePage)
{
    Open<RatingPopup>();
    // This is the precondition for the fallback: with review info at hand the button would have
    // another route than the store page.
    ASSERT_FALSE(RatingController::Instance()->HasReviewInfo());
    popups->Get<RatingPopup>()->OnClickOKButton();
    EXPECT_EQ(device.LastOpenedAddress, StorePage);
    engine.Advance(0.5);
    EXPECT_TRUE(popups->ShownNames().empty());
}

} // namespace
