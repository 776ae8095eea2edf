#pragma once

#include "engine/core/Component.h"

namespace brimvale::engine {

// Settings for a whole branch of UI: Alpha multiplies down the tree (a popup fades as one),
// Interactable off makes every control below it deaf, BlocksPointer off lets the pointer pass
// through the branch to whatever is under it. A branch that is not interactable but still
// blocks swallows taps: a popup fading in stops taps without answering them.
class CanvasGroup : public Component {
public:
    float Alpha = 1;
    bool Interactable = true;
    bool BlocksPointer = true;
};

} // namespace brimvale::engine
