#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace brimvale::engine {

// Art drawn at the pixel size it appears at. SVG art is rasterised for the size asked (rounded up
// to a step of about 6%, so that a tweened scale reuses a few textures instead of making one per
// frame); other images load once at their own size. Asset names are relative to the asset root.
// Textures stay valid until EndFrame, which releases the least recently drawn beyond the budget.
class TextureCache {
public:
    struct Stats {
        std::size_t Hits = 0;
        std::size_t Misses = 0;
        std::size_t Entries = 0;
        std::size_t Bytes = 0;
    };

    // `swapRedBlue`: textures are uploaded with red and blue swapped (Texture).
    TextureCache(SDL_Renderer* renderer, std::filesystem::path assetRoot, std::size_t budgetBytes,
                 bool swapRedBlue = false);
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    // The art's own size (an SVG's width and height in its units); empty when the asset cannot be
    // read, which is logged once per asset with the reason.
    std::optional<Vec2> NaturalSize(const std::string& asset);

    // The art rasterised to cover `pixelSize` while keeping its proportions; null when the asset
    // cannot be read.
    const Texture* Get(const std::string& asset, Vec2 pixelSize);

    // Gathering: while on, Get rasterises nothing; an SVG not yet held at the size asked answers
    // null and is noted. EndGathering rasterises what was noted, on several threads at once,
    // so that the frame drawn next finds it all (its first frame costs the longest raster, not
    // the sum of them). The textures are what Get alone would have made, pixel for pixel.
    void BeginGathering();
    void EndGathering();

    // Called once per drawn frame.
    void EndFrame();

    const Stats& GetStats() const { return stats_; }
    const std::filesystem::path& AssetRoot() const { return root_; }

    // The raster width used for a wanted width: rounded up to a step that grows with the size.
    static int RoundUpToStep(int pixels);

private:
    struct Source {
        bool Ok = false;
        bool Svg = false;
        bool Rasterised = false; // once, at any size: an SVG sized by its root is read only then
        std::string Bytes;
        Vec2 Natural;
    };
    struct Entry {
        Texture Image;
        std::uint64_t LastUse = 0;
    };

    const Source& LoadSource(const std::string& asset);
    // The raster width for the asked size, or 0 when the art cannot be drawn.
    int RasterWidth(const Source& source, Vec2 pixelSize) const;
    // Uploads a raster made of the asset at `width` (null: it failed) under `key`.
    const Texture* Keep(const std::string& asset, const std::string& key, int width, SDL_Surface* surface);

    SDL_Renderer* renderer_;
    std::filesystem::path root_;
    std::size_t budget_;
    bool swapRedBlue_;
    std::unordered_map<std::string, Source> sources_;
    std::unordered_map<std::string, Entry> textures_;
    std::uint64_t frame_ = 1;
    Stats stats_;
    bool gathering_ = false;
    std::vector<std::pair<std::string, int>> wanted_; // asset and raster width, in the order asked
};

} // namespace brimvale::engine
