/*
 * Runs particle emitters on the engine's own clock and checks how many particles live, where they
 * are and what they look like on screen. The first test steps through a burst's life without
 * drawing; the second draws before and after emission, once for an emitter in the world and once
 * for one on a canvas.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderFixture.h"
#include "engine/render/Camera.h"

using namespace brimvale::engine;
using namespace brimvale::engine::tests;

namespace {

class ParticleTest : public RenderFixture {};

} // namespace

TEST_F(ParticleTest, ABurstFallsUnderGravityAndDiesOnGameTime)
{
    auto emitter = engine.CreateObject("Confetti")->AddComponent<ParticleEmitter>();
    emitter->Settings.Burst = 30;
    emitter->Settings.Lifetime = 1;
    // With no starting speed only gravity moves the particles, so x has to stay at 0.
    emitter->Settings.Speed = 0;
    emitter->Settings.Gravity = {0, -10};
    engine.Frame(1.0 / 60.0);
    ASSERT_EQ(emitter->ParticleCount(), 30u);
    engine.Advance(0.5);
    for (const Particle& p : emitter->Simulation().Particles()) {
        EXPECT_LT(p.Position.y, -0.5f); // about -1.25 m after half a second of free fall
        EXPECT_NEAR(p.Position.x, 0, 1e-5);
    }
    // Together with the half second before, this makes more than 1.1 s, past the lifetime of 1 s.
    engine.Advance(0.6);
    EXPECT_EQ(emitter->ParticleCount(), 0u);
    EXPECT_FALSE(emitter->IsEmitting());
}

TEST_F(ParticleTest, RateEmitsOverItsDurationInTheWorldOrOnACanvas)
{
    engine.CreateObject("Camera")->AddComponent<Camera>()->Background = Color::Black();
    Object& canvas = MakeCanvas();
    struct Case {
        const char* label;
        Object* host;
        float size;
        int outside; // pixels right of the centre, past the particles' half width
    };
    // Half a particle is 48 px in the world and 25 px on the canvas, so probes 60 and 30 px from
    // the centre fall just outside.
    const Case cases[] = {
        {"world", engine.CreateObject("Sparks").Get(), 1, 60},                       // 1 m is 96 px
        {"canvas", &MakeUi(canvas, "Sparks", {0.5f, 0.5f}, {10, 10}), 100, 30}, // 100 units are 50 px
    };
    for (const Case& c : cases) {
        auto emitter = c.host->AddComponent<ParticleEmitter>();
        emitter->Settings.Burst = 0;
        emitter->Settings.Rate = 100;
        emitter->Settings.Duration = 0.5f;
        emitter->Settings.Lifetime = 10;
        emitter->Settings.Speed = 0;
        emitter->Settings.StartSize = c.size;
        emitter->Settings.EndColor = Color::White();
        screen->DrawFrame();
        EXPECT_TRUE(IsNear(renderer->ReadPixel(270, 480), Color::Black())) << c.label;
        engine.Advance(1);
        // 100 a second for 0.5 s is 50. The clock ran for a full second, so emission has to stop
        // by itself, and the lifetime of 10 s means none has died yet.
        EXPECT_NEAR(static_cast<double>(emitter->ParticleCount()), 50, 1) << c.label;
        screen->DrawFrame();
        EXPECT_TRUE(IsNear(renderer->ReadPixel(270, 480), Color::White())) << c.label;
        EXPECT_TRUE(IsNear(renderer->ReadPixel(270 + c.outside, 480), Color::Black())) << c.label;
        // Both hosts sit at the screen's centre; if the first stayed, the next case would not find
        // that pixel black before emission.
        engine.DestroyNow(*c.host);
    }
}
