#include "game/progression/coins/CoinTotal.h"

#include "game/shell/data/Data.h"
#include "game/shell/events/EventController.h"

namespace brimvale::game {

void CoinTotal::Awake()
{
    EventController::CoinTotalChanged().Subscribe(this, &CoinTotal::Refresh);
    Refresh();
}

void CoinTotal::OnDestroy()
{
    if (GameServices::HasCurrent()) {
        EventController::CoinTotalChanged().Unsubscribe(this, &CoinTotal::Refresh);
    }
}

void CoinTotal::Refresh()
{
    if (Text) {
        Text->Content = std::to_string(Data::CoinTotal());
    }
}

} // namespace brimvale::game
