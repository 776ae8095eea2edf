/*
 * Avoids redrawing the part of a frame that matches the start of the last one. Submit records each
 * command and compares it with the previous frame's at the same index; while they match and a kept
 * image lies ahead, nothing is drawn, and on reaching that point Restore puts the image back. At
 * the first difference the image so far is kept for next time and the rest is drawn. EndFrame
 * makes the current frame the previous one. drawn_ counts the commands already in the image, and
 * kept_ holds the image after the first keptAt_ commands.
 */
#include "engine/render/FrameReuse.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace brimvale::engine {

namespace {

bool SameRect(const SDL_Rect& a, const SDL_Rect& b)
{
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// The pixels a command can touch: its rectangle or its vertices' bounds, with a pixel to spare
// for rounding, inside its clip.
SDL_Rect Bounds(const DrawCommand& c, std::span<const SDL_Vertex> vertices, const SDL_Surface& surface)
{
    // A clear, or geometry without vertices, keeps these bounds: the whole surface.
    float x0 = 0;
    float y0 = 0;
    float x1 = static_cast<float>(surface.w);
    float y1 = static_cast<float>(surface.h);
    if (c.What == DrawCommand::Kind::Copy || c.What == DrawCommand::Kind::Fill) {
        x0 = std::min(c.Target.x, c.Target.x + c.Target.w);
        x1 = std::max(c.Target.x, c.Target.x + c.Target.w);
        y0 = std::min(c.Target.y, c.Target.y + c.Target.h);
        y1 = std::max(c.Target.y, c.Target.y + c.Target.h);
    } else if (c.What == DrawCommand::Kind::Geometry && !vertices.empty()) {
        x0 = x1 = vertices.front().position.x;
        y0 = y1 = vertices.front().position.y;
        for (const SDL_Vertex& v : vertices) {
            x0 = std::min(x0, v.position.x);
            x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y);
            y1 = std::max(y1, v.position.y);
        }
    }
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) {
        return SDL_Rect{0, 0, surface.w, surface.h}; // no telling where: anywhere
    }
    const auto clamp = [](float v, int high) { return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(high))); };
    // Edges at 10.4 and 20.2 give 9 to 22, a width of 13. Clamping to the surface lets Restore
    // copy rows with no check of its own.
    SDL_Rect r{clamp(std::floor(x0) - 1, surface.w), clamp(std::floor(y0) - 1, surface.h), 0, 0};
    r.w = clamp(std::ceil(x1) + 1, surface.w) - r.x;
    r.h = clamp(std::ceil(y1) + 1, surface.h) - r.y;
    if (c.Clipped && c.What != DrawCommand::Kind::Clear) {
        SDL_Rect inside{};
        return SDL_IntersectRect(&r, &c.Clip, &inside) == SDL_TRUE ? inside : SDL_Rect{};
    }
    return r;
}

bool SameBits(const void* a, const void* b, std::size_t bytes)
{
    // The zero test comes first because empty pools may hand over null, which memcmp must not get.
    // Comparing bits can call equal floats different (0 and -0), which costs only a redraw.
    return bytes == 0 || std::memcmp(a, b, bytes) == 0;
}

} // namespace

void FrameReuse::Frame::Clear()
{
    Commands.clear();
    Vertices.clear();
    Indices.clear();
}

FrameReuse::FrameReuse(SDL_Renderer* renderer, SDL_Surface* surface, Executor execute)
    : renderer_(renderer), surface_(surface), execute_(std::move(execute))
{
}

bool FrameReuse::Same(std::size_t index) const
{
    if (index >= previous_.Commands.size()) {
        return false;
    }
    const DrawCommand& a = current_.Commands[index];
    const DrawCommand& b = previous_.Commands[index];
    const bool same = a.What == b.What && a.TextureSerial == b.TextureSerial && a.Colour.r == b.Colour.r &&
                      a.Colour.g == b.Colour.g && a.Colour.b == b.Colour.b && a.Colour.a == b.Colour.a &&
                      SameRect(a.Source, b.Source) && SameBits(&a.Target, &b.Target, sizeof a.Target) &&
                      a.Flip == b.Flip && a.Clipped == b.Clipped && (!a.Clipped || SameRect(a.Clip, b.Clip)) &&
                      a.VertexCount == b.VertexCount && a.IndexCount == b.IndexCount;
    // The counts must match before the pools are read, or the read could run past the end of the
    // previous frame's. The offsets themselves are not compared, only the data they lead to.
    return same &&
           SameBits(current_.Vertices.data() + a.FirstVertex, previous_.Vertices.data() + b.FirstVertex,
                    a.VertexCount * sizeof(SDL_Vertex)) &&
           SameBits(current_.Indices.data() + a.FirstIndex, previous_.Indices.data() + b.FirstIndex,
                    a.IndexCount * sizeof(int));
}

void FrameReuse::Run(std::size_t index)
{
    const DrawCommand& c = current_.Commands[index];
    // The spans point into current_, so execute_ must not call Submit, which may move the pools.
    const std::span<const SDL_Vertex> vertices(current_.Vertices.data() + c.FirstVertex, c.VertexCount);
    MarkDrawn(c, vertices);
    execute_(c, vertices, std::span<const int>(current_.Indices.data() + c.FirstIndex, c.IndexCount));
}

void FrameReuse::MarkDrawn(const DrawCommand& c, std::span<const SDL_Vertex> vertices)
{
    if (keptAt_ == None) {
        return;
    }
    const SDL_Rect r = Bounds(c, vertices, *surface_);
    if (r.w > 0 && r.h > 0) {
        drawnSinceKept_.push_back(r);
    }
}

void FrameReuse::CatchUp(std::size_t until)
{
    for (; drawn_ < until; ++drawn_) {
        Run(drawn_);
    }
}

void FrameReuse::Keep(std::size_t at)
{
    // The image after `at` commands; worth keeping only if it differs from the one kept. After
    // nothing, nothing is worth keeping, and the image kept before stands for nothing now.
    if (at == keptAt_) {
        return;
    }
    if (at == 0) {
        keptAt_ = None;
        drawnSinceKept_.clear();
        return;
    }
    // Queued drawing has to reach the surface before its pixels are copied.
    SDL_RenderFlush(renderer_);
    const auto* pixels = static_cast<const std::uint8_t*>(surface_->pixels);
    kept_.assign(pixels, pixels + static_cast<std::size_t>(surface_->pitch) * static_cast<std::size_t>(surface_->h));
    keptAt_ = at;
    drawnSinceKept_.clear();
}

void FrameReuse::Restore()
{
    SDL_RenderFlush(renderer_);
    auto* pixels = static_cast<std::uint8_t*>(surface_->pixels);
    const auto pitch = static_cast<std::size_t>(surface_->pitch);
    // Only areas drawn since the image was kept can differ from it. The offsets assume four bytes
    // per pixel.
    for (const SDL_Rect& r : drawnSinceKept_) {
        const auto from = static_cast<std::size_t>(r.x) * 4;
        const auto bytes = static_cast<std::size_t>(r.w) * 4;
        for (int y = r.y; y < r.y + r.h; ++y) {
            const std::size_t row = static_cast<std::size_t>(y) * pitch + from;
            std::memcpy(pixels + row, kept_.data() + row, bytes);
        }
    }
    drawnSinceKept_.clear();
}

void FrameReuse::Submit(const DrawCommand& command, std::span<const SDL_Vertex> vertices, std::span<const int> indices)
{
    DrawCommand c = command;
    // The data is copied into the frame's pools, so a command passed over now can still run later;
    // the caller's offsets are replaced.
    c.FirstVertex = static_cast<std::uint32_t>(current_.Vertices.size());
    c.VertexCount = static_cast<std::uint32_t>(vertices.size());
    c.FirstIndex = static_cast<std::uint32_t>(current_.Indices.size());
    c.IndexCount = static_cast<std::uint32_t>(indices.size());
    current_.Vertices.insert(current_.Vertices.end(), vertices.begin(), vertices.end());
    current_.Indices.insert(current_.Indices.end(), indices.begin(), indices.end());
    current_.Commands.push_back(c);
    const std::size_t index = current_.Commands.size() - 1;

    // Only the first difference counts: after it the image underneath has changed, so even
    // matching commands must be drawn.
    if (!diverged_ && !Same(index)) {
        diverged_ = true;
        // Everything before this command is as it was last frame: keep the image at this point.
        CatchUp(index);
        skipping_ = false;
        Keep(index);
    }
    if (skipping_) {
        // With keptAt_ at 6, indices 0 to 4 return undrawn, index 5 restores the image and sets
        // drawn_ to 6, and index 6 is drawn as usual.
        if (index + 1 == keptAt_) {
            Restore();
            drawn_ = index + 1;
            skipping_ = false;
        }
        return;
    }
    CatchUp(index + 1);
}

// While skipping, drawn_ is still 0, so the frame runs from its first command. Commands submitted
// afterwards are drawn as they come.
void FrameReuse::Materialise()
{
    if (skipping_) {
        // Read before reaching the kept image: draw what was passed over.
        skipping_ = false;
        CatchUp(current_.Commands.size());
    }
}

void FrameReuse::EndFrame()
{
    // A frame that ended short of the kept point has drawn nothing yet, and Keep below copies the
    // surface.
    Materialise();
    if (!diverged_) {
        // The last frame again, or its beginning: next time this much is one copy.
        Keep(current_.Commands.size());
    }
    std::swap(previous_, current_);
    current_.Clear();
    drawn_ = 0;
    diverged_ = false;
    // For an unchanging scene of ten commands, the first frame keeps nothing, the second is drawn
    // and kept at 10, and from the third on Restore has no areas to copy.
    skipping_ = keptAt_ != None && keptAt_ > 0;
}

} // namespace brimvale::engine
