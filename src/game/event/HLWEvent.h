#pragma once

#include "game/shell/Services.h"

namespace brimvale::game {

// The event's own events: the stored total was set (nobody listens yet), the count shown in
// the level was set (the counters listen).
struct HLWEvent {
    HLWEvent() = delete;

    static Event<>& PumpkinTotalChanged() { return Services().Events.PumpkinTotalChanged; }
    static Event<>& PumpkinTotalTextChanged() { return Services().Events.PumpkinTotalTextChanged; }
};

} // namespace brimvale::game
