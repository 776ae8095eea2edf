#include <algorithm>
#include <fstream>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "LevelPlayFixture.h"
#include "game/level/loop/CameraFraming.h"
#include "game/level/floors/HierarchyWalk.h"
#include "game/level/loop/LevelScenery.h"

namespace brimvale::testing {
namespace {

using game::CameraFraming;

class CameraFramingTest : public LevelPlayTest {
protected:
    // Builds every listed level for real and frames it for the narrowest and the tallest phone,
    // then hands each framing to `check`.
    template <class Check>
    void ForEveryListedLevelFramed(Check check)
    {
        const auto config = nlohmann::json::parse(std::ifstream(BRIMVALE_SOURCE_DIR "/assets/config/game.json"));
        for (const auto& entry : config.at("Levels")) {
            const std::string file = entry.get<std::string>();
            engine.DestroyAllObjects();
            Play(Json::parse(std::ifstream(game::level_testing::ShippedLevelDir() / file)));
            for (const float aspect : {9.0f / 16.0f, 9.0f / 21.0f}) {
                SCOPED_TRACE(file + " at 9:" + std::to_string(static_cast<int>(9 / aspect + 0.5f)));
                Level().FrameView(*camera, aspect);
                check(aspect);
            }
        }
    }
};

// Left and right, bottom and top of a sprite as placed, in world units.
struct Extent {
    float left, right, bottom, top;
};

Extent Placed(const engine::SpriteRenderer& sprite)
{
    const engine::Vec2 at = sprite.GetTransform().Position();
    const engine::Vec2 corner = at - engine::Vec2{sprite.Size.x * sprite.Pivot.x, sprite.Size.y * sprite.Pivot.y};
    return {corner.x, corner.x + sprite.Size.x, corner.y, corner.y + sprite.Size.y};
}

// Every listed level, built for real, framed for the narrowest and the tallest phone: all that is
// drawn of it (the wall, its roof, a tower at the edge) lies between the goal banner and the
// buttons, and it fills the width or the height there, so its characters are as large as it allows.
TEST_F(CameraFramingTest, EveryListedLevelIsWhollyInViewAndFillsItFrom916To921)
{
    ForEveryListedLevelFramed([&](const float aspect) {
        const engine::Vec2 viewport{900, 900 / aspect};
        const auto [low, high] = Level().DrawnBounds();
        const engine::Vec2 topLeft = camera->WorldToScreen({low.x, high.y}, viewport);
        const engine::Vec2 bottomRight = camera->WorldToScreen({high.x, low.y}, viewport);
        EXPECT_GE(topLeft.x, 0);
        EXPECT_LE(bottomRight.x, viewport.x + 0.01f);
        EXPECT_GE(topLeft.y, viewport.y * CameraFraming::BannerBand - 0.01f);
        EXPECT_LE(bottomRight.y, viewport.y * (1 - CameraFraming::ButtonBand) + 0.01f);
        const float widthShare = (bottomRight.x - topLeft.x) / viewport.x;
        const float heightShare =
            (bottomRight.y - topLeft.y) / (viewport.y * (1 - CameraFraming::BannerBand - CameraFraming::ButtonBand));
        EXPECT_GT(std::max(widthShare, heightShare), 0.85f);
    });
}

// A level wider than the band is tall stands in the band's middle, on ground that reaches from
// its foot past the bottom of the screen from edge to edge, with the country behind it; all of
// that is drawn behind every piece of the level, for every listed level.
TEST_F(CameraFramingTest, TheBuildingStandsMidBandOnGroundThatFillsTheSpareHeight)
{
    ForEveryListedLevelFramed([&](const float aspect) {
        const auto [low, high] = Level().DrawnBounds();
        const float bandLow = camera->FixedCentre.y - camera->LensSize * (1 - 2 * CameraFraming::ButtonBand);
        const float bandHigh = camera->FixedCentre.y + camera->LensSize * (1 - 2 * CameraFraming::BannerBand);
        EXPECT_NEAR((low.y + high.y) / 2, (bandLow + bandHigh) / 2, 0.01f);

        const engine::SpriteRenderer* ground = game::LevelScenery::Piece(Level().GetObject(), "Ground");
        ASSERT_NE(ground, nullptr);
        const Extent land = Placed(*ground);
        const float halfWidth = camera->LensSize * aspect;
        EXPECT_LE(land.left, camera->FixedCentre.x - halfWidth);
        EXPECT_GE(land.right, camera->FixedCentre.x + halfWidth);
        EXPECT_LE(land.bottom, camera->FixedCentre.y - camera->LensSize);
        // The art's crest, where the building stands, is the ground's pivot.
        EXPECT_NEAR(ground->GetTransform().Position().y, low.y, 0.1f);
        const engine::SpriteRenderer* far = game::LevelScenery::Piece(Level().GetObject(), "FarHills");
        ASSERT_NE(far, nullptr);
        EXPECT_GT(Placed(*far).top, Level().GetTransform().Position().y + Level().Size.y);

        int scenery = std::numeric_limits<int>::min();
        int level = std::numeric_limits<int>::max();
        const engine::Object* sceneryRoot = Level().GetObject().Find("Scenery");
        for (const auto& sprite : game::ComponentsInChildren<engine::SpriteRenderer>(Level().GetObject())) {
            bool inScenery = false;
            for (const engine::Object* at = &sprite->GetObject(); at != nullptr; at = at->Parent()) {
                inScenery = inScenery || at == sceneryRoot;
            }
            if (inScenery) {
                scenery = std::max(scenery, sprite->Order);
            } else {
                level = std::min(level, sprite->Order);
            }
        }
        EXPECT_LT(scenery, level);
    });
}

} // namespace
} // namespace brimvale::testing
