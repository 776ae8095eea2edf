#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/core/Vec2.h"
#include "engine/render/Texture.h"

struct SDL_Renderer;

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

    TextureCache(SDL_Renderer* renderer, std::filesystem::path assetRoot, std::size_t budgetBytes);
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    // The art's own size (an SVG's width and height in its units); empty when the asset cannot be
    // read, which is logged once per asset with the reason.
    std::optional<Vec2> NaturalSize(const std::string& asset);

    // The art rasterised to cover `pixelSize` while keeping its proportions; null when the asset
    // cannot be read.
    const Texture* Get(const std::string& asset, Vec2 pixelSize);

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

    SDL_Renderer* renderer_;
    std::filesystem::path root_;
    std::size_t budget_;
    std::unordered_map<std::string, Source> sources_;
    std::unordered_map<std::string, Entry> textures_;
    std::uint64_t frame_ = 1;
    Stats stats_;
};

} // namespace brimvale::engine
