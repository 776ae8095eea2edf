#pragma once

#include "engine/core/Component.h"

namespace brimvale::game {

// The home screen's way to the wheel. It exists only while the seasonal event runs: made after
// the event has ended, it hides itself (a wheel already open stays usable).
class LuckySpinButton final : public engine::Component {
public:
    void OnClick();

protected:
    void Start() override;
};

} // namespace brimvale::game
