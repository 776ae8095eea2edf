#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "game/shell/events/Event.h"
#include "game/shell/events/QuestToastItem.h"

namespace brimvale::game {

// Every event of the game, one instance per run (and per test). `EventController` reaches it
// through the services context.
struct EventHub {
    Event<> CoinTotalChanged{"CoinTotalChanged"};
    Event<> LevelCurrentChanged{"LevelCurrentChanged"};
    Event<> SkinHeroCurrentChanged{"SkinHeroCurrentChanged"};
    Event<> SkinPrincessCurrentChanged{"SkinPrincessCurrentChanged"};
    Event<> SkinPopupReseted{"SkinPopupReseted"};
    Event<> AdsRewardRequested{"AdsRewardRequested"};
    Event<> AdsRewardLoaded{"AdsRewardLoaded"};
    Event<std::int32_t> CastleBuilded{"CastleBuilded", true};
    Event<> CastleReseted{"CastleReseted", true};
    Event<> HeroWaited{"HeroWaited"};
    Event<> LevelStarted{"LevelStarted", true};
    Event<> OnClickTarget{"OnClickTarget"};
    Event<> LoginSuccess{"LoginSuccess"};
    Event<> FacebookSuccess{"FacebookSuccess"};
    Event<> LuckySpinChanged{"LuckySpinChanged"};
    Event<> PumpkinTotalChanged{"PumpkinTotalChanged"};
    Event<> PumpkinTotalTextChanged{"PumpkinTotalTextChanged"};
    // A daily quest reached its target and its toast was not shown yet: the toast keeps the
    // quest, and is asked to show it 0.1 s later (QuestToastRequested).
    Event<const QuestToastItem&> DailyQuestCompleted{"DailyQuestCompleted"};
    Event<> QuestToastRequested{"QuestToastRequested"};

    // Tells `observer` the name of every event raised (the driver's log uses it).
    void ObserveAll(const std::function<void(std::string_view)>& observer)
    {
        CoinTotalChanged.SetObserver(observer);
        LevelCurrentChanged.SetObserver(observer);
        SkinHeroCurrentChanged.SetObserver(observer);
        SkinPrincessCurrentChanged.SetObserver(observer);
        SkinPopupReseted.SetObserver(observer);
        AdsRewardRequested.SetObserver(observer);
        AdsRewardLoaded.SetObserver(observer);
        CastleBuilded.SetObserver(observer);
        CastleReseted.SetObserver(observer);
        HeroWaited.SetObserver(observer);
        LevelStarted.SetObserver(observer);
        OnClickTarget.SetObserver(observer);
        LoginSuccess.SetObserver(observer);
        FacebookSuccess.SetObserver(observer);
        LuckySpinChanged.SetObserver(observer);
        PumpkinTotalChanged.SetObserver(observer);
        PumpkinTotalTextChanged.SetObserver(observer);
        DailyQuestCompleted.SetObserver(observer);
        QuestToastRequested.SetObserver(observer);
    }
};

} // namespace brimvale::game
