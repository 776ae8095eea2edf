/*
 * Checks how the event's token total opens the rows of its screen, and how the level and
 * lucky-spin hooks move that total. Two numbers are kept apart: the stored total, which decides
 * the prizes, and the shown count, which runs ahead during a level and behind while a prize is in
 * flight. No popup manager is involved, so the fixture and the tests call the popup's
 * AfterInstantiate and BeforeShow themselves.
 */
#include <vector>

#include "game/ShellFixture.h"
#include "game/event/EventSetup.h"
#include "game/event/HLWData.h"
#include "game/event/HLWPopup.h"
#include "game/event/HLWPopupItem.h"
#include "game/progression/ProgressionSetup.h"
#include "game/progression/skins/SkinCollection.h"
#include "game/shell/Services.h"
#include "game/shell/data/Data.h"

using namespace brimvale;
using namespace brimvale::game;

namespace {

// The event screen's rows without their look: each mark is a bare object, so a test reads
// which of them the row shows.
class EventPrizesTest : public brimvale::testing::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        SubsystemInstall install(services);
        InstallProgression(install, {});
        InstallEvent(install, {});
        engine.Frame(0.01);
        // One row more than there are event skins, as row 0 is the coin gift and skin k sits in
        // row k + 1.
        const std::size_t rows = HLWPopup::EventSkins().size() + 1;
        engine::Handle<engine::Object> root = engine.CreateObject("HLWPopup");
        std::vector<engine::Handle<HLWPopupItem>> items;
        for (std::size_t k = 0; k < rows; ++k) {
            engine::Handle<engine::Object> row = root->CreateChild("HLWPopupItem" + std::to_string(k));
            items.push_back(row->AddComponent<HLWPopupItem>(row->CreateChild("IconDone"), row->CreateChild("EnableButton"),
                                                            row->CreateChild("DisableButton"), row->CreateChild("iconLock")));
        }
        popup = root->AddComponent<HLWPopup>(items, engine::Handle<engine::Text>{}, engine::Handle<CoinGeneration>{},
                                             engine::Handle<engine::Object>{});
        // Must come after the rows have been handed over and before the first BeforeShow, as when
        // a popup is created in the game.
        popup->AfterInstantiate();
    }

    // Which marks row `k` shows, in the order done, claim, not yet, lock.
    std::vector<bool> Marks(std::size_t k) const
    {
        // The tests compare whole rows in this order. Claimable is {false, true, false, false},
        // and a row that is still shut shows both the disabled button and the lock.
        const HLWPopupItem& row = *popup->Items[k];
        return {row.IconDone->ActiveSelf(), row.EnableButton->ActiveSelf(), row.DisableButton->ActiveSelf(),
                row.iconLock->ActiveSelf()};
    }

    engine::Handle<HLWPopup> popup;
};

} // namespace

TEST_F(EventPrizesTest, TheCoinGiftOpensAtFiftyAndPaysOnce)
{
    struct Case {
        std::int32_t total;
        std::vector<bool> marks;
    };
    for (const Case& c : {Case{0, {false, false, true, true}}, Case{49, {false, false, true, true}},
                          Case{50, {false, true, false, false}}, Case{400, {false, true, false, false}}}) {
        HLWData::SetPumpkinTotal(c.total);
        // The rows are redrawn from the stored total here, so a changed total needs this call
        // before the marks are read.
        popup->BeforeShow();
        EXPECT_EQ(Marks(0), c.marks) << "total " << c.total;
    }
    const std::int32_t coins = Data::CoinTotal();
    popup->Items[0]->OnClickClaim();
    EXPECT_EQ(Data::CoinTotal(), coins + HLWPopup::GiftCoins) << "without a flight the gift pays at once";
    EXPECT_TRUE(HLWData::IsClaimedGold());
    popup->BeforeShow();
    EXPECT_EQ(Marks(0), (std::vector<bool>{true, false, false, false}));
    // The 400 is left from the last case above; the gift costs no tokens, it just needs fifty to
    // have been reached.
    EXPECT_EQ(HLWData::PumpkinTotal(), 400) << "claiming never lowers the total";
}

TEST_F(EventPrizesTest, SkinRowsFollowTheirThresholdsAndTheLeaderboardPrizeStaysShut)
{
    const std::vector<SkinData>& skins = popup->skinDatas;
    ASSERT_GE(skins.size(), 2u);
    ASSERT_EQ(skins.back().PumpkinCount, -1) << "the leaderboard's princess comes last";
    // Stops before the last skin, whose -1 would break the rising order.
    for (std::size_t k = 1; k + 1 < skins.size(); ++k) {
        EXPECT_LE(skins[k - 1].PumpkinCount, skins[k].PumpkinCount) << "rows rise by threshold";
    }
    const SkinData first = skins.front();

    // One token below the first skin's threshold, the nearest total that must keep row 1 shut.
    HLWData::SetPumpkinTotal(first.PumpkinCount - 1);
    popup->BeforeShow();
    EXPECT_EQ(Marks(1), (std::vector<bool>{false, false, true, true}));
    // Above -1 as much as above the real thresholds, so a plain comparison would open the last row
    // too. That it stays shut shows that -1 is treated as a case of its own.
    HLWData::SetPumpkinTotal(100000);
    popup->BeforeShow();
    EXPECT_EQ(Marks(1), (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(Marks(skins.size()), (std::vector<bool>{false, false, true, true})) << "the top-100 prize is not bought";

    popup->Items[1]->OnClickClaim();
    EXPECT_TRUE(SkinCollection::IsUnlocked(first));
    // Read without another BeforeShow: the claim itself has to redraw the row.
    EXPECT_EQ(Marks(1), (std::vector<bool>{true, false, false, false}));
}

TEST_F(EventPrizesTest, TheLevelHooksShowCommitAndDropTheTokens)
{
    const ShellHooks& hooks = services.Hooks;
    HLWData::SetPumpkinTotal(7);
    // Copies the stored 7 into the shown count. The ten tokens set next are not stored, so a
    // replay falls back to 7, until the commit makes them the total.
    hooks.ResetEventLevelCount();
    EXPECT_EQ(HLWData::PumpkinTotalText(), 7);
    HLWData::SetPumpkinTotalText(10);
    hooks.ResetEventLevelCount(); // a replay
    EXPECT_EQ(HLWData::PumpkinTotalText(), 7);
    HLWData::SetPumpkinTotalText(10);
    hooks.CommitEventLevelCount(); // continue on the win screen
    EXPECT_EQ(HLWData::PumpkinTotal(), 10);
    hooks.SetEventCurrencyTotal(55); // the test popup
    EXPECT_EQ(store.GetInt("TURKEY_TOTAL", 0), 55);
    HLWData::SetPumpkinTotalText(58); // three tokens of a level left without continuing
    hooks.AddEventCurrency(20);       // a lucky-spin prize drawn
    // 55 + 20, not 58 + 20: the prize is added to the stored total, and the three tokens that were
    // not committed are left out.
    EXPECT_EQ(HLWData::PumpkinTotal(), 75);
    EXPECT_EQ(HLWData::PumpkinTotalText(), 58) << "stored at the draw, shown as it lands";
    hooks.RaiseEventCountShown(); // an icon of the prize lands
    EXPECT_EQ(hooks.EventCountShown(), 59);
    // Sets the shown count to the stored total instead of adding to it, so the 20 is not paid
    // twice and the count is right however many icons have landed.
    hooks.ShowEventCurrencyTotal(); // the end of the prize's flight
    EXPECT_EQ(HLWData::PumpkinTotal(), 75);
    EXPECT_EQ(HLWData::PumpkinTotalText(), 75) << "the shown count lands on the new total";
    EXPECT_FALSE(HLWData::TimeStart().empty()) << "the screen's creation notes when the event began";
}
