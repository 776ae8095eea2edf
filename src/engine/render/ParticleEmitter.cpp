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
    simulation_.Step(dt, Settings);
    if (!emitting_) {
        return;
    }
    float span = dt;
    if (Settings.Duration > 0) {
        span = std::min(dt, Settings.Duration - emittedFor_);
    }
    emittedFor_ += dt;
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
    // One batch of triangles for all of them: a burst of hundreds costs one draw.
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    vertices.reserve(particles.size() * 4);
    indices.reserve(particles.size() * 6);
    float largest = 0;
    const Affine& toScreen = context.ToScreen();
    for (const Particle& p : particles) {
        const float t = std::clamp(p.Progress(), 0.0f, 1.0f);
        const float size = Settings.StartSize + (Settings.EndSize - Settings.StartSize) * t;
        const Color tint = Color::Lerp(Settings.StartColor, Settings.EndColor, t).Faded(context.Alpha());
        largest = std::max(largest, size);
        const Affine place = toScreen * Affine::Place(p.Position, p.Rotation, {size, size});
        const int base = static_cast<int>(vertices.size());
        // The art's top-left is at local (-0.5, +0.5): particles live in a y-up space.
        vertices.push_back({place.Apply({-0.5f, 0.5f}), tint, {0, 0}});
        vertices.push_back({place.Apply({0.5f, 0.5f}), tint, {1, 0}});
        vertices.push_back({place.Apply({0.5f, -0.5f}), tint, {1, 1}});
        vertices.push_back({place.Apply({-0.5f, -0.5f}), tint, {0, 1}});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    Renderer& renderer = context.GetRenderer();
    const Texture* texture = nullptr;
    if (!Sprite.empty()) {
        const float pixels = largest * context.PixelsPerUnit();
        texture = renderer.Art().Get(Sprite, {pixels, pixels});
        if (texture == nullptr) {
            return;
        }
    }
    renderer.DrawTriangles(texture, vertices, indices);
}

} // namespace brimvale::engine
