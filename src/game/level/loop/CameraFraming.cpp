#include "game/level/loop/CameraFraming.h"

#include <algorithm>

namespace brimvale::game {

void CameraFraming::Frame(engine::Camera& camera, engine::Vec2 levelSize, engine::Vec2 heroPosition) const
{
    const float aspect = Aspect > 0 ? Aspect : 9.0f / 16.0f;
    const float lens = std::max(camera.LensSize, (levelSize.x + 2 * SideMargin) / (2 * aspect));
    camera.LensSize = lens;
    const float visibleHeight = 2 * lens;
    // The tower's middle level with the middle of the screen below the banner's band.
    const float centreY = levelSize.y / 2 + visibleHeight * BannerBand / 2;
    camera.FollowOffset = engine::Vec2{levelSize.x / 2, centreY} - heroPosition;
    // The lens shows the whole width, so the view keeps still across; it follows the hero up and
    // down only when the tower is taller than the screen below the banner.
    camera.FixedCentre = {levelSize.x / 2, centreY};
    camera.FollowX = false;
    camera.FollowY = levelSize.y + 2 * SideMargin > visibleHeight * (1 - BannerBand);
}

} // namespace brimvale::game
