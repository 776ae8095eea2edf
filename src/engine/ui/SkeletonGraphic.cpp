#include "engine/ui/SkeletonGraphic.h"

#include "engine/core/Object.h"

namespace brimvale::engine {

void SkeletonGraphic::Show(std::shared_ptr<const SkeletonData> data, const SkeletonStart& start, bool flipX)
{
    if (SkeletonAnimation* figure = figure_.Get()) {
        figure->SetSkeletonData(std::move(data), start);
    } else {
        Handle<Object> holder = GetObject().CreateChild("Figure");
        holder->GetTransform().SetLocalScale({PixelsPerUnit, PixelsPerUnit});
        figure_ = holder->AddComponent<SkeletonAnimation>(std::move(data), start);
    }
    figure_->GetSkeleton().SetFlipX(flipX);
    figure_->Advance(0); // posed at once, so the first frame after showing draws it right
}

} // namespace brimvale::engine
