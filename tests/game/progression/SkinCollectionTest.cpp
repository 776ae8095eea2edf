/*
 * Checks which skins count as owned, when the badge lights and what the filtered lists return. One
 * test starts the real registry and walks the authored hero and princess collections; the others
 * use a small config built by the fixture. Those reset the config first, then unlock entries and
 * query it, with prices compared against the wallet in Data.
 */
#include "game/ShellFixture.h"
#include "game/progression/ProgressionSetup.h"
#include "game/progression/skins/SkinCollection.h"
#include "game/shell/data/Data.h"

using namespace brimvale;
using namespace brimvale::game;

namespace {

SkinData Skin(std::string name, std::string id, SkinType type, std::int32_t coin = 0)
{
    SkinData skin;
    skin.SkinName = std::move(name);
    skin.Id = std::move(id);
    skin.SkinType = type;
    skin.Coin = coin;
    return skin;
}

class SkinCollectionTest : public brimvale::testing::ShellTest {
protected:
    SkinCollectionTest()
    {
        config.SkinNameDefault = "plain";
        // Tests address these entries by position: 1 is knight, 2 is ninja, 4 is cowboy. Append
        // new skins at the end.
        config.SkinDatas = {Skin("plain", "S_PLAIN", SkinType::Coin), Skin("knight", "S_KNIGHT", SkinType::Coin, 500),
                            Skin("ninja", "S_NINJA", SkinType::Ads), Skin("twin", "S_KNIGHT", SkinType::Coin, 900),
                            Skin("cowboy", "S_COWBOY", SkinType::Daily)};
    }
    SkinConfig config;
};

} // namespace

TEST_F(SkinCollectionTest, FreshInstallOwnsOnlyTheDefaultSkinsOnceTheRegistryHasStarted)
{
    SubsystemInstall install(services);
    InstallProgression(install, {});
    engine.Frame(0.01); // the registry's first frame resets both collections
    for (const SkinConfig* collection : {&Assets().hero, &Assets().princess}) {
        for (const SkinData& skin : collection->SkinDatas) {
            EXPECT_EQ(SkinCollection::IsUnlocked(skin), skin.SkinName == collection->SkinNameDefault) << skin.Id;
        }
    }
}

TEST_F(SkinCollectionTest, BadgeLightsForAnAffordableLockedCoinSkinOnly)
{
    SkinCollection::Reset(config);
    // The cheapest locked coin skin costs 500, so 500 lights the badge and 499 does not. The
    // default costs 0 and would light it at 499 if it counted.
    const std::vector<std::pair<std::int32_t, bool>> cases{{500, true}, {499, false}, {100000, true}};
    for (const auto& [coins, lit] : cases) {
        Data::SetCoinTotal(coins);
        EXPECT_EQ(SkinCollection::HasNoti(config), lit) << coins;
    }
    SkinCollection::Unlock(config.SkinDatas[1]); // unlocks "twin" too: they share an Id
    // The wallet still holds 100000 from the last case, so only the lack of a locked coin skin can
    // put the badge out.
    EXPECT_FALSE(SkinCollection::HasNoti(config));
    EXPECT_TRUE(SkinCollection::SkinsCoin(config).empty());
}

TEST_F(SkinCollectionTest, UnlockedListNeverCountsTheDefaultButCountsEveryRoute)
{
    SkinCollection::Reset(config);
    SkinCollection::Unlock(config.SkinDatas[2]);
    SkinCollection::Unlock(config.SkinDatas[4]);
    std::vector<std::string> names;
    for (const auto& s : SkinCollection::SkinsIsUnlocked(config)) {
        names.push_back(s.SkinName);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"ninja", "cowboy"}));
    // Cowboy is already unlocked and still listed, whereas SkinsCoin drops a skin once it is
    // owned.
    EXPECT_EQ(SkinCollection::SkinsDailyReward(config).size(), 1u);
    EXPECT_FALSE(SkinCollection::SkinGiftcode(config));
}
