#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/timing/Timers.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "game/daily/luckyspin/LuckySpinItem.h"
#include "game/progression/coins/CoinGeneration.h"
#include "game/shell/popups/Popup.h"
#include "game/shell/ui/ButtonCustom.h"

namespace brimvale::game {

// The prize wheel. The prize is drawn first; the wheel then turns about five times and comes to
// rest with the drawn slot under the pointer at the top, and only then does the prize fly. The
// draw is stored at the tap: the prize as owed (coins in COIN_OWED, the seasonal currency in its
// total) and a spin from the held ones taken, so a kill can neither re-roll nor pay twice. The
// count shown keeps the spin until its prize has landed; the free spin a video pays for never
// touches the held ones.
class LuckySpinPopup final : public Popup {
public:
    using Action = std::function<void()>;

    struct References {
        engine::Handle<engine::Object> SpinNowBtn;
        engine::Handle<engine::Object> CountdownBtn;
        engine::Handle<engine::Text> CountdownText;
        // The figure beside the wheel: "idle" while it waits, "attack" while it turns, "done"
        // from its stop until the prize has landed.
        engine::Handle<engine::SkeletonGraphic> SpinSkeleton;
        engine::Handle<engine::Object> Spin; // the wheel
        std::vector<engine::Handle<LuckySpinItem>> LuckySpinItems; // in wheel order
        float radian = 300;
        engine::Handle<game::CoinGeneration> CoinGeneration;
        engine::Handle<game::CoinGeneration> PumpkinGeneration;
        engine::Handle<engine::Object> Overlay;
        engine::Handle<engine::Text> CountText;
        // Also the back key's control: it takes no tap while the wheel turns either.
        engine::Handle<ButtonCustom> CloseButton;
    };

    explicit LuckySpinPopup(References references) : refs(std::move(references)) {}

    References refs;

    static constexpr float SlotDegrees = 45;
    static constexpr float TurnSeconds = 3;

    void Countdown();
    void OnClickSpinNow();
    void OnClickFree();
    // `takenFrom`: the held spins before this one, when it is one of them.
    void OnSpin(Action action, std::optional<std::int32_t> takenFrom = std::nullopt);
    void GenerateBonus(LuckySpinItem& item, Action action);
    void GenerateCoin(LuckySpinItem& item, Action action);
    void GeneratePumpkin(LuckySpinItem& item, Action action);
    // Places the slots round the wheel, the first just right of the top, each next 45 degrees on
    // clockwise, each turned to face outwards.
    void Execute();

    std::int32_t Count() const { return count_; }
    bool IsTurning() const { return turning_; }
    // The slot the last spin drew, once its turn has begun.
    std::optional<std::int32_t> LastSlot() const { return lastSlot_; }
    // The slot under the pointer with the wheel where it stands now.
    std::int32_t SlotUnderPointer() const;

protected:
    void BeforeShow() override;
    void BeforeHide() override;
    void Update() override;

private:
    void SetOverlay(bool shown);
    void PlaySkeleton(const char* animation);
    // Stores the drawn slot's prize as owed, for its flight to pay.
    static void OwePrize(const LuckySpinItem& item);

    std::int32_t count_ = 0;
    bool turning_ = false;
    // A held spin taken at its draw whose prize has not landed yet.
    bool spinLanding_ = false;
    std::optional<std::int32_t> lastSlot_;
    std::optional<engine::TimerId> countdown_;
    // The peg last passed, for the pointer's click.
    std::int64_t pegPassed_ = 0;
};

} // namespace brimvale::game
