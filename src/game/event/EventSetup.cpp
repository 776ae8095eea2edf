#include "game/event/EventSetup.h"

#include "engine/core/Engine.h"
#include "game/event/HLWData.h"
#include "game/event/HLWPumpkin.h"
#include "game/event/HLWRankPopup.h"
#include "game/event/HLWTop100.h"
#include "game/level/builder/BuilderParts.h"
#include "game/level/builder/LevelArt.h"
#include "game/level/effects/EffectCatalogue.h"
#include "game/level/effects/Effect.h"
#include "game/progression/skins/SkinCollection.h"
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

// Whether the board's prize is the player's, by whichever road it came.
bool Top100Granted()
{
    const std::optional<SkinData> prize = HLWTop100::PrizeSkin();
    return prize && SkinCollection::IsUnlocked(*prize);
}

// The event's board as last loaded: whether its first page has come, the entries read so far
// and the page shown.
nlohmann::json BoardState()
{
    engine::Object* root = Services().Engine().FindByPath("PopupCanvas/HLWRankPopup");
    const HLWRankPopup* board = root == nullptr ? nullptr : root->GetComponent<HLWRankPopup>().Get();
    if (board == nullptr) {
        return nullptr;
    }
    return {{"loaded", board->IsLoaded()}, {"entries", board->Entries.size()}, {"page", board->Page}};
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
    // A prize of the wheel is stored at its draw; the shown count, risen icon by icon on the way,
    // lands on the stored total: the wheel is a menu screen, so no level's tokens are waiting on it.
    hooks.AddEventCurrency = [](std::int32_t prize) { HLWData::SetPumpkinTotal(HLWData::PumpkinTotal() + prize); };
    hooks.ShowEventCurrencyTotal = [] { HLWData::SetPumpkinTotalText(HLWData::PumpkinTotal()); };
    // Only a run killed while a prize of the wheel flew leaves the shown count behind the stored
    // total: the next run shows the whole prize. (A count ahead of the total holds a level's
    // tokens, which the next level load drops.)
    install.AddManager([](engine::Object&) {
        if (HLWData::PumpkinTotalText() < HLWData::PumpkinTotal()) {
            HLWData::SetPumpkinTotalText(HLWData::PumpkinTotal());
        }
    });
    hooks.EventCountShown = [] { return HLWData::PumpkinTotalText(); };
    hooks.RaiseEventCountShown = [] { HLWData::SetPumpkinTotalText(HLWData::PumpkinTotalText() + 1); };
    hooks.CheckEventTop100 = [] { HLWTop100::CheckAtHome(); };
    install.AddState("event", [] {
        const auto left = HLWData::TimeToHalloween();
        return nlohmann::json{{"total", HLWData::PumpkinTotal()},
                              {"shown", HLWData::PumpkinTotalText()},
                              {"running", left.count() > 0},
                              {"timeLeft", Util::FormatTime(left)},
                              {"goldClaimed", HLWData::IsClaimedGold()},
                              {"checkedTop100", HLWData::IsCheckedTop100()},
                              {"top100Offered", HLWTop100::IsOffered(Services().Engine().Wall().Now())},
                              {"top100Granted", Top100Granted()},
                              {"board", BoardState()}};
    });
}

} // namespace brimvale::game
