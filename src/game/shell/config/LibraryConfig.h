#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/shell/config/Vec3.h"

namespace brimvale::game {

// Which animation and skin the library previews play.
struct LibrarySkeletonData {
    std::string Idle;     // animation looped by the preview
    std::string SkinName; // skin the preview wears
};

// One enemy of the library. The preview placement has working defaults so that most
// entries author only what is their own.
struct LibraryData {
    std::string Image;        // still picture; when set the previews show it instead of the animation
    std::string SkeDataAsset; // the enemy's skeleton file
    std::string Name;
    std::int32_t LevelUnlock = 0; // 0-based level index from which the entry is open
    std::string Sprite;           // avatar in the list
    std::string Description;
    LibrarySkeletonData LibraryAnimation;
    bool IsFlipX = false;                    // library preview
    Vec3 Scale{1.5f, 1.5f, 1.5f};            // library preview
    Vec3 Offset{-175.0f, 200.0f, 0.0f};      // library animated preview
    Vec3 Rotation{0.0f, 0.0f, 0.0f};         // library animated preview, degrees
    bool IsFlipX2 = false;                   // info popup preview
    Vec3 Scale2{1.5f, 1.5f, 1.5f};           // info popup preview
    Vec3 Offset2{0.0f, 0.0f, 0.0f};          // info popup animated preview
};

struct LibraryConfig {
    std::vector<LibraryData> LibraryDatas;
};

} // namespace brimvale::game
