/*
 * Builds a whole level as a tree of objects under one root named after the level's file. The
 * backdrop and decorations come first, then the floor segments, since items, enemies and
 * princesses become children of the segment they stand on. The hero is placed under the root and
 * told which segment he starts on. When everything stands, the segments and their tiles get their
 * Created calls, and the Level component is added with the roof. Placements refer to segments by
 * index, so the built segments must keep the order of the definition.
 */
#include "game/level/builder/LevelBuilder.h"

#include <filesystem>

#include <spdlog/spdlog.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/level/builder/BuilderParts.h"
#include "game/level/builder/CharacterBuilder.h"
#include "game/level/builder/LevelArt.h"
#include "game/level/builder/MapObjectTag.h"
#include "game/level/builder/PhysicsLayers.h"
#include "game/level/floors/Element.h"
#include "game/level/floors/Elements.h"
#include "game/level/format/LevelGeometry.h"
#include "game/level/hero/Hero.h"
#include "game/level/loop/Level.h"
#include "game/level/motion/Motions.h"
#include "game/level/tutorial/HandTutorial.h"
#include "game/level/tutorial/TextTutorial.h"

namespace brimvale::game {

namespace {

using engine::Handle;
using engine::Object;
using engine::Vec2;

// The way from one tile to the next: a road goes straight to the right, a stair goes right and up
// by the rise of one tile.
Vec2 Step(ElementType type)
{
    return type == ElementType::Roads ? Vec2{level_geometry::TileWidth, 0}
                                      : Vec2{level_geometry::TileWidth, level_geometry::StairRisePerTile};
}

// The first tile of a segment; GenerateElement copies it along the chain.
Handle<Element> FirstTile(Object& segment, const SegmentDefinition& definition, Handle<Elements> elements)
{
    const bool road = definition.ElementType == ElementType::Roads;
    const Vec2 step = Step(definition.ElementType);
    Handle<Object> tile = segment.CreateChild(ObjectName(definition.Source) + " tile");
    tile->SetLayer(LevelLayers::Floor);
    // A tile's own point is the right end of its walking surface, so the first tile stands one
    // step from the segment's start and its art and collider reach back to the left.
    tile->GetTransform().SetLocalPosition(step);
    Handle<engine::SpriteRenderer> sprite = tile->AddComponent<engine::SpriteRenderer>(
        road ? level_art::FloorTile : level_art::StairTile, road ? level_art::FloorTileSize : level_art::StairTileSize);
    sprite->Pivot = road ? level_art::FloorTilePivot : level_art::StairTilePivot;
    sprite->Order = level_art::FloorOrder;
    const float depth = level_geometry::FloorThickness;
    if (road) {
        // The centre lies half a tile back and half the thickness down, which puts the top of the
        // box level with the walking surface.
        tile->AddComponent<engine::BoxCollider2D>(Vec2{step.x, depth}, Vec2{-step.x / 2, -depth / 2})->SetFriction(1);
    } else {
        // A slanted slab: the upper edge climbs from the tile's left end to its own point, and the
        // lower edge runs the same way one floor thickness beneath. A plain box could not follow
        // the slope.
        tile->AddComponent<engine::PolygonCollider2D>(
            std::vector<Vec2>{{-step.x, -step.y}, {0, 0}, {0, -depth}, {-step.x, -step.y - depth}})
            ->SetFriction(1);
    }
    return tile->AddComponent<Element>(sprite, elements, Handle<Object>());
}

// A finished segment with its tiles in chain order, kept so that Build can place things on the
// segment and later call Created on all of them.
struct BuiltSegment {
    Handle<Elements> Segment;
    std::vector<Handle<Element>> Tiles;
};

BuiltSegment BuildSegment(Object& root, const SegmentDefinition& definition)
{
    Handle<Object> object = root.CreateChild(ObjectName(definition.Source));
    object->SetLayer(LevelLayers::Floor);
    object->AddComponent<MapObjectTag>(definition.Source);
    object->GetTransform().SetLocalPosition(definition.Start);
    // The far end of the walking line: three road tiles end three tile widths to the right at the
    // same height, three stair tiles also three rises up. One edge covers the whole length,
    // besides the colliders of the single tiles.
    const Vec2 end = Step(definition.ElementType) * static_cast<float>(definition.Tiles);
    object->AddComponent<engine::EdgeCollider2D>(std::vector<Vec2>{{0, 0}, end})->SetFriction(1);
    Handle<Elements> elements = object->AddComponent<Elements>();
    elements->ElementType = definition.ElementType;
    elements->IsElementsStart = definition.IsElementsStart;
    Handle<Element> first = FirstTile(*object, definition, elements);
    // The first tile is already there, so a segment of 4 tiles asks for 3 more.
    first->GenerateElement(definition.Tiles - 1);
    elements->Element = first;
    BuiltSegment built{elements, {}};
    // Follows the chain from the first tile until Next gives null, so it also collects the copies
    // that GenerateElement made.
    for (Element* tile = first.Get(); tile != nullptr; tile = tile->Next().Get()) {
        built.Tiles.push_back(engine::HandleTo(tile));
    }
    return built;
}

engine::Handle<engine::SpriteRenderer> BuildRoof(Object& root, const LevelDefinition& level)
{
    Handle<Object> roof = root.CreateChild("Roof");
    // The overhang counts on both sides: a level 10 wide gets a roof 10.6 wide, centred on the
    // wall. At the starting height of 1.2 the eave band is 0.168 high, so the roof's bottom edge
    // lies 0.084 below the wall's top.
    const float width = level.Size.x + 2 * level_art::LevelRoofOverhang;
    const float height = level_art::LevelRoofLow;
    // The eave band sits on the wall's top edge, half of it over the wall.
    roof->GetTransform().SetLocalPosition({level.Size.x / 2, level.Size.y - height * level_art::LevelRoofEave / 2});
    auto sprite = roof->AddComponent<engine::SpriteRenderer>(level_art::LevelRoof, Vec2{width, height});
    sprite->Pivot = {0.5f, 0};
    // One above the backdrop is -99: in front of the wall, still behind decorations and floors.
    sprite->Order = level_art::BackdropOrder + 1;
    return sprite;
}

void BuildBackdrop(Object& root, const LevelDefinition& level)
{
    Handle<Object> backdrop = root.CreateChild("Backdrop");
    const float tile = level_art::TowerWallTile;
    // The pieces start at the lower left corner and are not cut at the far edges: a level 5 wide
    // gets pieces at 0, 2 and 4, the last reaching to about 6. A size of 0 gives no wall at all.
    for (float y = 0; y < level.Size.y; y += tile) {
        for (float x = 0; x < level.Size.x; x += tile) {
            Handle<Object> wall = backdrop->CreateChild("Wall");
            wall->GetTransform().SetLocalPosition({x, y});
            // A hair wider than the step, so that no seam of the sky shows between two pieces.
            auto sprite =
                wall->AddComponent<engine::SpriteRenderer>(level_art::TowerWall, Vec2{tile + 0.03f, tile + 0.03f});
            sprite->Pivot = {0, 0};
            sprite->Order = level_art::BackdropOrder;
        }
    }
}

void BuildTutorials(Object& root, const LevelDefinition& level, const LevelAssets& assets)
{
    // The mark stands where the designer put it; the hand appears half a unit above it at its step.
    for (const HandTutorialDefinition& hand : level.HandTutorials) {
        Handle<Object> mark = root.CreateChild(ObjectName(hand.Source));
        mark->GetTransform().SetLocalPosition(hand.Position);
        mark->AddComponent<HandTutorial>(hand.Index, assets.Skeletons);
    }
    for (const TextTutorialDefinition& text : level.TextTutorials) {
        Handle<Object> hint = root.CreateChild(ObjectName(text.Source));
        hint->GetTransform().SetLocalPosition(text.Centre);
        auto label = hint->AddComponent<engine::TextLabel>(text.Text, 0.45f);
        label->WrapWidth = text.Size.x; // the hint's box, as the designer drew it
        label->Style.Bold = true;
        label->Style.OutlineWidth = 0.05f;
        label->Style.OutlineColor = engine::Color::Hex(0x263050);
        label->Order = level_art::LabelOrder;
        hint->AddComponent<TextTutorial>();
    }
}

// A decoration is a holder at its point with the picture on a child, so that a hop or a float
// moves the picture about the point and a swing turns it about its foot.
void BuildDecorations(Object& root, const LevelDefinition& level, const LevelAssets& assets)
{
    for (const DecorationDefinition& decoration : level.Decorations) {
        // A decoration is only for looks, so a missing picture costs a warning and that one
        // decoration, and the rest of the level is still built.
        if (!builder_parts::HasArt(assets, decoration.Art)) {
            spdlog::warn("{}: {}: no art file \"{}\"; the decoration is left out", level.File,
                         ObjectName(decoration.Source), decoration.Art);
            continue;
        }
        Handle<Object> holder = root.CreateChild(ObjectName(decoration.Source));
        holder->GetTransform().SetLocalPosition(decoration.Position);
        Handle<Object> art = holder->CreateChild("Art");
        auto sprite = art->AddComponent<engine::SpriteRenderer>(decoration.Art, decoration.Size);
        sprite->Pivot = {0.5f, 0};
        sprite->Order = level_art::DecorationOrder;
        AddMotion(*art, decoration.Motion);
    }
}

} // namespace

Handle<Object> LevelBuilder::Build(engine::Engine& engine, const LevelDefinition& level, const LevelAssets& assets,
                                   Object* parent)
{
    // The layers are set up in the engine's physics world before the first collider of the level
    // is made.
    LevelLayers::Configure(engine::PhysicsWorld::Of(engine));
    // The stem drops folder and extension: "levels/tower_3.json" gives a root named "tower_3".
    Handle<Object> root = engine.CreateObject(std::filesystem::path(level.File).stem().string(), parent);
    BuildBackdrop(*root, level);
    BuildDecorations(*root, level, assets);

    std::vector<BuiltSegment> segments;
    for (const SegmentDefinition& definition : level.Segments) {
        segments.push_back(BuildSegment(*root, definition));
    }
    // Finds the segment a thing stands on and turns its level position into one local to that
    // segment: a thing at (5, 2) on a segment starting at (3, 2) gets (2, 0). The result comes
    // back in two ways, the object as the return value and the position through the reference. An
    // index outside the list makes at() throw, which ends the build.
    auto onSegment = [&](const Placement& at, Vec2& local) -> Object& {
        const SegmentDefinition& segment = level.Segments.at(at.Segment);
        local = at.Position - segment.Start;
        return segments.at(at.Segment).Segment->GetObject();
    };
    Vec2 local;
    for (const ItemDefinition& item : level.Items) {
        // This has to be a statement of its own: inside the argument list of BuildItem, the
        // position could be read before the call had written it, as C++ does not fix the order of
        // arguments.
        Object& segment = onSegment(item.At, local);
        CharacterBuilder::BuildItem(segment, local, item, assets);
    }
    for (const EnemyDefinition& enemy : level.Enemies) {
        Object& segment = onSegment(enemy.At, local);
        CharacterBuilder::BuildEnemy(segment, local, enemy, assets);
    }
    for (const PrincessDefinition& princess : level.Princesses) {
        Object& segment = onSegment(princess.At, local);
        CharacterBuilder::BuildPrincess(segment, local, princess, assets);
    }
    // The hero hangs under the root, not under a segment, so his level position is used as it is
    // and he is not tied to the floor he starts on.
    Handle<Hero> hero = CharacterBuilder::BuildHero(*root, level.Hero.At.Position, level.Hero, assets);
    hero->Elements = segments.at(level.Hero.At.Segment).Segment;
    BuildTutorials(*root, level, assets);

    for (BuiltSegment& built : segments) {
        // Created waits until all segments, the things on them and the hero exist, so that none of
        // these calls meets a half-built level. A segment gets its call before its own tiles do.
        built.Segment->Created();
        for (auto& tile : built.Tiles) {
            tile->Created();
        }
    }
    // Level joins the root last, when its whole content stands below it. Size and Roof are filled
    // in after the component is made, so they are not yet set while it is being constructed.
    Handle<Level> built = root->AddComponent<Level>(level.LevelTarget, level.IndexHandTutorial);
    built->Size = level.Size;
    built->Roof = BuildRoof(*root, level);
    return root;
}

} // namespace brimvale::game
