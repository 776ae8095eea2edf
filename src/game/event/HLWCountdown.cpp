/*
 * Writes the event's remaining time into a text on a repeating timer that runs from OnEnable to
 * OnDisable.
 */
#include "game/event/HLWCountdown.h"

#include "engine/core/Engine.h"
#include "game/event/HLWData.h"
#include "game/shell/Util.h"

namespace brimvale::game {

void HLWCountdown::OnEnable()
{
    timer_ = GetEngine().Every(0, 1, [this] { Countdown(); }, Life());
    // Fills the text now instead of waiting for the timer.
    Countdown();
}

void HLWCountdown::OnDisable() { GetEngine().GetTimers().Cancel(timer_); }

void HLWCountdown::Countdown()
{
    if (CountdownText) {
        CountdownText->Content = Util::FormatTime(HLWData::TimeToHalloween());
    }
}

} // namespace brimvale::game
