#pragma once

#include "engine/core/Component.h"

namespace brimvale::game {

// The tester's button on the home screen: present only when the game's test flag is on.
class DebugButton final : public engine::Component {
public:
    void ShowDebugPopup();

protected:
    void Awake() override;
};

} // namespace brimvale::game
