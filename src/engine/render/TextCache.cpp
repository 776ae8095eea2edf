/*
 * Renders text to textures and keeps them for reuse, under a key made of the text and its style.
 * Get looks up that key and on a miss opens the fonts, renders the fill and, if asked for, a
 * separate outline. Each use stamps the entry with the current frame number, and EndFrame uses the
 * stamps to drop old entries once there are too many.
 */
#include "engine/render/TextCache.h"

#include <algorithm>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <spdlog/spdlog.h>

namespace brimvale::engine {

namespace {

// Fonts are cheap to keep but not free; beyond this many sizes the oldest are closed.
constexpr std::size_t MaxFonts = 48;

// Every setting that changes the pixels is in the key. "Hi" at size 24, bold, outline 2, no wrap
// and alignment 1 gives "Hi", the separator, then "24b2/0/1".
std::string CacheKey(std::string_view text, const TextKey& key)
{
    std::string out;
    out.reserve(text.size() + 24);
    out.append(text);
    out.push_back('\x1f');
    out.append(std::to_string(key.PixelSize)).push_back(key.Bold ? 'b' : 'r');
    out.append(std::to_string(key.OutlinePx)).push_back('/');
    out.append(std::to_string(key.WrapPx)).push_back('/');
    out.append(std::to_string(key.LineAlign));
    return out;
}

} // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::filesystem::path regularFont, std::filesystem::path boldFont,
                     std::size_t capacity, bool swapRedBlue)
    : renderer_(renderer), regular_(std::move(regularFont)), bold_(std::move(boldFont)), capacity_(capacity),
      swapRedBlue_(swapRedBlue)
{
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) {
        spdlog::warn("text cannot be drawn: the font library did not start: {}", TTF_GetError());
    }
}

TextCache::~TextCache()
{
    texts_.clear();
    for (auto& [key, font] : fonts_) {
        TTF_CloseFont(font);
    }
    // TTF_Quit pairs with a TTF_Init that succeeded, and comes after the fonts are closed.
    if (ttfReady_) {
        TTF_Quit();
    }
}

// The outline width is part of the font key because it is set on the opened font itself. A
// returned font may be closed by the next call that opens another.
TTF_Font* TextCache::Font(bool bold, int size, int outline)
{
    const FontKey key{bold, size, outline};
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        return it->second;
    }
    if (!ttfReady_) {
        return nullptr;
    }
    const std::filesystem::path& file = bold ? bold_ : regular_;
    TTF_Font* font = TTF_OpenFont(file.string().c_str(), size);
    if (font == nullptr) {
        // Each font file is reported once, however often its text is asked for.
        if (warned_.insert(file.string()).second) {
            spdlog::warn("text cannot be drawn: the font {} does not open: {}", file.string(), TTF_GetError());
        }
        return nullptr;
    }
    TTF_SetFontOutline(font, outline);
    if (fonts_.size() >= MaxFonts) {
        // Fonts are only used inside Get, so any of them may go; the first in key order is as
        // good as any and keeps this deterministic.
        TTF_CloseFont(fonts_.begin()->second);
        fonts_.erase(fonts_.begin());
    }
    fonts_.emplace(key, font);
    return font;
}

Texture TextCache::Render(TTF_Font* font, std::string_view text, const TextKey& key)
{
    static constexpr int aligns[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
    TTF_SetFontWrappedAlign(font, aligns[std::clamp(key.LineAlign, 0, 2)]);
    // SDL_ttf needs a terminated string, which a string_view does not promise. The text is
    // rendered white so that the tint can colour it when drawn.
    const std::string owned(text);
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, owned.c_str(), SDL_Color{255, 255, 255, 255},
                                                          static_cast<Uint32>(std::max(0, key.WrapPx)));
    if (surface == nullptr) {
        spdlog::warn("text \"{}\" could not be rendered: {}", owned, TTF_GetError());
        return {};
    }
    Texture texture(renderer_, surface, swapRedBlue_);
    SDL_FreeSurface(surface);
    ++renders_;
    return texture;
}

RenderedText TextCache::Get(std::string_view text, const TextKey& key)
{
    if (text.empty() || key.PixelSize <= 0) {
        return {};
    }
    const std::string cacheKey = CacheKey(text, key);
    auto it = texts_.find(cacheKey);
    if (it == texts_.end()) {
        TTF_Font* fill = Font(key.Bold, key.PixelSize, 0);
        if (fill == nullptr) {
            return {};
        }
        Entry entry;
        // The fill is rendered before the outline font is opened, since opening that one may close
        // this one.
        entry.Fill = Render(fill, text, key);
        if (key.OutlinePx > 0) {
            if (TTF_Font* outline = Font(key.Bold, key.PixelSize, key.OutlinePx)) {
                TextKey grown = key;
                // An outline adds its width on both sides, so the wrap limit grows with it to keep
                // the line breaks in step: 200 with an outline of 3 becomes 206. Zero stays zero,
                // for no width limit.
                grown.WrapPx = key.WrapPx > 0 ? key.WrapPx + 2 * key.OutlinePx : 0;
                entry.Outline = Render(outline, text, grown);
                entry.OutlinePx = key.OutlinePx;
            }
        }
        // A text that failed to render is stored too, so it is not tried and reported again on
        // each call.
        it = texts_.emplace(cacheKey, std::move(entry)).first;
    }
    Entry& entry = it->second;
    entry.LastUse = frame_;
    // The pointers lead into the cached entry, so they must not be kept beyond EndFrame.
    return {entry.Fill.IsValid() ? &entry.Fill : nullptr, entry.Outline.IsValid() ? &entry.Outline : nullptr,
            entry.OutlinePx};
}

void TextCache::EndFrame()
{
    if (texts_.size() > capacity_) {
        std::vector<std::pair<std::uint64_t, const std::string*>> byAge;
        for (const auto& [key, entry] : texts_) {
            // Texts used in this frame stay even above capacity. With room for 512 and 520 held,
            // 20 older ones lose the oldest 8; if just 5 are older, 515 remain.
            if (entry.LastUse < frame_) {
                byAge.emplace_back(entry.LastUse, &key);
            }
        }
        std::sort(byAge.begin(), byAge.end());
        // Keys are copied because byAge points into the entries about to be erased.
        std::vector<std::string> doomed;
        for (std::size_t i = 0; i < byAge.size() && texts_.size() - doomed.size() > capacity_; ++i) {
            doomed.push_back(*byAge[i].second);
        }
        for (const auto& key : doomed) {
            texts_.erase(key);
        }
    }
    ++frame_;
}

} // namespace brimvale::engine
