#include "game/daily/luckyspin/LuckySpinSetup.h"

#include "engine/core/Engine.h"
#include "game/daily/luckyspin/LuckySpinPopup.h"
#include "game/daily/luckyspin/LuckySpinSpins.h"
#include "game/shell/SeasonalEvent.h"
#include "game/shell/Services.h"
#include "game/shell/data/Data.h"

namespace brimvale::game {

namespace {

const char* TypeName(LuckySpinType type)
{
    switch (type) {
    case LuckySpinType::Coin: return "Coin";
    case LuckySpinType::Candy: return "Candy";
    case LuckySpinType::Skin: return "Skin";
    }
    return "?";
}

// The animation the figure beside the wheel plays, or null without a figure.
nlohmann::json FigureAnimation(const LuckySpinPopup& popup)
{
    const engine::SkeletonGraphic* graphic = popup.refs.SpinSkeleton.Get();
    const engine::SkeletonAnimation* figure = graphic == nullptr ? nullptr : graphic->Figure();
    if (figure == nullptr) {
        return nullptr;
    }
    return std::string(figure->State().CurrentName());
}

// The held spins and when the next is due (as the wheel reckons them now, whether or not it is
// open), and the wheel itself: whether it turns, the slot last drawn and the slot under the pointer.
nlohmann::json LuckySpinState()
{
    engine::Engine& engine = Services().Engine();
    const engine::LocalTime now = engine.Wall().Now();
    const auto start = LuckySpinSpins::Start();
    const std::int32_t held = LuckySpinSpins::Held(now);
    // The next spin comes one period after the last one earned; none is coming while both are held.
    nlohmann::json nextAt;
    nlohmann::json nextIn;
    if (start && held < LuckySpinSpins::Max) {
        const engine::LocalTime next = *start + (held + 1) * LuckySpinSpins::Period;
        nextAt = engine::FormatIsoLocalTime(next);
        nextIn = std::chrono::duration_cast<std::chrono::milliseconds>(next - now).count() / 1000.0;
    }
    nlohmann::json state = {
        {"running", SeasonalEvent::IsRunning(now)},
        {"timeStart", Data::GetString(LuckySpinSpins::TimeStartKey, "")},
        {"held", held},
        {"nextSpinAt", nextAt},
        {"nextSpinIn", nextIn},
    };
    engine::Object* root = engine.FindByPath("PopupCanvas/LuckySpinPopup");
    const LuckySpinPopup* popup = root == nullptr ? nullptr : root->GetComponent<LuckySpinPopup>().Get();
    if (popup == nullptr) {
        return state;
    }
    nlohmann::json slots = nlohmann::json::array();
    for (const auto& handle : popup->refs.LuckySpinItems) {
        if (const LuckySpinItem* item = handle.Get()) {
            slots.push_back({{"type", TypeName(item->Type)}, {"value", item->Value}});
        }
    }
    state["wheel"] = {{"count", popup->Count()},
                      {"turning", popup->IsTurning()},
                      {"lastSlot", popup->LastSlot() ? nlohmann::json(*popup->LastSlot()) : nlohmann::json()},
                      {"slotUnderPointer", popup->SlotUnderPointer()},
                      {"slots", slots},
                      {"figure", FigureAnimation(*popup)}};
    return state;
}

} // namespace

void InstallLuckySpin(SubsystemInstall& install)
{
    install.AddState("luckySpin", [] { return LuckySpinState(); });
}

} // namespace brimvale::game
