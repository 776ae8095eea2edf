#pragma once

#include <memory>

#include "engine/skeleton/SkeletonDataCache.h"
#include "engine/ui/Text.h"
#include "game/progression/library/LibraryPreview.h"
#include "game/shell/popups/Popup.h"

namespace brimvale::game {

// A locked library entry up close: the enemy and the level at which it joins the library. It
// shows the entry put into Data::LibraryItemInfo.
class LibraryItemInfoPopup final : public Popup {
public:
    LibraryItemInfoPopup(LibraryPreview preview, engine::Handle<engine::Text> name,
                         engine::Handle<engine::Text> levelUnlock, std::shared_ptr<engine::SkeletonDataCache> skeletons)
        : Preview(std::move(preview)), Name(std::move(name)), LevelUnlock(std::move(levelUnlock)),
          skeletons_(std::move(skeletons))
    {
    }

    LibraryPreview Preview; // SkeletonGraphic and Image
    engine::Handle<engine::Text> Name;
    engine::Handle<engine::Text> LevelUnlock;

protected:
    void BeforeShow() override;

private:
    std::shared_ptr<engine::SkeletonDataCache> skeletons_;
};

} // namespace brimvale::game
