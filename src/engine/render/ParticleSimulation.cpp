#include "engine/render/ParticleSimulation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/time/Random.h"

namespace brimvale::engine {

namespace {

Vec2 Heading(float degrees)
{
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    return {std::cos(r), std::sin(r)};
}

} // namespace

void ParticleSimulation::Emit(int count, const ParticleSettings& s, Random& random)
{
    const int room = std::max(0, s.MaxParticles - static_cast<int>(particles_.size()));
    for (int i = 0; i < std::min(count, room); ++i) {
        Particle p;
        if (s.EmitRadius > 0) {
            // The square root spreads starts evenly over the disc rather than crowding the middle.
            const float reach = s.EmitRadius * std::sqrt(random.Range(0.0f, 1.0f));
            p.Position = Heading(random.Range(0.0f, 360.0f)) * reach;
        }
        const float angle = s.Direction + random.Range(-s.Spread / 2, s.Spread / 2);
        const float speed = s.Speed + random.Range(0.0f, s.SpeedSpread);
        p.Velocity = Heading(angle) * speed;
        p.Lifetime = s.Lifetime + random.Range(0.0f, s.LifetimeSpread);
        p.Spin = random.Range(-s.SpinSpread, s.SpinSpread);
        p.Rotation = s.SpinSpread > 0 ? random.Range(0.0f, 360.0f) : 0;
        // Taken in turn, not drawn at random: shapes and colours must not use up the game's random
        // numbers, or a burst of confetti would change what follows it.
        p.Serial = born_++;
        particles_.push_back(p);
    }
}

void ParticleSimulation::Step(float dt, const ParticleSettings& s)
{
    for (Particle& p : particles_) {
        p.Age += dt;
        p.Velocity += s.Gravity * dt;
        p.Position += p.Velocity * dt;
        p.Rotation += p.Spin * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.Age >= p.Lifetime; });
}

float ParticleSize(const Particle& p, const ParticleSettings& s)
{
    const float t = std::clamp(p.Progress(), 0.0f, 1.0f);
    float size = s.StartSize + (s.EndSize - s.StartSize) * t;
    if (s.GrowFor > 0 && t < s.GrowFor) {
        // Eased out: a pop rather than a swelling.
        const float g = t / s.GrowFor;
        size *= 1 - (1 - g) * (1 - g);
    }
    return size;
}

Color ParticleColor(const Particle& p, const ParticleSettings& s)
{
    const float t = std::clamp(p.Progress(), 0.0f, 1.0f);
    Color color = Color::Lerp(s.StartColor, s.EndColor, t);
    if (!s.Palette.empty()) {
        color = color * s.Palette[static_cast<std::size_t>(p.Serial) % s.Palette.size()];
    }
    return color;
}

} // namespace brimvale::engine
