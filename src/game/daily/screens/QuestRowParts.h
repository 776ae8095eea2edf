#pragma once

#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace brimvale::game {

// What a quest row and an achievement row show: the icon, the texts, the claim area with its
// two faces, the bar, the claimed mark and the highlight of a reached target.
struct QuestRowParts {
    engine::Handle<engine::Image> Image;
    engine::Handle<engine::Text> Title;
    engine::Handle<engine::Text> Bonus;
    engine::Handle<engine::Object> Button;
    engine::Handle<engine::Object> ButtonActive;
    engine::Handle<engine::Object> ButtonDeactive;
    engine::Handle<engine::Image> Progress;
    engine::Handle<engine::Text> Number;
    engine::Handle<engine::Object> Done;
    engine::Handle<engine::Object> BackgroundActive;

    // Draws a row at `current` of `target`: the claim enabled once reached and not claimed,
    // the bar full from the target on.
    void Draw(const std::string& sprite, const std::string& title, const std::string& number, std::int32_t bonus,
              std::int32_t current, std::int32_t target, bool claimed) const;
};

} // namespace brimvale::game
