#pragma once

#include "game/shell/popups/Popup.h"

namespace brimvale::game {

// Asks for a store rating once, after the win screen of the authored level (LevelShowRate).
class RatingPopup final : public Popup {
public:
    void OnClickOKButton();
};

} // namespace brimvale::game
