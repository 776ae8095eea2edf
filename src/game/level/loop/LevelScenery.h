#pragma once

#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace brimvale::game {

// The land a framed level stands on and the country behind it. A level wider than the screen's
// free band is tall leaves height over: the building is centred in the band, the ground rises
// from the buttons to its foot, and distant hills, a sun and birds fill the sky above, so a tall
// phone shows no empty half. All of it is drawn behind the level and takes no taps.
struct LevelScenery {
    // Back to front, behind the level's wall and in front of the camera's sky.
    static constexpr int SunOrder = -190;
    static constexpr int BirdsOrder = -180;
    static constexpr int FarHillsOrder = -170;
    static constexpr int GroundOrder = -160;

    static constexpr const char* Ground = "level/scenery_hill.svg";
    static constexpr const char* FarHills = "level/scenery_far.svg";
    static constexpr const char* FarFoot = "level/scenery_far_fill.svg";
    static constexpr const char* Sun = "level/scenery_sun.svg";
    static constexpr const char* Birds = "level/scenery_birds.svg";

    // Places the scenery (made on the first call, moved on later ones) under `level` for the view
    // `camera` holds: `foot` is the building's base line, `eave` the top of its wall.
    static void Compose(engine::Object& level, const engine::Camera& camera, float aspect, engine::Vec2 low,
                        engine::Vec2 high, float eave);

    // The scenery's piece by its name ("Ground", "FarHills", "FarFoot", "Sun", "Birds"), or null.
    static engine::SpriteRenderer* Piece(const engine::Object& level, const char* name);
};

} // namespace brimvale::game
