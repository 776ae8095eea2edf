#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "engine/render/Texture.h"

struct SDL_Renderer;
typedef struct _TTF_Font TTF_Font;

namespace brimvale::engine {

// How one text is rasterised: everything that changes its pixels except colour. Glyphs are
// rendered white and tinted when drawn, so a colour tween never renders text again.
struct TextKey {
    int PixelSize = 16;
    bool Bold = false;
    int OutlinePx = 0;
    // Lines break at this width in pixels; 0 breaks only at newlines.
    int WrapPx = 0;
    // 0 left, 1 centre, 2 right: how the lines of a wrapped text line up with each other.
    int LineAlign = 0;

    auto operator<=>(const TextKey&) const = default;
};

struct RenderedText {
    const Texture* Fill = nullptr;
    // The glyphs grown by OutlinePx on every side; drawn under Fill, offset by -OutlinePx.
    const Texture* Outline = nullptr;
    int OutlinePx = 0;
};

// Fonts by size and style, and texts rendered to textures, kept for reuse. Textures stay
// valid until EndFrame, which releases the least recently drawn beyond the capacity.
class TextCache {
public:
    // `swapRedBlue`: textures are uploaded with red and blue swapped (Texture).
    TextCache(SDL_Renderer* renderer, std::filesystem::path regularFont, std::filesystem::path boldFont,
              std::size_t capacity, bool swapRedBlue = false);
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;
    ~TextCache();

    // Empty when the text is empty or the font cannot be opened (logged once per font file).
    RenderedText Get(std::string_view text, const TextKey& key);

    void EndFrame();

    std::size_t Entries() const { return texts_.size(); }
    std::size_t Renders() const { return renders_; }

private:
    struct Entry {
        Texture Fill;
        Texture Outline;
        int OutlinePx = 0;
        std::uint64_t LastUse = 0;
    };
    using FontKey = std::tuple<bool, int, int>; // bold, size, outline

    TTF_Font* Font(bool bold, int size, int outline);
    Texture Render(TTF_Font* font, std::string_view text, const TextKey& key);

    SDL_Renderer* renderer_;
    std::filesystem::path regular_;
    std::filesystem::path bold_;
    std::size_t capacity_;
    bool swapRedBlue_;
    bool ttfReady_ = false;
    std::map<FontKey, TTF_Font*> fonts_;
    std::set<std::string> warned_;
    std::unordered_map<std::string, Entry> texts_;
    std::uint64_t frame_ = 1;
    std::size_t renders_ = 0;
};

} // namespace brimvale::engine
