// The gift and congratulation popups dress a real skeleton of the right character.
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonDataCache.h"
#include "game/ShellFixture.h"
#include "game/progression/win/CongratPopup.h"
#include "game/progression/win/GiftPopup.h"
#include "game/shell/ConfigController.h"
#include "game/shell/data/Data.h"

using namespace brimvale;
using namespace brimvale::game;

namespace {

// Builds the previews from the skeleton assets in the source tree, so the skin names in these
// tests must exist both in the configs and in the art.
class SkinPreviewTest : public brimvale::testing::ShellTest {
protected:
    // A preview as the popups' templates make one: the character's skeleton under a box.
    engine::Handle<engine::Object> Preview(engine::Object& parent, const std::string& name, const SkinConfig& character)
    {
        engine::Handle<engine::Object> box = parent.CreateChild(name);
        // The figure starts in the character's default skin, so any other name that Worn reports
        // was put on afterwards by the popup.
        box->CreateChild("Figure")->AddComponent<engine::SkeletonAnimation>(skeletons.Get(character.SkeletonDataAsset),
                                                                           engine::SkeletonStart(character.SkinNameDefault));
        return box;
    }

    static std::string Worn(engine::Object& preview)
    {
        // The skeleton sits on the Figure child and not on the box, hence the search through
        // children. With no current skin the result is an empty string, which fails the comparison
        // instead of dereferencing null.
        const engine::Skin* skin =
            preview.GetComponentInChildren<engine::SkeletonAnimation>(true)->GetSkeleton().CurrentSkin();
        return skin != nullptr ? skin->Name() : "";
    }

    // Returns a reference into the character's own SkinDatas, so it stays good only as long as
    // that config does. A missing name throws, which ends the test with the name in the message.
    static const SkinData& Named(const SkinConfig& character, const std::string& skinName)
    {
        for (const SkinData& skin : character.SkinDatas) {
            if (skin.SkinName == skinName) {
                return skin;
            }
        }
        throw std::runtime_error("no skin " + skinName);
    }

    engine::SkeletonDataCache skeletons{BRIMVALE_SOURCE_DIR "/assets", BRIMVALE_SOURCE_DIR "/assets/art"};
};

TEST_F(SkinPreviewTest, TheCongratulationShowsTheSkinsOwnCharacterWearingIt)
{
    // One round of the loop: whose skin it is, the skin's name, and the gold that decides whether
    // the coin row shows.
    struct Case {
        bool hero;
        const char* skin;
        int gold;
    };
    const Case cases[] = {{true, "hero_pumpkin", 250}, {false, "princess_witch", 0}, {true, "hero_vampire", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skin);
        engine::Handle<engine::Object> root = engine.CreateObject("CongratPopup");
        engine::Handle<engine::Object> hero = Preview(*root, "Hero", ConfigController::Hero());
        engine::Handle<engine::Object> princess = Preview(*root, "Princess", ConfigController::Princess());
        engine::Handle<engine::Object> row = root->CreateChild("GroupCoin");
        // The total text lives on the row object itself, so hiding the row hides the number with
        // it.
        engine::Handle<engine::Text> total = row->AddComponent<engine::Text>();
        engine::Handle<engine::Text> name = root->CreateChild("NameSkin")->AddComponent<engine::Text>();
        name->Content = "New skin";
        engine::Handle<CongratPopup> popup = root->AddComponent<CongratPopup>(hero, princess, total, name, row);
        popup->Init();
        const SkinConfig& character = c.hero ? ConfigController::Hero() : ConfigController::Princess();

        const char* caption = c.hero ? "Hero Skin" : "Princess skin";
        popup->Show(Named(character, c.skin), c.gold, caption);
        EXPECT_EQ(name->Content, caption) << "the caller's caption, not the authored text";
        engine::Object& shown = c.hero ? *hero : *princess;
        EXPECT_TRUE(shown.ActiveSelf());
        EXPECT_FALSE((c.hero ? *princess : *hero).ActiveSelf());
        EXPECT_EQ(Worn(shown), c.skin);
        // 250 gold must show the row, while 0 must hide it.
        EXPECT_EQ(row->ActiveSelf(), c.gold > 0);

        // Both choices are read before the click because they carry over between rounds. After the
        // first round the hero wears hero_pumpkin, and the princess_witch round must leave that
        // alone.
        const std::string heroBefore = Data::SkinHeroCurrent();
        const std::string princessBefore = Data::SkinPrincessCurrent();
        popup->onClickUse();
        EXPECT_EQ(Data::SkinHeroCurrent(), c.hero ? c.skin : heroBefore);
        EXPECT_EQ(Data::SkinPrincessCurrent(), c.hero ? princessBefore : c.skin);
        EXPECT_FALSE(popup->IsShown());
        // Each round builds its own popup tree, so the old one goes before the next is created.
        engine.DestroyNow(*root);
    }
}

TEST_F(SkinPreviewTest, TheGiftDressesTheHeroInTheOfferedSkin)
{
    engine::Handle<engine::Object> root = engine.CreateObject("GiftPopup");
    engine::Handle<GiftPopup> popup = root->AddComponent<GiftPopup>(Preview(*root, "Hero", ConfigController::Hero()));
    popup->Init();
    // The offer reaches the popup through Data::SkinGift and not as an argument of Show, so it has
    // to be set first.
    Data::SkinGift() = Named(ConfigController::Hero(), "hero_knight");
    popup->Show();
    EXPECT_EQ(Worn(*popup->Hero), "hero_knight");
}

} // namespace
