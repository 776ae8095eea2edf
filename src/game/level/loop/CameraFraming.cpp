#include "game/level/loop/CameraFraming.h"

#include <algorithm>

namespace brimvale::game {

void CameraFraming::Frame(engine::Camera& camera, engine::Vec2 low, engine::Vec2 high, engine::Vec2 heroPosition) const
{
    const engine::Vec2 levelSize = high - low;
    const float aspect = Aspect > 0 ? Aspect : 9.0f / 16.0f;
    // Every thing of a puzzle must be in view to be thought about and tapped: the lens fits the
    // tower's width, and its height below the banner.
    const float fitWidth = (levelSize.x + 2 * SideMargin) / (2 * aspect);
    const float fitHeight = (levelSize.y + 2 * SideMargin) / (2 * (1 - BannerBand - ButtonBand));
    const float lens = std::max(fitWidth, fitHeight);
    camera.LensSize = lens;
    const float visibleHeight = 2 * lens;
    // The tower's middle level with the middle of the screen between the banner's band and the
    // home button's.
    const float centreX = (low.x + high.x) / 2;
    const float centreY = (low.y + high.y) / 2 + visibleHeight * (BannerBand - ButtonBand) / 2;
    camera.FollowOffset = engine::Vec2{centreX, centreY} - heroPosition;
    // The whole tower is in view, so the view keeps still while the hero moves in it.
    camera.FixedCentre = {centreX, centreY};
    camera.FollowX = false;
    camera.FollowY = false;
}

float CameraFraming::SpareHeight(const engine::Camera& camera, engine::Vec2 low, engine::Vec2 high) const
{
    const float room = 2 * camera.LensSize * (1 - BannerBand - ButtonBand);
    return std::max(0.0f, room - (high.y - low.y + 2 * SideMargin));
}

} // namespace brimvale::game
