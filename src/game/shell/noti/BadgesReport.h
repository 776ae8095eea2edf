#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"

namespace brimvale::game {

// For the driver's state: every badge of the loaded screens and the shown popups by its
// button's path, lit or not, and what each badge type's condition answers now (a badge keeps
// what it showed until its next refresh, so the two may differ for a moment).
nlohmann::json BadgesReport(const engine::Engine& engine);

} // namespace brimvale::game
