#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace brimvale::game {

// The first screen: starts the social network, gives the device its backend identity once,
// fills the bar for two seconds and opens the home screen.
class LoadingController final : public engine::Component {
public:
    static constexpr float FillSeconds = 2.0f;

    explicit LoadingController(engine::Handle<engine::Image> progress) : Progress(std::move(progress)) {}

    engine::Handle<engine::Image> Progress;

protected:
    void Start() override;
};

} // namespace brimvale::game
