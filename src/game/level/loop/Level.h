#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/shell/config/LevelTarget.h"

namespace brimvale::game {

class Enemy;
class Hero;

// The root of a level instance: its hero, its enemies in hierarchy order, what wins it, and the
// tutorial step counter.
class Level : public engine::Component {
public:
    Level(game::LevelTarget levelTarget, std::int32_t indexHandTutorial)
        : LevelTarget(levelTarget), IndexHandTutorial(indexHandTutorial)
    {
    }

    engine::Handle<game::Hero> Hero;
    game::LevelTarget LevelTarget = game::LevelTarget::None;
    std::int32_t IndexHandTutorial = 0;
    std::vector<engine::Handle<Enemy>> Enemies;
    // The map's extent in world units, from its bottom-left corner.
    engine::Vec2 Size{};

    // The roof over the whole level; it grows into the height a short level leaves free.
    engine::Handle<engine::SpriteRenderer> Roof;

    // The corners of everything drawn of the level in world units: the map, widened by the towers
    // that stand out of it. What the camera frames.
    std::pair<engine::Vec2, engine::Vec2> DrawnBounds() const;
    // Frames the whole level for a screen of this width over height, the roof grown to fill it
    // and the scenery (LevelScenery) composed into what is left; done at the start for the
    // screen played on.
    void FrameView(engine::Camera& camera, float aspect);

    // The level that `object` belongs to, or null.
    static Level* Of(const engine::Object& object);

protected:
    void Awake() override;
    void Start() override;
};

} // namespace brimvale::game
