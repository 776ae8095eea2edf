#pragma once

namespace brimvale::game {

// Anything the player can tap to send the hero to it.
class ITarget {
public:
    virtual ~ITarget() = default;
    virtual void OnClick() = 0;
};

} // namespace brimvale::game
