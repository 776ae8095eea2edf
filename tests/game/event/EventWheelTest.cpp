/*
 * Spins a wheel whose single slot covers the whole range from 0 to 99 and follows its prize of 6
 * from storage to display. The fixture builds the objects the popup refers to, adds the popup last
 * and runs one frame; the test then seeds the totals, spins and lets time pass in two stages.
 * HLWData holds two figures that part ways during a spin: the stored total already includes the
 * prize when the wheel stops, while the shown total climbs as the icons land.
 */
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonDataCache.h"
#include "engine/ui/SkeletonGraphic.h"
#include "game/ShellFixture.h"
#include "game/daily/luckyspin/LuckySpinPopup.h"
#include "game/daily/luckyspin/LuckySpinPumpkinTotal.h"
#include "game/event/EventSetup.h"
#include "game/event/HLWData.h"
#include "game/progression/ProgressionSetup.h"

using namespace brimvale;
using namespace brimvale::game;

namespace {

// The wheel paying the event's currency, with the event installed: one slot that always wins,
// the real icon flight to the wheel's counter, and the wheel's own figure beside it.
class EventWheelTest : public brimvale::testing::ShellTest {
protected:
    static constexpr std::int32_t Prize = 6;

    void SetUp() override
    {
        ShellTest::SetUp();
        SubsystemInstall install(services);
        InstallProgression(install, {});
        InstallEvent(install, {});
        engine::Handle<engine::Object> root = engine.CreateObject("LuckySpinPopup");
        counter = root->CreateChild("LuckySpinPumpkinTotal")
                      ->AddComponent<LuckySpinPumpkinTotal>(root->CreateChild("Text")->AddComponent<engine::Text>());
        LuckySpinPopup::References refs;
        refs.Spin = root->CreateChild("Spin");
        refs.LuckySpinItems.push_back(refs.Spin->CreateChild("LuckySpinItem0")->AddComponent<LuckySpinItem>(
            LuckySpinType::Candy, Prize, LuckySpinItem::Range{0, 99}, engine::Handle<engine::Image>(),
            engine::Handle<engine::Text>()));
        refs.PumpkinGeneration = root->CreateChild("PumpkinGeneration")
                                     ->AddComponent<CoinGeneration>(root->CreateChild("Overlay"), nullptr, refs.Spin,
                                                                    counter->GetObject().Self());
        refs.SpinSkeleton = root->CreateChild("SpinSkeleton")->AddComponent<engine::SkeletonGraphic>();
        refs.SpinSkeleton->Show(skeletons.Get("skeletons/luckyspin_pumpkin.json"), engine::SkeletonStart({}, "idle", true));
        // The references are moved into the popup here, so they must be complete before this line.
        popup = root->AddComponent<LuckySpinPopup>(std::move(refs));
        engine.Frame(0.01);
    }

    std::string Figure() const { return std::string(popup->refs.SpinSkeleton->Figure()->State().CurrentName()); }

    engine::SkeletonDataCache skeletons{BRIMVALE_SOURCE_DIR "/assets", BRIMVALE_SOURCE_DIR "/assets/art"};
    engine::Handle<LuckySpinPumpkinTotal> counter;
    engine::Handle<LuckySpinPopup> popup;
};

} // namespace

TEST_F(EventWheelTest, TheShownCountRisesPerArrivingIconAndEndsOnTheNewTotal)
{
    HLWData::SetPumpkinTotal(40);
    // Stored and shown totals are set separately; both start at 40 so that the later figures count
    // from the same base.
    HLWData::SetPumpkinTotalText(40);
    EXPECT_EQ(counter->Text->Content, "40");
    std::vector<std::int32_t> shown;
    // Subscribed after the seeding, so the 40 is not recorded.
    services.Events.PumpkinTotalTextChanged.Subscribe(this, "seen", [&] { shown.push_back(HLWData::PumpkinTotalText()); });
    bool done = false;
    popup->OnSpin([&] { done = true; });
    EXPECT_EQ(Figure(), "attack") << "the figure cheers while the wheel turns";
    // The extra 0.05 seconds pass the stop but end before the first icon lands, hence the text
    // still reads 40.
    engine.Advance(LuckySpinPopup::TurnSeconds + 0.05);
    EXPECT_EQ(Figure(), "done") << "and jumps from the stop until the prize has landed";
    EXPECT_EQ(HLWData::PumpkinTotal(), 46) << "the prize is stored from the draw";
    EXPECT_EQ(counter->Text->Content, "40") << "and shown as its icons land";
    // At most 600 frames of 1/60 second, ten seconds in all, so a spin that never reports its end
    // fails the assertion below instead of hanging.
    for (int i = 0; i < 600 && !done; ++i) {
        engine.Frame(1.0 / 60);
    }
    ASSERT_TRUE(done);
    EXPECT_EQ(Figure(), "idle");
    EXPECT_EQ(shown, (std::vector<std::int32_t>{41, 42, 43, 44, 45, 46, 46})) << "one per icon, then the new total";
    EXPECT_EQ(HLWData::PumpkinTotal(), 46);
    EXPECT_EQ(counter->Text->Content, "46");
}
