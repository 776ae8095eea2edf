#pragma once

#include "game/shell/popups/Popup.h"

namespace brimvale::game {

// A notice that a feature is on its way; its content is all in its template.
class CommingSoonPopup final : public Popup {};

} // namespace brimvale::game
