/*
 * Turns art files into textures, cached by asset name and raster width. A request loads the
 * asset's source once, derives a width from the size asked and looks the texture up. A miss is
 * rasterised and uploaded at once or, while gathering, only noted for EndGathering, which
 * rasterises on several threads and uploads on the calling one. Sources, failed ones included,
 * stay for the cache's lifetime; textures carry the frame of their last use, from which EndFrame
 * picks what to release.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <fstream>
#include <iterator>
#include <system_error>
#include <thread>
#include <vector>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <spdlog/spdlog.h>

#include "engine/render/SvgSize.h"

namespace brimvale::engine {

namespace {

// Largest width RoundUpToStep returns; raster images bypass it and keep their own width.
constexpr int MaxRaster = 4096;

bool IsSvg(const std::string& asset)
{
    const auto ext = std::filesystem::path(asset).extension().string();
    return ext == ".svg" || ext == ".SVG";
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Touches no cache member, so EndGathering can run it on several threads. For an SVG, width 0
// means its own size, and the zero height makes SDL_image keep the proportions. Other images
// ignore the width.
SurfacePtr Rasterise(const std::string& bytes, bool svg, int width)
{
    // The stream reads the bytes in place without copying, so they must stay put until it is
    // closed below.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (rw == nullptr) {
        return nullptr;
    }
    SDL_Surface* surface = svg ? IMG_LoadSizedSVG_RW(rw, width, 0) : IMG_Load_RW(rw, 0);
    // Both loaders were told not to free the stream (the 0 argument), so it is closed here whether
    // or not they succeeded.
    SDL_RWclose(rw);
    return SurfacePtr(surface);
}

} // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::filesystem::path assetRoot, std::size_t budgetBytes,
                           bool swapRedBlue)
    : renderer_(renderer), root_(std::move(assetRoot)), budget_(budgetBytes), swapRedBlue_(swapRedBlue)
{
}

TextureCache::~TextureCache() = default;

int TextureCache::RoundUpToStep(int pixels)
{
    // Below 16 the shift further down would be negative. Zero and negative widths become 1, which
    // keeps them apart from the 0 RasterWidth returns for art that cannot be drawn.
    if (pixels <= 16) {
        return std::max(pixels, 1);
    }
    // Sixteen steps per doubling: 100 -> steps of 4, 1000 -> steps of 32.
    const int step = 1 << (std::bit_width(static_cast<unsigned>(pixels)) - 1 - 4);
    // 101 has step 4 and becomes 104; 1000 has step 32 and becomes 1024.
    return std::min(MaxRaster, (pixels + step - 1) / step * step);
}

const TextureCache::Source& TextureCache::LoadSource(const std::string& asset)
{
    // The record goes in before the file is read, with Ok false, so a failed asset is neither read
    // nor logged again. References to it stay valid while other assets are added, as unordered_map
    // does not move its elements.
    auto [it, inserted] = sources_.try_emplace(asset);
    Source& source = it->second;
    if (!inserted) {
        return source;
    }
    const std::filesystem::path path = root_ / asset;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        spdlog::warn("art \"{}\" cannot be drawn: no readable file at {}", asset, path.string());
        return source;
    }
    source.Bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    source.Svg = IsSvg(asset);
    if (source.Svg) {
        // Rasterising the art at its own size only to learn that size would cost as much as the
        // drawing itself; the root element says it.
        if (const auto declared = SvgDeclaredSize(source.Bytes)) {
            // Ok is provisional here, since only the root was read; Keep withdraws it if the first
            // raster fails.
            source.Ok = true;
            source.Natural = *declared;
            return source;
        }
    }
    // The natural size comes from one load at the art's own size; raster art keeps that load.
    SurfacePtr natural = Rasterise(source.Bytes, source.Svg, 0);
    if (!natural) {
        spdlog::warn("art \"{}\" cannot be drawn: {}", asset, IMG_GetError());
        source.Bytes.clear();
        return source;
    }
    source.Ok = true;
    source.Rasterised = true;
    source.Natural = {static_cast<float>(natural->w), static_cast<float>(natural->h)};
    if (!source.Svg) {
        // Stored under the same key Get builds, since RasterWidth answers the natural width for
        // raster art. The bytes are kept too, so the texture can be made again after EndFrame
        // releases it.
        Entry entry{Texture(renderer_, natural.get(), swapRedBlue_), frame_};
        stats_.Bytes += entry.Image.Bytes();
        textures_.emplace(asset + "#" + std::to_string(natural->w), std::move(entry));
    }
    return source;
}

std::optional<Vec2> TextureCache::NaturalSize(const std::string& asset)
{
    const Source& source = LoadSource(asset);
    if (!source.Ok) {
        return std::nullopt;
    }
    return source.Natural;
}

int TextureCache::RasterWidth(const Source& source, Vec2 pixelSize) const
{
    if (!source.Ok || source.Natural.x <= 0 || source.Natural.y <= 0) {
        return 0;
    }
    int width = static_cast<int>(source.Natural.x);
    if (source.Svg) {
        // The larger ratio wins so that both sides are covered: art of 100x50 asked at 150x100
        // gives max(1.5, 2) = 2, so a width of 200. Negative sizes count by magnitude.
        const float cover = std::max(std::fabs(pixelSize.x) / source.Natural.x, std::fabs(pixelSize.y) / source.Natural.y);
        // Taking off 0.01 before rounding up absorbs float error: 200.001 stays 200 instead of
        // becoming 201 and then stepping to 208.
        width = RoundUpToStep(static_cast<int>(std::ceil(source.Natural.x * cover - 0.01f)));
    }
    return width;
}

const Texture* TextureCache::Get(const std::string& asset, Vec2 pixelSize)
{
    const Source& source = LoadSource(asset);
    const int width = RasterWidth(source, pixelSize);
    if (width == 0) {
        return nullptr;
    }
    const std::string key = asset + "#" + std::to_string(width);
    if (auto it = textures_.find(key); it != textures_.end()) {
        // A gathering pass leaves the hit count and the age alone; the Get that draws the frame
        // updates them.
        if (!gathering_) {
            ++stats_.Hits;
            it->second.LastUse = frame_;
        }
        return &it->second.Image;
    }
    if (gathering_) {
        // The same art at the same width is noted once, so no two threads make the same raster.
        if (std::find(wanted_.begin(), wanted_.end(), std::pair{asset, width}) == wanted_.end()) {
            wanted_.emplace_back(asset, width);
        }
        return nullptr;
    }
    ++stats_.Misses;
    SurfacePtr surface = Rasterise(source.Bytes, source.Svg, width);
    return Keep(asset, key, width, surface.get());
}

const Texture* TextureCache::Keep(const std::string& asset, const std::string& key, int width, SDL_Surface* surface)
{
    if (!sources_[asset].Ok) {
        return nullptr; // found unreadable by a raster gathered with this one, and said so
    }
    if (surface == nullptr && !sources_[asset].Rasterised) {
        // The first reading of the art failed: it cannot be drawn at all, said once.
        spdlog::warn("art \"{}\" cannot be drawn: {}", asset, IMG_GetError());
        Source& unreadable = sources_[asset];
        unreadable.Ok = false;
        unreadable.Bytes.clear();
        return nullptr;
    }
    // From here on a failed raster is blamed on its size alone: Ok stays true, and a later Get
    // tries again.
    sources_[asset].Rasterised = true;
    if (surface == nullptr) {
        spdlog::warn("art \"{}\" could not be rasterised at {} px: {}", asset, width, IMG_GetError());
        return nullptr;
    }
    Entry entry{Texture(renderer_, surface, swapRedBlue_), frame_};
    if (!entry.Image.IsValid()) {
        spdlog::warn("art \"{}\" could not be uploaded: {}", asset, SDL_GetError());
        return nullptr;
    }
    stats_.Bytes += entry.Image.Bytes();
    auto [it, inserted] = textures_.emplace(key, std::move(entry));
    stats_.Entries = textures_.size();
    return &it->second.Image;
}

void TextureCache::BeginGathering()
{
    gathering_ = true;
    wanted_.clear();
}

void TextureCache::EndGathering()
{
    gathering_ = false;
    std::vector<std::pair<std::string, int>> wanted;
    // Taking the list leaves wanted_ empty, and the local copy does not change while the threads
    // read it.
    wanted.swap(wanted_);
    if (wanted.empty()) {
        return;
    }
    // Rasterising reads only the asset's bytes (kept still meanwhile) and makes a new surface, so
    // the rasters run side by side; uploading is the renderer's and stays on this thread.
    std::vector<SurfacePtr> rasters(wanted.size());
    std::vector<std::string> errors(wanted.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        // The shared counter hands each index to exactly one thread, so each slot of rasters and
        // errors has a single writer and needs no lock.
        for (std::size_t i = next++; i < wanted.size(); i = next++) {
            const Source& source = sources_.at(wanted[i].first);
            rasters[i] = Rasterise(source.Bytes, source.Svg, wanted[i].second);
            if (!rasters[i]) {
                // SDL keeps its error text per thread, so it is copied here and set again on the
                // calling thread before Keep logs it.
                errors[i] = IMG_GetError();
            }
        }
    };
    // The calling thread works too, hence one less on both sides: 3 rasters on 8 cores take 2
    // helpers. hardware_concurrency may answer 0, which counts as 1.
    const std::size_t helpers = std::min<std::size_t>(wanted.size() - 1, std::max(1u, std::thread::hardware_concurrency()) - 1);
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    for (std::size_t t = 0; t < helpers; ++t) {
        try {
            threads.emplace_back(work);
        } catch (const std::system_error&) {
            break; // no thread to spare: fewer hands do the same work
        }
    }
    work();
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const auto& [asset, width] = wanted[i];
        ++stats_.Misses;
        if (!rasters[i]) {
            SDL_SetError("%s", errors[i].c_str());
        }
        Keep(asset, asset + "#" + std::to_string(width), width, rasters[i].get());
    }
}

void TextureCache::EndFrame()
{
    if (stats_.Bytes > budget_) {
        std::vector<std::pair<std::uint64_t, std::string>> byAge;
        for (const auto& [key, entry] : textures_) {
            // Textures used in this frame are not candidates, so the total can stay above the
            // budget after a heavy frame.
            if (entry.LastUse < frame_) {
                byAge.emplace_back(entry.LastUse, key);
            }
        }
        // Pairs sort by last use first, so the oldest go first and the loop stops as soon as the
        // total fits.
        std::sort(byAge.begin(), byAge.end());
        for (const auto& [use, key] : byAge) {
            if (stats_.Bytes <= budget_) {
                break;
            }
            auto it = textures_.find(key);
            stats_.Bytes -= it->second.Image.Bytes();
            textures_.erase(it);
        }
    }
    stats_.Entries = textures_.size();
    ++frame_;
}

} // namespace brimvale::engine
