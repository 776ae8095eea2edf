#pragma once

#include "engine/core/Component.h"

namespace brimvale::game {

// A hint of the first levels: it stays until the first tap that sends the hero to a target
// (a tap on empty floor leaves it).
class TextTutorial final : public engine::Component {
public:
    void Hide();

protected:
    void Start() override;
};

} // namespace brimvale::game
