#pragma once

#include <functional>
#include <string>

#include "engine/core/Engine.h"

namespace brimvale::platform {

// The full-screen ad of the local networks: a root "AdView" with a canvas of its own above
// everything the game draws, a countdown and a close control "CloseAdButton". It survives a
// screen change, as a real network's ad activity does. `watched` runs once, when the countdown
// reaches its end; `closed` runs when the player closes it, after the view is gone.
class AdView {
public:
    // Canvases sort globally; the game's popups stay far below this.
    static constexpr int SortingOrder = 30000;

    // False (nothing shown) while another full-screen ad is up.
    static bool Show(engine::Engine& engine, const std::string& headline, double seconds,
                     std::function<void()> watched, std::function<void()> closed);
    static bool IsShowing(const engine::Engine& engine);
};

} // namespace brimvale::platform
