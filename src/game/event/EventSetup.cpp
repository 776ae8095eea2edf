#include "game/event/EventSetup.h"

#include "game/event/HLWData.h"
#include "game/event/HLWPumpkin.h"
#include "game/level/builder/BuilderParts.h"
#include "game/level/builder/LevelArt.h"
#include "game/level/effects/EffectCatalogue.h"
#include "game/level/effects/Effect.h"
#include "game/shell/Hooks.h"
#include "game/shell/Services.h"
#include "game/shell/Util.h"

namespace brimvale::game {

namespace {

// Beside the enemy's number, on the side facing the hero, so that it reads as something the enemy holds.
constexpr engine::Vec2 TokenPlace{-0.75f, 1.25f};
constexpr engine::Vec2 TokenSize{0.6f, 0.6f};

void AddToken(engine::Object& enemy)
{
    engine::Handle<engine::Object> object = enemy.CreateChild("HLWPumpkin");
    object->GetTransform().SetLocalPosition(TokenPlace);
    builder_parts::AddSprite(*object, "icons/pumpkin.svg", TokenSize, {0.5f, 0.5f}, level_art::LabelOrder - 1);
    engine::Handle<HLWPumpkin> token = object->AddComponent<HLWPumpkin>();
    Effect burst = effects::PickItem();
    burst.PlayOnStart = false;
    token->FX = SpawnEffect(*object, burst, {0, 0});
}

} // namespace

void InstallEvent(SubsystemInstall& install, std::vector<PopupTemplate> popups)
{
    install.AddPopups(std::move(popups));
    ShellHooks& hooks = install.Hooks();
    hooks.ResetEventLevelCount = [] { HLWData::SetPumpkinTotalText(HLWData::PumpkinTotal()); };
    hooks.CommitEventLevelCount = [] { HLWData::SetPumpkinTotal(HLWData::PumpkinTotalText()); };
    hooks.SetEventCurrencyTotal = [](std::int32_t total) { HLWData::SetPumpkinTotal(total); };
    hooks.AddEventToken = AddToken;
    // A prize won outside a level is stored at once; the shown count keeps any count of a level
    // still being played on top of it.
    hooks.AddEventCurrency = [](std::int32_t prize) {
        HLWData::SetPumpkinTotal(HLWData::PumpkinTotal() + prize);
        HLWData::SetPumpkinTotalText(HLWData::PumpkinTotalText() + prize);
    };
    install.AddState("event", [] {
        const auto left = HLWData::TimeToHalloween();
        return nlohmann::json{{"total", HLWData::PumpkinTotal()},
                              {"shown", HLWData::PumpkinTotalText()},
                              {"running", left.count() > 0},
                              {"timeLeft", Util::FormatTime(left)},
                              {"goldClaimed", HLWData::IsClaimedGold()}};
    });
}

} // namespace brimvale::game
