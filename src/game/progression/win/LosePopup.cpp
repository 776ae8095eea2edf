/*
 * Runs the lose screen around the popup's show and hide steps and hands its buttons to the
 * GameController. BeforeShow hides the replay button and starts the skip button's pulse,
 * AfterShown times the replay button's return, and AfterHidden undoes both.
 */
#include "game/progression/win/LosePopup.h"

#include "engine/core/Engine.h"
#include "game/level/loop/GameController.h"
#include "game/level/motion/ScaleAnimation.h"

namespace brimvale::game {

void LosePopup::BeforeShow()
{
    if (engine::Object* replay = TapToReplayButton.Get()) {
        replay->SetActive(false);
    }
    if (game::ProgressGift* gift = ProgressGift.Get()) {
        gift->Reset();
    }
    // The pulse is added only when absent, so a repeated call does not stack a second one.
    if (engine::Object* skip = SkipButton.Get(); skip != nullptr && !skip->GetComponent<ScaleAnimation>()) {
        skip->AddComponent<ScaleAnimation>();
    }
}

void LosePopup::AfterShown()
{
    engine::Handle<engine::Object> replay = TapToReplayButton;
    // A timer left from an earlier showing is dropped first, or it could reveal the button before
    // this showing's delay is over.
    GetEngine().GetTimers().Cancel(replayTimer_);
    replayTimer_ = GetEngine().After(
        ReplayDelay,
        [replay] {
            if (engine::Object* button = replay.Get()) {
                button->SetActive(true);
            }
        },
        Life());
}

void LosePopup::AfterHidden()
{
    GetEngine().GetTimers().Cancel(replayTimer_);
    if (engine::Object* skip = SkipButton.Get()) {
        if (ScaleAnimation* pulse = skip->GetComponent<ScaleAnimation>().Get()) {
            // The pulse stops where it is; the next showing starts from the button's own size.
            const engine::Vec2 size = pulse->StartValue();
            GetEngine().DestroyNow(*pulse);
            skip->GetTransform().SetLocalScale(size);
        }
    }
}

void LosePopup::OnClickReplayButton()
{
    if (GameController* game = GameController::Instance()) {
        game->Replay();
    }
}

void LosePopup::OnClickHomeButton()
{
    if (GameController* game = GameController::Instance()) {
        game->Back();
    }
}

void LosePopup::OnClickSkipButton()
{
    if (GameController* game = GameController::Instance()) {
        game->SkipLevel();
    }
}

} // namespace brimvale::game
