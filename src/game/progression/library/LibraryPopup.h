#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/skeleton/SkeletonDataCache.h"
#include "engine/ui/Text.h"
#include "game/progression/library/LibraryItem.h"
#include "game/progression/library/LibraryPreview.h"
#include "game/shell/popups/Popup.h"

namespace brimvale::game {

// The collection of the game's enemies: one entry per enemy in the order they unlock, closed by
// an entry that promises more; the selected entry shows large, with its name and description.
class LibraryPopup final : public Popup {
public:
    // Builds one entry (named `name`) under the content.
    using ItemTemplate = std::function<engine::Handle<LibraryItem>(engine::Object& content, const std::string& name)>;
    using ComingSoonTemplate = std::function<void(engine::Object& content)>;

    LibraryPopup(engine::Handle<engine::Object> content, ItemTemplate libraryItem, ComingSoonTemplate comingSoon,
                 LibraryPreview preview, engine::Handle<engine::Text> name, engine::Handle<engine::Text> description,
                 std::shared_ptr<engine::SkeletonDataCache> skeletons)
        : Content(std::move(content)), LibraryItemTemplate(std::move(libraryItem)),
          LibraryItemComingSoon(std::move(comingSoon)), Preview(std::move(preview)), Name(std::move(name)),
          Description(std::move(description)), skeletons_(std::move(skeletons))
    {
    }

    engine::Handle<engine::Object> Content;
    ItemTemplate LibraryItemTemplate;
    ComingSoonTemplate LibraryItemComingSoon;
    LibraryPreview Preview; // SkeletonGraphic and Image
    engine::Handle<engine::Text> Name;
    engine::Handle<engine::Text> Description;

    // Selects entry `indexActive`: its frame, the others' normal or locked look, its preview.
    void Reset(std::size_t indexActive);

    const std::vector<engine::Handle<LibraryItem>>& LibraryItems() const { return libraryItems_; }
    const std::optional<LibraryData>& LibraryDataCurrent() const { return libraryDataCurrent_; }

protected:
    void AfterInstantiate() override;
    void BeforeShow() override;

private:
    std::shared_ptr<engine::SkeletonDataCache> skeletons_;
    std::vector<engine::Handle<LibraryItem>> libraryItems_;
    std::optional<LibraryData> libraryDataCurrent_;
};

} // namespace brimvale::game
