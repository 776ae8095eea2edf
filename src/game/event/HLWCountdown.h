#pragma once

#include "engine/timing/Timers.h"
#include "engine/ui/Text.h"

namespace brimvale::game {

// The time left in the event, rewritten every second while it shows.
class HLWCountdown final : public engine::Component {
public:
    explicit HLWCountdown(engine::Handle<engine::Text> text) : CountdownText(std::move(text)) {}

    engine::Handle<engine::Text> CountdownText;

    void Countdown();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::TimerId timer_{};
};

} // namespace brimvale::game
