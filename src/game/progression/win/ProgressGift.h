#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace brimvale::game {

// The bar of the progress gift: every won level moves it on by a fixed step; reaching 100
// offers a locked coin skin for a video and the count starts again from 0.
class ProgressGift final : public engine::Component {
public:
    ProgressGift(engine::Handle<engine::Image> progress, engine::Handle<engine::Text> text, float duration = 1.0f)
        : Progress(std::move(progress)), Text(std::move(text)), Duration(duration)
    {
    }

    engine::Handle<engine::Image> Progress;
    engine::Handle<engine::Text> Text;
    float Duration;

    // Shows the stored percentage at once.
    void Reset();
    // Stores the new percentage at once (so quitting mid-animation loses nothing), then fills
    // the bar towards it. When the fill ends, `action` runs (may be empty), then a full bar
    // offers the gift and sets the stored value back to 0; the bar stays full until Reset.
    void Move(std::function<void()> action);

private:
    void Write(int percent);
    void OfferGift();
};

} // namespace brimvale::game
