#include "game/level/loop/Level.h"

#include "engine/input/SdlInput.h"
#include "engine/render/Camera.h"
#include "game/level/loop/CameraFraming.h"
#include "game/level/floors/HierarchyWalk.h"
#include "game/level/hero/Hero.h"
#include "game/level/loop/GameController.h"
#include "game/level/targets/Enemy.h"
#include "game/shell/analytics/AnalyticController.h"
#include "game/shell/events/EventController.h"

namespace brimvale::game {

Level* Level::Of(const engine::Object& object)
{
    return ComponentInParents<Level>(object);
}

void Level::Awake()
{
    const auto heroes = ComponentsInChildren<game::Hero>(GetObject());
    if (!heroes.empty()) {
        Hero = heroes.front();
    }
    Enemies = ComponentsInChildren<Enemy>(GetObject());
}

void Level::Start()
{
    EventController::LevelStarted().Raise();
    engine::Camera* camera = nullptr;
    if (auto* controller = GameController::Instance()) {
        camera = controller->VirtualCamera.Get();
    }
    if (camera == nullptr) {
        camera = engine::Camera::Main(GetEngine()).Get();
    }
    if (camera != nullptr && Hero) {
        camera->FollowTarget = Hero->GetObject().Self();
        CameraFraming framing;
        if (const auto* input = dynamic_cast<const engine::SdlInput*>(GetEngine().Input())) {
            const engine::Vec2 screen = input->ScreenSize();
            framing.Aspect = screen.y > 0 ? screen.x / screen.y : framing.Aspect;
        }
        framing.Frame(*camera, Size, Hero->GetTransform().Position());
    }
    AnalyticController::StartLevel();
}

} // namespace brimvale::game
