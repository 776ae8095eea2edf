#pragma once

#include "engine/core/Vec2.h"

namespace brimvale::game::level_art {

// The level's art under assets/art, placed as docs/art.md says. Tile objects stand at the right
// end of their walking surface, so the pivots below put each image's top left where the art
// sheet wants it relative to that point.
inline constexpr const char* FloorTile = "level/floor_tile.svg";
inline constexpr engine::Vec2 FloorTileSize{1.0f, 0.5f};
// Top left at (tile start x, surface y + 0.02), the tile start being 1 unit to the left.
inline constexpr engine::Vec2 FloorTilePivot{1.0f, (0.5f - 0.02f) / 0.5f};

inline constexpr const char* StairTile = "level/stair_tile.svg";
inline constexpr engine::Vec2 StairTileSize{1.0f, 0.925f};
// Top left at (tile start x, tile start y + 0.4), the tile start being (-1, -0.5) from here.
inline constexpr engine::Vec2 StairTilePivot{1.0f, (0.925f + 0.1f) / 0.925f};

inline constexpr const char* TowerWall = "level/tower_wall.svg";
inline constexpr float TowerWallTile = 2.0f;
inline constexpr const char* TowerBody = "level/tower_body.svg";
inline constexpr const char* TowerRoof = "level/tower_roof.svg";
// A tower item: a 2 x 2 body under a roof 2.5 wide (its art 700 x 460, standing on the body 16
// units above the art's bottom edge), from the item's foot.
inline constexpr engine::Vec2 TowerBodySize{2.0f, 2.0f};
inline constexpr float TowerRoofWidth = 2.5f;
inline constexpr float TowerHalfWidth = TowerRoofWidth / 2;
inline constexpr float TowerHeight = TowerBodySize.y + TowerRoofWidth * (460.0f - 16.0f) / 700.0f;
// The roof over the whole level: as wide as the wall and a little more, its eave band (the art's
// bottom 56 of 400) over the wall's top edge. Its height grows into the room the screen has to
// spare above a short level, from LevelRoofLow up to LevelRoofSteep of its width.
inline constexpr const char* LevelRoof = "level/level_roof.svg";
inline constexpr float LevelRoofOverhang = 0.3f;
inline constexpr float LevelRoofLow = 1.2f;
inline constexpr float LevelRoofSteep = 0.45f;
inline constexpr float LevelRoofEave = 56.0f / 400.0f;
inline constexpr const char* PrincessCage = "level/princess_cage.svg";
inline constexpr const char* Chest = "level/goal_chest.svg";
inline constexpr const char* EnemyStandIn = "level/goal_enemy.svg";

// Draw order, back to front.
inline constexpr int BackdropOrder = -100;
inline constexpr int DecorationOrder = -50; // on the wall, behind the floors
inline constexpr int FloorOrder = 0;
inline constexpr int ThingOrder = 100;
inline constexpr int CharacterOrder = 200;
inline constexpr int EffectOrder = 250;
inline constexpr int LabelOrder = 300;

} // namespace brimvale::game::level_art
