#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace brimvale::game {

// A label counting down to the end of the local day, when daily quests and rewards renew:
// every "{}" of the pattern becomes the time left ("05:07:09"), written at once and then
// every second.
class CountdownBeforeNewDay final : public engine::Component {
public:
    CountdownBeforeNewDay(engine::Handle<engine::Text> countdownText, std::string pattern)
        : CountdownText(std::move(countdownText)), Pattern(std::move(pattern))
    {
    }

    engine::Handle<engine::Text> CountdownText;
    std::string Pattern;

    void Refresh();

protected:
    void Start() override;
};

} // namespace brimvale::game
