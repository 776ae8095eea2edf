#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/daily/luckyspin/LuckySpinType.h"

namespace brimvale::game {

// One slot of the wheel: what it pays, the draws (0 to 99) it wins on, and its icon and label.
class LuckySpinItem final : public engine::Component {
public:
    struct Range {
        float low = 0;
        float high = 0;
        bool Contains(std::int32_t r) const { return low <= static_cast<float>(r) && static_cast<float>(r) <= high; }
    };

    LuckySpinItem(LuckySpinType type, std::int32_t value, Range range, engine::Handle<engine::Image> image,
                  engine::Handle<engine::Text> text)
        : Type(type), Value(value), ProbabilityRange(range), Image(std::move(image)), Text(std::move(text))
    {
    }

    LuckySpinType Type;
    std::int32_t Value;
    Range ProbabilityRange;
    std::string Coin = "icons/coin.svg";
    std::string Candy = "luckyspin/candy.svg";
    std::string Skin = "icons/skin.svg";
    engine::Handle<engine::Image> Image;
    engine::Handle<engine::Text> Text;

    // The icon and label of the slot's kind.
    void Setup();
};

} // namespace brimvale::game
