/*
 * Turns an emitter's settings into particles over time and the live particles into textured
 * triangles. The per-frame and the fixed update both lead to Advance, and UseFixedStep lets just
 * one of them through, so time is never counted twice. Advance moves the simulation first and then
 * adds what the rate owes; Draw only reads the result.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"

namespace brimvale::engine {

void ParticleEmitter::Play()
{
    // Particles already out stay, so playing again adds a burst to them; only the emission clock
    // and the carried fraction start over.
    emitting_ = true;
    emittedFor_ = 0;
    owed_ = 0;
    Emit(Settings.Burst);
}

void ParticleEmitter::Emit(int count)
{
    simulation_.Emit(count, Settings, GetEngine().Rng());
}

void ParticleEmitter::Start()
{
    if (PlayOnStart) {
        Play();
    }
}

void ParticleEmitter::Update()
{
    if (!UseFixedStep) {
        Advance(GetEngine().DeltaTime());
    }
}

void ParticleEmitter::FixedUpdate()
{
    if (UseFixedStep) {
        Advance(static_cast<float>(GameClock::FixedDeltaTime));
    }
}

void ParticleEmitter::Advance(float dt)
{
    // Stepping before emitting leaves new particles at age 0 at their starting place until the
    // next step.
    simulation_.Step(dt, Settings);
    if (!emitting_) {
        return;
    }
    float span = dt;
    if (Settings.Duration > 0) {
        // The last step counts only the time left: with Duration 1, 0.95 emitted and dt 0.1, the
        // span is 0.05, half of what dt would give.
        span = std::min(dt, Settings.Duration - emittedFor_);
    }
    emittedFor_ += dt;
    // Whole particles are paid out and the fraction kept: at Rate 30 and steps of 0.016 the debt
    // runs 0.48, 0.96, 1.44, so the third step emits one and carries 0.44.
    owed_ += Settings.Rate * std::max(0.0f, span);
    const int due = static_cast<int>(owed_);
    owed_ -= static_cast<float>(due);
    Emit(due);
    if (Settings.Duration > 0 && emittedFor_ >= Settings.Duration) {
        emitting_ = false;
    }
}

void ParticleEmitter::Draw(const RenderContext& context)
{
    const auto& particles = simulation_.Particles();
    if (particles.empty()) {
        return;
    }
    std::vector<std::string> art = Shapes;
    if (art.empty()) {
        art.push_back(Sprite);
    }
    Renderer& renderer = context.GetRenderer();
    const Affine& toScreen = context.ToScreen();
    // One batch of triangles per shape: a burst of hundreds costs a draw or a few.
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    for (std::size_t shape = 0; shape < art.size(); ++shape) {
        vertices.clear();
        indices.clear();
        for (const Particle& p : particles) {
            // Chosen by birth number, not position in the list, so a particle keeps its shape when
            // others die: serial 7 of 3 shapes takes shape 1.
            if (static_cast<std::size_t>(p.Serial) % art.size() != shape) {
                continue;
            }
            const float size = ParticleSize(p, Settings);
            const Color tint = ParticleColor(p, Settings).Faded(context.Alpha());
            const Affine place = toScreen * Affine::Place(p.Position, p.Rotation, {size, size});
            const int base = static_cast<int>(vertices.size());
            // The art's top-left is at local (-0.5, +0.5): particles live in a y-up space.
            vertices.push_back({place.Apply({-0.5f, 0.5f}), tint, {0, 0}});
            vertices.push_back({place.Apply({0.5f, 0.5f}), tint, {1, 0}});
            vertices.push_back({place.Apply({0.5f, -0.5f}), tint, {1, 1}});
            vertices.push_back({place.Apply({-0.5f, -0.5f}), tint, {0, 1}});
            // Two triangles share the diagonal; base shifts them past the corners already in the
            // batch.
            indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        if (vertices.empty()) {
            continue;
        }
        const Texture* texture = nullptr;
        if (!art[shape].empty()) {
            // Rasterised once at the largest the particles get, not at each frame's size.
            const float largest = std::max({Settings.StartSize, Settings.EndSize, 0.01f});
            const float pixels = std::max(1.0f, largest * context.PixelsPerUnit());
            texture = renderer.Art().Get(art[shape], {pixels, pixels});
            // A named piece of art without a texture skips its particles, while an empty name
            // keeps the null texture and draws flat squares.
            if (texture == nullptr) {
                continue;
            }
        }
        renderer.DrawTriangles(texture, vertices, indices);
    }
}

} // namespace brimvale::engine
