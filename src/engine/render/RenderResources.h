#pragma once

#include <cstddef>
#include <filesystem>

namespace brimvale::engine {

// Where the renderer finds what it draws, and how much of it may stay rasterised. The font
// files are the app's to choose (they differ between desktops and phones).
struct RenderResources {
    // Art asset names ("ui/button_green.svg") are resolved against this folder.
    std::filesystem::path AssetRoot;
    std::filesystem::path RegularFont;
    std::filesystem::path BoldFont;
    // Rasterised art beyond this is released, least recently drawn first, at the end of a frame.
    std::size_t ArtBudgetBytes = 96u * 1024u * 1024u;
    // Rendered texts kept for reuse.
    std::size_t TextCapacity = 512;
};

} // namespace brimvale::engine
