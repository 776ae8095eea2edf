/*
 * Shows an entry in one of two ways and hides the other: a still image when the entry names one,
 * otherwise a skeleton figure. Either widget may be null and is then skipped. The figure takes
 * offset, scale, z rotation and flip from the placement, while the image takes only the scale.
 */
#include "game/progression/library/LibraryPreview.h"

#include <spdlog/spdlog.h>

#include "engine/core/Object.h"
#include "engine/skeleton/SkeletonError.h"

namespace brimvale::game {

void LibraryPreview::Show(const LibraryData& data, const LibraryPlacement& placement,
                          engine::SkeletonDataCache& skeletons) const
{
    engine::SkeletonGraphic* graphic = SkeletonGraphic.Get();
    engine::Image* image = Image.Get();
    if (data.Image.empty()) {
        if (image != nullptr) {
            image->GetObject().SetActive(false);
        }
        if (graphic == nullptr) {
            return;
        }
        engine::Object& object = graphic->GetObject();
        // An earlier still picture or a failed load may have left the figure inactive, so it is
        // switched on each time.
        object.SetActive(true);
        engine::Transform& transform = object.GetTransform();
        transform.SetLocalPosition({placement.Offset.x, placement.Offset.y});
        transform.SetLocalScale({placement.Scale.x, placement.Scale.y});
        transform.SetLocalRotation(placement.Rotation.z);
        try {
            graphic->Show(skeletons.Get(data.SkeDataAsset),
                          engine::SkeletonStart(data.LibraryAnimation.SkinName, data.LibraryAnimation.Idle, true),
                          placement.IsFlipX);
        } catch (const engine::SkeletonError& error) {
            // One broken figure leaves its preview empty; the rest of the library still works.
            spdlog::error("library entry \"{}\": {}", data.Name, error.what());
            // The object was switched on before the load, so a failed one has to switch it off
            // again. Only SkeletonError is caught; other exceptions reach the caller.
            object.SetActive(false);
        }
        return;
    }
    if (graphic != nullptr) {
        graphic->GetObject().SetActive(false);
    }
    if (image != nullptr) {
        image->Sprite = data.Image;
        engine::Object& object = image->GetObject();
        object.SetActive(true);
        object.GetTransform().SetLocalScale({placement.Scale.x, placement.Scale.y});
    }
}

} // namespace brimvale::game
