#include "game/daily/luckyspin/LuckySpinItem.h"

#include "engine/core/Object.h"

namespace brimvale::game {

void LuckySpinItem::Setup()
{
    engine::Image* icon = Image.Get();
    engine::Text* label = Text.Get();
    if (icon != nullptr) {
        icon->Sprite = Type == LuckySpinType::Coin ? Coin : Type == LuckySpinType::Skin ? Skin : Candy;
        // A skin's picture is larger than the coin and currency icons it sits among.
        icon->GetObject().GetTransform().SetLocalScale(Type == LuckySpinType::Skin ? engine::Vec2{0.6f, 0.6f}
                                                                                  : engine::Vec2{1, 1});
    }
    if (label != nullptr) {
        switch (Type) {
        case LuckySpinType::Coin: label->Content = std::to_string(Value); break;
        case LuckySpinType::Skin: label->Content = "+1 skin"; break;
        case LuckySpinType::Candy: // appended: GCC 12 at -O3 warns falsely on "+" put before a temporary
            label->Content = std::string("+").append(std::to_string(Value));
            break;
        }
    }
}

} // namespace brimvale::game
