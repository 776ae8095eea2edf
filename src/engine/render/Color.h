#pragma once

#include <algorithm>
#include <cstdint>

namespace brimvale::engine {

// A colour with straight (not premultiplied) alpha, each channel 0..1, so that tints multiply
// and fades are plain float tweens.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1) : R(r), G(g), B(b), A(a) {}

    // From 0xRRGGBB and an alpha, the way artists write colours.
    static constexpr Color Hex(std::uint32_t rgb, float a = 1)
    {
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                static_cast<float>(rgb & 0xFF) / 255.0f, a};
    }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    // Tinting: channel by channel.
    constexpr Color operator*(const Color& o) const { return {R * o.R, G * o.G, B * o.B, A * o.A}; }
    constexpr Color WithAlpha(float a) const { return {R, G, B, a}; }
    constexpr Color Faded(float alpha) const { return {R, G, B, A * alpha}; }
    constexpr bool operator==(const Color&) const = default;

    static constexpr Color Lerp(const Color& a, const Color& b, float t)
    {
        return {a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t, a.A + (b.A - a.A) * t};
    }

    static constexpr std::uint8_t ToByte(float channel)
    {
        return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
};

} // namespace brimvale::engine
