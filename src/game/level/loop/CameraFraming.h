#pragma once

#include "engine/core/Vec2.h"
#include "engine/render/Camera.h"

namespace brimvale::game {

// How the follow camera frames a level when it starts: as close as shows everything drawn of the
// level (the map, and what stands out of it, such as a tower's roof at its edge) from side to side
// and from top to bottom between the goal banner and the buttons, so the characters are as large as
// the level allows at every screen shape; the view then holds still.
struct CameraFraming {
    // Width over height of the screen.
    float Aspect = 9.0f / 16.0f;
    // Units kept free around the tower at the sides, and above it for the banner.
    static constexpr float SideMargin = 0.5f;
    static constexpr float BannerBand = 0.22f; // of the visible height
    static constexpr float ButtonBand = 0.09f; // the home button's, at the bottom

    // `low` and `high`: the corners of what is drawn of the level, in world units.
    void Frame(engine::Camera& camera, engine::Vec2 low, engine::Vec2 high, engine::Vec2 heroPosition) const;
    // The height the framed camera shows between the bands beyond what these corners need.
    float SpareHeight(const engine::Camera& camera, engine::Vec2 low, engine::Vec2 high) const;
};

} // namespace brimvale::game
