/*
 * Runs a quest toast through its life: Init fills the widgets, MoveIn slides it in and starts the
 * stay timer, and MoveOut slides it away and destroys the object. Both slides go through MoveTo,
 * whose callback starts the next step. The callbacks hold handles, since the toast may be gone
 * when they run.
 */
#include "game/shell/noti/NotiQuest.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiRect.h"
#include "game/shell/popups/PopupController.h"

namespace brimvale::game {

class AchievementDailyQuestPopup; // the quest screen, named by its key only

void NotiQuest::Init(const QuestToastItem& item)
{
    if (engine::Image* image = Image.Get()) {
        image->Sprite = item.Sprite;
    }
    if (engine::Text* title = Title.Get()) {
        title->Content = item.Title;
    }
    if (engine::Text* number = Number.Get()) {
        number->Content = item.Number;
    }
}

void NotiQuest::MoveIn()
{
    const engine::Handle<NotiQuest> self = engine::HandleTo(this);
    MoveTo(ShownX, [self] {
        if (NotiQuest* toast = self.Get()) {
            // The stay is counted from the end of the slide, so an untapped toast lasts about 0.3
            // + 2.0 + 0.3 = 2.6 s. The timer id is kept so that StopMoving can cancel it.
            toast->sequence_ = toast->GetEngine().After(StayDuration, [self] {
                if (NotiQuest* t = self.Get()) {
                    t->MoveOut();
                }
            }, toast->Life());
        }
    });
}

void NotiQuest::MoveOut()
{
    // A tap and the stay timer can both ask to leave; only the first request counts, so the exit
    // slide is not started again.
    if (leaving_) {
        return;
    }
    leaving_ = true;
    // Must come before MoveTo: the kill goes by target, and the exit tween has the same target.
    StopMoving();
    const engine::Handle<NotiQuest> self = engine::HandleTo(this);
    MoveTo(GoneX, [self] {
        if (NotiQuest* toast = self.Get()) {
            toast->GetEngine().Destroy(toast->GetObject());
        }
    });
}

void NotiQuest::OnClick()
{
    if (auto* popups = PopupController::Instance()) {
        popups->Show<AchievementDailyQuestPopup>();
    }
    MoveOut();
}

void NotiQuest::MoveTo(float x, std::function<void()> then)
{
    engine::Handle<engine::UiRect> rect = GetObject().GetComponent<engine::UiRect>();
    // Without a rect there is nothing to slide, but the callback still runs at once, so the toast
    // goes on to its stay and its destruction.
    if (!rect) {
        then();
        return;
    }
    auto get = [rect] { return rect ? rect->AnchoredPosition().x : 0.0f; };
    auto set = [rect](float value) {
        if (rect) {
            rect->SetAnchoredPosition({value, rect->AnchoredPosition().y});
        }
    };
    GetEngine().Tweens().Play(engine::Tween::To(get, set, x, MoveDuration)
                                  .SetTarget(this)
                                  .SetAliveCheck([self = engine::HandleTo(this)] { return static_cast<bool>(self); })
                                  .OnComplete(std::move(then)));
}

void NotiQuest::StopMoving()
{
    GetEngine().Tweens().Kill(this);
    GetEngine().GetTimers().Cancel(sequence_);
}

void NotiQuest::OnDestroy() { StopMoving(); }

} // namespace brimvale::game
