#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/render/DrawCommand.h"

namespace brimvale::engine {

// Keeps the software renderer from drawing again what it drew the frame before. Most of a frame
// is the same as the last one: a screen's backgrounds, panels and texts stand still while a
// button pulses or the hero walks. The frame's commands are compared with the last frame's as
// they come; the image as it stood where the last frame first differed is kept, and as long as
// a frame begins the same way, that image is copied back instead of drawing its beginning again.
// Only the commands from there on are drawn. The result is the same image, pixel for pixel.
// Copying back takes only the places drawn on since the kept image, as far as their bounds tell.
class FrameReuse {
public:
    using Executor = std::function<void(const DrawCommand&, std::span<const SDL_Vertex>, std::span<const int>)>;

    FrameReuse(SDL_Renderer* renderer, SDL_Surface* surface, Executor execute);

    // The command is drawn now, or later, or not at all when a kept image stands for it.
    void Submit(const DrawCommand& command, std::span<const SDL_Vertex> vertices = {}, std::span<const int> indices = {});
    // Brings the image up to date with every command so far, before it is read.
    void Materialise();
    // The end of a frame: the next frame is compared with this one.
    void EndFrame();

private:
    struct Frame {
        std::vector<DrawCommand> Commands;
        std::vector<SDL_Vertex> Vertices;
        std::vector<int> Indices;
        void Clear();
    };

    bool Same(std::size_t index) const;
    void Run(std::size_t index);
    void CatchUp(std::size_t until);
    void Keep(std::size_t at);
    void Restore();
    void MarkDrawn(const DrawCommand& command, std::span<const SDL_Vertex> vertices);

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;
    Executor execute_;
    Frame current_;
    Frame previous_;
    std::vector<std::uint8_t> kept_;
    std::vector<SDL_Rect> drawnSinceKept_; // where the image may differ from the kept one
    static constexpr std::size_t None = static_cast<std::size_t>(-1);
    std::size_t keptAt_ = None;    // the image after this many commands of the last frames
    std::size_t drawn_ = 0;        // commands of this frame on the image
    bool skipping_ = false;        // all the same so far, and not drawn yet
    bool diverged_ = false;        // this frame has differed from the last one
};

} // namespace brimvale::engine
