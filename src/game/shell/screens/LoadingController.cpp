/*
 * Runs the start-up steps, then loads the home scene after FillSeconds, either when the tween on
 * the bar's fill completes or, without a bar, from a plain timer.
 */
#include "game/shell/screens/LoadingController.h"

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "game/shell/Services.h"
#include "game/shell/data/Constants.h"
#include "game/shell/data/Data.h"
#include "platform/device/Uuid.h"

namespace brimvale::game {

void LoadingController::Start()
{
    if (platform::SocialNetwork* social = Services().Social) {
        social->Init();
    }
    // Only an empty id is filled, so later starts keep the one already stored.
    if (Data::CustomId().empty()) {
        Data::SetCustomId(platform::NewUuid());
        spdlog::info("this device's backend identity was created");
    }
    engine::Handle<engine::Image> bar = Progress;
    engine::Engine& engine = GetEngine();
    auto openHome = [&engine] { engine.LoadScene(std::string(Constants::HomeScene)); };
    if (!bar) {
        engine.After(FillSeconds, openHome, Life());
        return;
    }
    // The getter and setter use the bar without checking it, so the tween is given an alive check
    // on the same handle.
    engine.Tweens().Play(engine::Tween::To([bar] { return bar->FillAmount; }, [bar](float f) { bar->FillAmount = f; },
                                           1.0f, FillSeconds)
                             .SetTarget(bar.Get())
                             .SetAliveCheck([bar] { return bar.IsAlive(); })
                             .OnComplete(openHome));
}

} // namespace brimvale::game
