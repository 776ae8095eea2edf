/*
 * Gives static access to the events held in the services context. Each accessor asks Services()
 * anew and returns a reference into its Events, so a listener and a raiser using the same accessor
 * meet at the same Event object. The struct keeps no state; the reference belongs to the hub and
 * must not outlive it.
 */
#pragma once

#include "game/shell/Services.h"

namespace brimvale::game {

// The game's hub of named events. Setters and controllers raise them; listeners subscribe when
// created or on their first frame, and a component's subscription ends with it:
//   EventController::CoinTotalChanged().Subscribe(this, &CoinTotal::Refresh);
struct EventController {
    EventController() = delete;

    static Event<>& CoinTotalChanged() { return Services().Events.CoinTotalChanged; }
    static Event<>& LevelCurrentChanged() { return Services().Events.LevelCurrentChanged; }
    static Event<>& SkinHeroCurrentChanged() { return Services().Events.SkinHeroCurrentChanged; }
    static Event<>& SkinPrincessCurrentChanged() { return Services().Events.SkinPrincessCurrentChanged; }
    static Event<>& SkinPopupReseted() { return Services().Events.SkinPopupReseted; }
    static Event<>& AdsRewardRequested() { return Services().Events.AdsRewardRequested; }
    static Event<>& AdsRewardLoaded() { return Services().Events.AdsRewardLoaded; }
    static Event<std::int32_t>& CastleBuilded() { return Services().Events.CastleBuilded; }
    static Event<>& CastleReseted() { return Services().Events.CastleReseted; }
    static Event<>& HeroWaited() { return Services().Events.HeroWaited; }
    static Event<>& LevelStarted() { return Services().Events.LevelStarted; }
    static Event<>& OnClickTarget() { return Services().Events.OnClickTarget; }
    static Event<>& LoginSuccess() { return Services().Events.LoginSuccess; }
    static Event<>& FacebookSuccess() { return Services().Events.FacebookSuccess; }
    static Event<>& LuckySpinChanged() { return Services().Events.LuckySpinChanged; }
    // The item comes by reference, so a listener that needs it after the call takes a copy, as
    // NotiQuestController::Save does.
    static Event<const QuestToastItem&>& DailyQuestCompleted() { return Services().Events.DailyQuestCompleted; }
    // Carries no quest: the toast controller shows the item saved from DailyQuestCompleted, so
    // that event has to be raised first.
    static Event<>& QuestToastRequested() { return Services().Events.QuestToastRequested; }
};

} // namespace brimvale::game
