#pragma once

#include "engine/core/Vec2.h"
#include "engine/render/Camera.h"

namespace brimvale::game {

// How the follow camera frames a level when it starts: wide enough to show the whole tower from
// side to side and from top to bottom below the goal banner (never closer than the camera's
// authored lens), with the offset that puts the tower's middle in view; the view then holds still.
struct CameraFraming {
    // Width over height of the screen.
    float Aspect = 9.0f / 16.0f;
    // Units kept free around the tower at the sides, and above it for the banner.
    static constexpr float SideMargin = 0.5f;
    static constexpr float BannerBand = 0.22f; // of the visible height
    static constexpr float ButtonBand = 0.07f; // the home button's, at the bottom

    void Frame(engine::Camera& camera, engine::Vec2 levelSize, engine::Vec2 heroPosition) const;
};

} // namespace brimvale::game
