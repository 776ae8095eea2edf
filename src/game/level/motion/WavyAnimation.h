#pragma once

#include "engine/core/Component.h"

namespace brimvale::game {

// Floats gently: up by Offset and back down, Duration each way, from its first frame until it is
// destroyed.
class WavyAnimation final : public engine::Component {
public:
    float Offset = 0.2f;
    float Duration = 0.7f;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Move(bool up);

    float originY_ = 0;
};

} // namespace brimvale::game
