#pragma once

#include <string>

#include "engine/core/Object.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/level/effects/Effect.h"
#include "game/level/format/LevelDefinition.h"
#include "game/level/loop/LevelAssets.h"

namespace brimvale::game::builder_parts {

// The pieces every character and thing of a level is made of.

// A skeleton from `file` (under the asset root) playing Idle; none, with a log line, when the file
// is missing or broken: the level still plays.
engine::Handle<engine::SkeletonAnimation> AddSkeleton(engine::Object& object, const LevelAssets& assets,
                                                      const std::string& file, const std::string& skin);
// The number over a thing, `height` above its point.
engine::Handle<engine::TextLabel> AddLabel(engine::Object& parent, const std::string& text, float height);
// The marker shown over a tapped target.
engine::Handle<engine::Object> AddSelectedImage(engine::Object& parent, float height);
// The area a tap must hit; added after the target's own components, so that it finds them.
void AddTapArea(engine::Object& target);
engine::Handle<engine::SpriteRenderer> AddSprite(engine::Object& object, const std::string& art, engine::Vec2 size,
                                                 engine::Vec2 pivot, int order);
// What an item does to the hero's power, as the player reads it: "+5", "-3", "x2", "x0.5".
std::string PowerText(const ItemData& item);
// Whether an art file exists under the asset folder's art.
bool HasArt(const LevelAssets& assets, const std::string& art);

} // namespace brimvale::game::builder_parts
