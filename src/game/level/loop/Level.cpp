/*
 * Collects a level's hero and enemies from its object tree on waking, then at the start announces
 * the level and fits the camera to the whole building. Framing measures the drawn bounds with the
 * roof low, lets the roof rise into spare height, and only then passes the final bounds to the
 * scenery.
 */
#include "game/level/loop/Level.h"

#include <algorithm>

#include "engine/input/SdlInput.h"
#include "engine/render/Camera.h"
#include "game/level/loop/CameraFraming.h"
#include "game/level/floors/HierarchyWalk.h"
#include "game/level/hero/Hero.h"
#include "game/level/loop/GameController.h"
#include "game/level/loop/LevelScenery.h"
#include "game/level/targets/Enemy.h"
#include "game/level/targets/Item.h"
#include "game/level/builder/LevelArt.h"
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
    // A level without a hero leaves the handle empty; FrameView and Start both check for that.
    if (!heroes.empty()) {
        Hero = heroes.front();
    }
    Enemies = ComponentsInChildren<Enemy>(GetObject());
}

void Level::FrameView(engine::Camera& camera, float aspect)
{
    CameraFraming framing;
    framing.Aspect = aspect;
    engine::SpriteRenderer* roof = Roof.Get();
    if (roof != nullptr) {
        // The roof goes back to its low height before measuring, so growth from an earlier call is
        // not counted again.
        roof->Size.y = level_art::LevelRoofLow;
    }
    const engine::Vec2 hero = Hero ? Hero->GetTransform().Position() : engine::Vec2{};
    auto [low, high] = DrawnBounds();
    framing.Frame(camera, low, high, hero);
    // A short level's roof rises into the height it leaves free, so the building fills the
    // screen instead of floating in an empty sky; the view then frames it again.
    if (roof != nullptr) {
        const float steepest = roof->Size.x * level_art::LevelRoofSteep;
        // The smaller limit wins: with 3 units spare and a roof 2 below its steepest height, it
        // grows by 2.
        const float grow = std::min(framing.SpareHeight(camera, low, high), steepest - roof->Size.y);
        if (grow > 0) {
            roof->Size.y += grow;
            high.y += grow;
            framing.Frame(camera, low, high, hero);
        }
    }
    // What is still free stays split above and below the building, centred in the band: the
    // scenery fills it with the ground it stands on and the country behind it.
    LevelScenery::Compose(GetObject(), camera, aspect > 0 ? aspect : 9.0f / 16.0f, low, high,
                          GetTransform().Position().y + Size.y);
}

std::pair<engine::Vec2, engine::Vec2> Level::DrawnBounds() const
{
    const engine::Vec2 origin = GetTransform().Position();
    engine::Vec2 low = origin;
    // The box starts as the map itself; towers and the roof can widen or raise it, but its bottom
    // edge stays at the map's.
    engine::Vec2 high = origin + Size;
    for (const auto& item : ComponentsInChildren<Item>(GetObject())) {
        if (item->ItemType != ItemType::Tower || !item->GetObject().ActiveInHierarchy()) {
            continue;
        }
        const engine::Vec2 at = item->GetTransform().Position();
        low.x = std::min(low.x, at.x - level_art::TowerHalfWidth);
        high.x = std::max(high.x, at.x + level_art::TowerHalfWidth);
        high.y = std::max(high.y, at.y + level_art::TowerHeight);
    }
    if (const engine::SpriteRenderer* roof = Roof.Get()) {
        // The roof's position is taken as the middle of its base: half the width to each side, the
        // full height upwards.
        const engine::Vec2 at = roof->GetTransform().Position();
        low.x = std::min(low.x, at.x - roof->Size.x / 2);
        high.x = std::max(high.x, at.x + roof->Size.x / 2);
        high.y = std::max(high.y, at.y + roof->Size.y);
    }
    return {low, high};
}

void Level::Start()
{
    EventController::LevelStarted().Raise();
    engine::Camera* camera = nullptr;
    if (auto* controller = GameController::Instance()) {
        camera = controller->VirtualCamera.Get();
    }
    // The main camera stands in when there is no controller or its camera handle is empty.
    if (camera == nullptr) {
        camera = engine::Camera::Main(GetEngine()).Get();
    }
    if (camera != nullptr && Hero) {
        camera->FollowTarget = Hero->GetObject().Self();
        // The framing's default shape holds unless SDL input gives a screen with height; 1080 by
        // 1920 gives 0.5625.
        float aspect = CameraFraming{}.Aspect;
        if (const auto* input = dynamic_cast<const engine::SdlInput*>(GetEngine().Input())) {
            const engine::Vec2 screen = input->ScreenSize();
            aspect = screen.y > 0 ? screen.x / screen.y : aspect;
        }
        FrameView(*camera, aspect);
    }
    AnalyticController::StartLevel();
}

} // namespace brimvale::game
