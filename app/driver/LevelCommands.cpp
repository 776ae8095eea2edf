/*
 * Works out which screen pixel to tap for something in the level. LevelTapPoint takes a world
 * point, either given directly or found by TargetPoint from a map id in the current level, and
 * projects it through the main camera. Each step that finds nothing throws a DriverError, so a
 * caller that gets a point back can press there at once.
 */
#include <string>

#include "GameApp.h"
#include "driver/Driver.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/ScreenRenderer.h"
#include "game/level/builder/MapObjectTag.h"
#include "game/level/floors/HierarchyWalk.h"
#include "game/level/loop/LevelController.h"
#include "game/level/targets/TargetClickable.h"

namespace brimvale::app {

using nlohmann::json;

namespace {

std::int32_t MapId(const engine::Object& object)
{
    auto tag = object.GetComponent<game::MapObjectTag>();
    // An object without a tag reports 0.
    return tag ? tag->Source.Id : 0;
}

engine::Object* CurrentLevelRoot()
{
    game::LevelController* levels = game::LevelController::Instance();
    // Null both when there is no controller and when it holds no current level; TargetPoint gives
    // the same error for either.
    return levels != nullptr ? levels->LevelCurrent.Get() : nullptr;
}

// The centre of the tap area of the level object with map id `id`.
engine::Vec2 TargetPoint(std::int32_t id)
{
    engine::Object* root = CurrentLevelRoot();
    if (root == nullptr) {
        throw DriverError("no level is being played");
    }
    for (const auto& area : game::ComponentsInChildren<game::TargetClickable>(*root)) {
        engine::Object* target = area->TargetObject();
        if (target == nullptr || MapId(*target) != id) {
            continue;
        }
        engine::Vec2 centre = area->GetObject().GetTransform().Position();
        // A box may sit off its object's origin: position (3, 1) with offset (0, 0.5) gives (3,
        // 1.5). Without a box the object's own position serves.
        if (auto box = area->GetObject().GetComponent<engine::BoxCollider2D>()) {
            centre += box->Offset();
        }
        return centre;
    }
    throw DriverError("no tap target with id " + std::to_string(id) + " in level \"" + root->Name() + "\"");
}

} // namespace

engine::Vec2 LevelTapPoint(Driver& driver, const json& command)
{
    engine::Vec2 world;
    if (command.contains("target")) {
        world = TargetPoint(RequireInt32(command, "target"));
    } else {
        // Reading an absent key of a const json is not allowed, so the caller must have seen
        // "target" or "world" first, as Tap does. With both given, "target" wins.
        const json& value = command["world"];
        if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
            throw DriverError("\"world\" must be [x, y]");
        }
        world = {value[0].get<float>(), value[1].get<float>()};
    }
    engine::Engine& engine = driver.App().Engine();
    const engine::Camera* camera = engine::Camera::Main(engine).Get();
    if (camera == nullptr) {
        throw DriverError("no camera looks at the world");
    }
    const engine::Vec2 size = driver.App().Presentation().Screen().ScreenSize();
    const engine::Vec2 screen = camera->WorldToScreen(world, size);
    // The far edges are outside: at a width of 1080, x = 1079.5 passes and x = 1080 is refused.
    if (screen.x < 0 || screen.y < 0 || screen.x >= size.x || screen.y >= size.y) {
        throw DriverError("world point (" + std::to_string(world.x) + ", " + std::to_string(world.y) +
                          ") is off the screen");
    }
    return screen;
}

} // namespace brimvale::app
