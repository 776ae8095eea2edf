#pragma once

#include "engine/core/Object.h"
#include "engine/timing/Timers.h"
#include "game/progression/win/ProgressGift.h"
#include "game/shell/popups/Popup.h"

namespace brimvale::game {

// The lose screen: the progress gift as it stands, a replay that appears a second after the
// fade-in (so a tap meant for the level does not replay at once), and a skip for a video.
class LosePopup final : public Popup {
public:
    static constexpr double ReplayDelay = 1.0;

    LosePopup(engine::Handle<game::ProgressGift> progressGift, engine::Handle<engine::Object> tapToReplayButton,
              engine::Handle<engine::Object> skipButton)
        : ProgressGift(std::move(progressGift)), TapToReplayButton(std::move(tapToReplayButton)),
          SkipButton(std::move(skipButton))
    {
    }

    engine::Handle<game::ProgressGift> ProgressGift;
    engine::Handle<engine::Object> TapToReplayButton;
    engine::Handle<engine::Object> SkipButton;

    void OnClickReplayButton();
    void OnClickHomeButton();
    void OnClickSkipButton();

protected:
    void BeforeShow() override;
    void AfterShown() override;
    void AfterHidden() override;

private:
    engine::TimerId replayTimer_;
};

} // namespace brimvale::game
