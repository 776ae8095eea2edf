#include "scenes/CharacterPreview.h"

#include <algorithm>
#include <limits>

#include <spdlog/spdlog.h>

#include "engine/skeleton/SkeletonError.h"

namespace brimvale::app::ui {

using namespace engine;

namespace {

struct Bounds {
    Vec2 Min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 Max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    bool Empty() const { return Min.x > Max.x || Min.y > Max.y; }
    void Add(const Bounds& other)
    {
        Min = {std::min(Min.x, other.Min.x), std::min(Min.y, other.Min.y)};
        Max = {std::max(Max.x, other.Max.x), std::max(Max.y, other.Max.y)};
    }
};

// What the figure covers, in skeleton space (metres, y up), as it stands now.
Bounds FigureBounds(const SkeletonAnimation& figure)
{
    Bounds bounds;
    for (const SkeletonDrawItem& item : figure.ComputeDrawList()) {
        for (const Vec2& corner : item.Corners) {
            bounds.Min = {std::min(bounds.Min.x, corner.x), std::min(bounds.Min.y, corner.y)};
            bounds.Max = {std::max(bounds.Max.x, corner.x), std::max(bounds.Max.y, corner.y)};
        }
    }
    return bounds;
}

} // namespace

Handle<Object> CharacterPreview(Object& parent, const std::string& name, const Place& place,
                                SkeletonDataCache& skeletons, const game::SkinConfig& character,
                                const std::string& skin)
{
    Handle<Object> box = Element(parent, name, place);
    std::shared_ptr<const SkeletonData> data;
    try {
        data = skeletons.Get(character.SkeletonDataAsset);
    } catch (const SkeletonError& e) {
        spdlog::error("the preview \"{}\" stays empty: {}", name, e.what());
        return box;
    }
    Handle<Object> figureObject = box->CreateChild("Figure");
    Handle<SkeletonAnimation> figure =
        figureObject->AddComponent<SkeletonAnimation>(data, SkeletonStart(character.SkinNameDefault, "Idle", true));
    // A given skin is all the box ever shows: fit that one. Otherwise the popup may dress the
    // figure in any skin of the collection, so it fits them all and keeps one size throughout.
    Bounds bounds;
    for (const game::SkinData& each : character.SkinDatas) {
        if (skin.empty() || each.SkinName == skin) {
            figure->SetSkeletonData(data, SkeletonStart(each.SkinName, "Idle", true));
            bounds.Add(FigureBounds(*figure));
        }
    }
    figure->SetSkeletonData(data, SkeletonStart(skin.empty() ? character.SkinNameDefault : skin, "Idle", true));
    bounds.Add(FigureBounds(*figure));
    if (bounds.Empty()) {
        return box;
    }
    // Under a canvas the figure's units are reference pixels: one metre becomes `scale` of them.
    // The box's own space has its origin at its pivot and y down; the figure's has y up.
    const Vec2 size = place.size;
    const Vec2 extent = bounds.Max - bounds.Min;
    const float scale = std::min(size.x / std::max(extent.x, 0.01f), size.y / std::max(extent.y, 0.01f));
    const float bottom = (1 - place.pivot.y) * size.y;
    const float centre = (0.5f - place.pivot.x) * size.x;
    figureObject->GetTransform().SetLocalScale({scale, scale});
    figureObject->GetTransform().SetLocalPosition(
        {centre - (bounds.Min.x + bounds.Max.x) / 2 * scale, bottom + bounds.Min.y * scale});
    return box;
}

} // namespace brimvale::app::ui
