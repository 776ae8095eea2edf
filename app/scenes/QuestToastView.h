#pragma once

#include "engine/core/Engine.h"

namespace brimvale::app {

// The layer of the daily quest toasts, above the popups and surviving every screen, with the
// controller that makes a toast on it when a quest is done.
void BuildQuestToast(engine::Engine& engine, float screenAspect);

} // namespace brimvale::app
