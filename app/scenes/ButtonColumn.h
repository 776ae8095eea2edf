#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace brimvale::app {

// The home screen's column of feature buttons: the ones shown stand one under another from Top,
// Step apart, so a button hidden for now (an event out of season, the tester's button) leaves no
// gap. Each keeps its own distance from the left edge.
class ButtonColumn final : public engine::Component {
public:
    std::vector<engine::Handle<engine::Object>> Buttons;
    float Top = 0;
    float Step = 0;

protected:
    void Update() override;
};

} // namespace brimvale::app
