#pragma once

#include <cstddef>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/config/LibraryConfig.h"

namespace brimvale::game {

class LibraryPopup;

// One enemy in the library's list: its avatar, the level that opens it, and the look of its
// state (selected, open, locked).
class LibraryItem final : public engine::Component {
public:
    LibraryItem(engine::Handle<engine::Image> avatar, engine::Handle<engine::Object> active,
                engine::Handle<engine::Object> locked, engine::Handle<engine::Text> text)
        : Avatar(std::move(avatar)), Active(std::move(active)), Locked(std::move(locked)), Text(std::move(text))
    {
    }

    engine::Handle<engine::Image> Avatar;
    engine::Handle<engine::Object> Active; // the selection frame
    engine::Handle<engine::Object> Locked; // the lock overlay
    engine::Handle<engine::Text> Text;

    void Init(const LibraryData& libraryData, std::size_t index, LibraryPopup& libraryPopup);
    void Reset();
    void SetNormal();
    void SetLocked();
    void SetActive();

    void OnClickUnlock(); // a tap on the open entry
    void OnClickLocked(); // a tap on the lock overlay

    const std::optional<LibraryData>& Data() const { return libraryData_; }

private:
    std::optional<LibraryData> libraryData_;
    engine::Handle<LibraryPopup> libraryPopup_;
    std::size_t index_ = 0;
};

} // namespace brimvale::game
