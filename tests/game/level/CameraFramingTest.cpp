#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "LevelPlayFixture.h"
#include "game/level/loop/CameraFraming.h"

namespace brimvale::testing {
namespace {

using game::CameraFraming;

class CameraFramingTest : public LevelPlayTest {};

// Every listed level, built for real, framed for the narrowest and the tallest phone: all that is
// drawn of it (the wall, its roof, a tower at the edge) lies between the goal banner and the
// buttons, and it fills the width or the height there, so its characters are as large as it allows.
TEST_F(CameraFramingTest, EveryListedLevelIsWhollyInViewAndFillsItFrom916To921)
{
    const auto config = nlohmann::json::parse(std::ifstream(BRIMVALE_SOURCE_DIR "/assets/config/game.json"));
    for (const auto& entry : config.at("Levels")) {
        const std::string file = entry.get<std::string>();
        engine.DestroyAllObjects();
        Play(Json::parse(std::ifstream(game::level_testing::ShippedLevelDir() / file)));
        for (const float aspect : {9.0f / 16.0f, 9.0f / 21.0f}) {
            SCOPED_TRACE(file + " at 9:" + std::to_string(static_cast<int>(9 / aspect + 0.5f)));
            Level().FrameView(*camera, aspect);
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
        }
    }
}

} // namespace
} // namespace brimvale::testing
