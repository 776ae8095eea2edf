/*
 * Makes the small pieces that the level builders hang on their objects: skeletons, sprites, number
 * labels, selection markers and tap areas. Labels, markers and tap areas get a child object of
 * their own, while skeletons and sprites are added straight to the object passed in. Heights are
 * local to the parent. PowerText and HasArt add nothing; they give the builders a text to show and
 * a check to make before choosing art.
 */
#include "game/level/builder/BuilderParts.h"

#include <filesystem>

#include <spdlog/spdlog.h>

#include "engine/physics/BoxCollider2D.h"
#include "game/level/builder/LevelArt.h"
#include "game/level/builder/PhysicsLayers.h"
#include "game/level/targets/TargetClickable.h"

namespace brimvale::game::builder_parts {

namespace {

constexpr engine::Vec2 TapAreaSize{1.4f, 2.0f};

} // namespace

engine::Handle<engine::SkeletonAnimation> AddSkeleton(engine::Object& object, const LevelAssets& assets,
                                                      const std::string& file, const std::string& skin)
{
    // An empty name means no skeleton is wanted, so this returns an empty handle without the error
    // line that a failed load writes.
    if (file.empty()) {
        return {};
    }
    try {
        auto data = assets.Skeletons->Get(file);
        auto skeleton = object.AddComponent<engine::SkeletonAnimation>(data, engine::SkeletonStart(skin, "Idle", true));
        skeleton->Order = level_art::CharacterOrder;
        return skeleton;
    } catch (const std::exception& e) {
        spdlog::error("{}: drawn without a skeleton: {}", object.Name(), e.what());
    }
    return {};
}

engine::Handle<engine::TextLabel> AddLabel(engine::Object& parent, const std::string& text, float height)
{
    engine::Handle<engine::Object> object = parent.CreateChild("DamageText");
    object->GetTransform().SetLocalPosition({0, height});
    auto label = object->AddComponent<engine::TextLabel>(text, 0.6f);
    label->Style.Bold = true;
    label->Style.OutlineWidth = 0.07f;
    label->Style.OutlineColor = engine::Color::Hex(0x263050);
    label->Order = level_art::LabelOrder;
    return label;
}

engine::Handle<engine::Object> AddSelectedImage(engine::Object& parent, float height)
{
    engine::Handle<engine::Object> marker = parent.CreateChild("SelectedImage");
    marker->GetTransform().SetLocalPosition({0, height});
    auto label = marker->AddComponent<engine::TextLabel>("\u25BC", 0.5f);
    label->Style.Fill = engine::Color::Hex(0xFFC21A);
    label->Style.OutlineWidth = 0.04f;
    label->Style.OutlineColor = engine::Color::Hex(0x263050);
    label->Order = level_art::LabelOrder;
    // The marker is built along with its target but stays hidden until something activates it.
    marker->SetActive(false);
    return marker;
}

void AddTapArea(engine::Object& target)
{
    engine::Handle<engine::Object> area = target.CreateChild("TapArea");
    area->SetLayer(LevelLayers::TapArea);
    // The box is centred 1.0 up, half its height, so it covers from the target's point to 2.0
    // above it and 0.7 to each side.
    auto collider = area->AddComponent<engine::BoxCollider2D>(TapAreaSize, engine::Vec2{0, TapAreaSize.y / 2});
    collider->SetTrigger(true);
    area->AddComponent<TargetClickable>(collider);
}

engine::Handle<engine::SpriteRenderer> AddSprite(engine::Object& object, const std::string& art, engine::Vec2 size,
                                                 engine::Vec2 pivot, int order)
{
    auto sprite = object.AddComponent<engine::SpriteRenderer>(art, size);
    sprite->Pivot = pivot;
    sprite->Order = order;
    return sprite;
}

// What the item does to the hero's power, as the player reads it: "+5", "-3", "x2", "x0.5".
std::string PowerText(const ItemData& item)
{
    if (item.X > 0) {
        std::string x = std::to_string(item.X);
        // std::to_string writes six decimals: 0.5 gives "0.500000", cut to "0.5", and 2 gives
        // "2.000000", cut to "2.", which then loses its point below.
        x.erase(x.find_last_not_of('0') + 1);
        if (!x.empty() && x.back() == '.') {
            x.pop_back();
        }
        return "x" + x;
    }
    // Only a positive number needs its sign added; -3 brings its own, and 0 reads "0".
    return item.Damage > 0 ? std::string("+").append(std::to_string(item.Damage)) : std::to_string(item.Damage);
}

bool HasArt(const LevelAssets& assets, const std::string& art)
{
    return std::filesystem::exists(assets.AssetRoot / "art" / art);
}

} // namespace brimvale::game::builder_parts
