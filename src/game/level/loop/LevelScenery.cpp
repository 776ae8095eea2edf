#include "game/level/loop/LevelScenery.h"

#include <algorithm>

#include "game/level/loop/CameraFraming.h"

namespace brimvale::game {

namespace {

// The ground art's crest (the line the building stands on) is 44 of its 2000 high; the far hills'
// skyline lies in the top fifth of theirs.
constexpr float GroundCrest = 44.0f / 2000.0f;
constexpr float GroundShape = 2000.0f / 1080.0f; // height over width
constexpr float FarHillsShape = 600.0f / 1080.0f;
// The ground's crest a hair over the building's foot, so no sky shows under the wall.
constexpr float FootSink = 0.05f;
// How far the distant skyline's top stands above the eave, to show beside the roof's slopes.
constexpr float SkylineRise = 2.4f;

engine::SpriteRenderer& Place(engine::Object& scenery, const char* name, const char* art, int order)
{
    engine::Object* piece = scenery.Find(name);
    if (piece == nullptr) {
        piece = scenery.CreateChild(name).Get();
    }
    engine::Handle<engine::SpriteRenderer> sprite = piece->GetComponent<engine::SpriteRenderer>();
    if (!sprite) {
        sprite = piece->AddComponent<engine::SpriteRenderer>(art);
    }
    sprite->Order = order;
    return *sprite;
}

} // namespace

void LevelScenery::Compose(engine::Object& level, const engine::Camera& camera, float aspect, engine::Vec2 low,
                           engine::Vec2 high, float eave)
{
    engine::Object* scenery = level.Find("Scenery");
    if (scenery == nullptr) {
        scenery = level.CreateChild("Scenery").Get();
    }
    const engine::Vec2 centre = camera.FixedCentre;
    const float halfHeight = camera.LensSize;
    const float halfWidth = halfHeight * aspect;
    // A little wider than the view, so that no edge of the art shows at any shape of screen.
    const float width = 2 * halfWidth + 0.4f;
    const float bandTop = centre.y + halfHeight - 2 * halfHeight * CameraFraming::BannerBand;
    const float middle = (low.x + high.x) / 2;

    engine::SpriteRenderer& ground = Place(*scenery, "Ground", Ground, GroundOrder);
    ground.Size = {width, width * GroundShape};
    ground.Pivot = {0.5f, 1 - GroundCrest};
    ground.GetTransform().SetPosition({middle, low.y + FootSink});

    engine::SpriteRenderer& far = Place(*scenery, "FarHills", FarHills, FarHillsOrder);
    far.Size = {width, width * FarHillsShape};
    far.Pivot = {0.5f, 1};
    far.GetTransform().SetPosition({middle, eave + SkylineRise});
    // Beside a building narrower than the view, the hills' foot in their own far colour reaches
    // down behind the ground, so no sky shows under them.
    engine::SpriteRenderer& farFoot = Place(*scenery, "FarFoot", FarFoot, FarHillsOrder);
    const float farBottom = eave + SkylineRise - far.Size.y + 0.02f;
    farFoot.Size = {width, std::max(0.1f, farBottom - low.y + 1)};
    farFoot.Pivot = {0.5f, 1};
    farFoot.GetTransform().SetPosition({middle, farBottom});

    // The sun and the birds keep to the sky under the banner, where a short level leaves it open.
    engine::SpriteRenderer& sun = Place(*scenery, "Sun", Sun, SunOrder);
    sun.Size = {0.3f * width, 0};
    sun.Pivot = {0.5f, 1};
    sun.GetTransform().SetPosition({centre.x + 0.55f * halfWidth, bandTop});

    engine::SpriteRenderer& birds = Place(*scenery, "Birds", Birds, BirdsOrder);
    birds.Size = {0.18f * width, 0};
    birds.Pivot = {0.5f, 1};
    birds.GetTransform().SetPosition({centre.x - 0.45f * halfWidth, bandTop - 0.08f * width});
}

engine::SpriteRenderer* LevelScenery::Piece(const engine::Object& level, const char* name)
{
    engine::Object* scenery = level.Find("Scenery");
    engine::Object* piece = scenery != nullptr ? scenery->Find(name) : nullptr;
    return piece != nullptr ? piece->GetComponent<engine::SpriteRenderer>().Get() : nullptr;
}

} // namespace brimvale::game
