/*
 * Runs a banner from one timer, shownFor_: Show sets it to 0, Update counts it up and derives the
 * fade from it, and Hide sets it to -1, which Showing reads as hidden. Awake starts hidden,
 * registers for the store's news and then checks its present state. OnDestroy replaces the
 * listener with an empty one.
 */
#include "game/shell/saving/SaveNotice.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "game/shell/Services.h"

namespace brimvale::game {

SaveNotice::SaveNotice(engine::Handle<engine::Object> banner, engine::Handle<engine::CanvasGroup> fade,
                       engine::Handle<engine::Text> message, engine::Handle<engine::Image> icon)
    : banner_(std::move(banner)), fade_(std::move(fade)), message_(std::move(message)), icon_(std::move(icon))
{
}

void SaveNotice::Awake()
{
    GetObject().SetSurvivesSceneChange();
    Hide();
    engine::Handle<SaveNotice> self = engine::HandleTo(this);
    // The listener holds a handle instead of this, so a call that comes after the component is
    // gone finds null and does nothing.
    Services().Store().SetSavingListener([self](bool savingWorks) {
        if (SaveNotice* notice = self.Get()) {
            notice->Show(savingWorks);
        }
    });
    if (!Services().Store().SavingWorks()) {
        Show(false);
    }
}

void SaveNotice::OnDestroy()
{
    Services().Store().SetSavingListener({});
}

void SaveNotice::Update()
{
    // While hidden the timer must stay at -1: counted up, it would reach 0 after a second and
    // Showing would turn true.
    if (!Showing()) {
        return;
    }
    shownFor_ += GetEngine().DeltaTime();
    if (shownFor_ >= ShownSeconds) {
        Hide();
        return;
    }
    // The smaller of the two ramps wins: 0.15 s after showing, in is 0.5 and so is the alpha; at
    // 4.85 s out is 0.5. Between the ramps both exceed 1 and the clamp holds the alpha at 1.
    if (fade_) {
        const float in = shownFor_ / FadeSeconds;
        const float out = (ShownSeconds - shownFor_) / FadeSeconds;
        fade_->Alpha = std::clamp(std::min(in, out), 0.0f, 1.0f);
    }
}

void SaveNotice::Show(bool savingWorks)
{
    if (message_) {
        message_->Content = std::string(savingWorks ? SavingAgainText : CannotSaveText);
    }
    if (icon_) {
        icon_->Sprite = std::string(savingWorks ? SavingAgainIcon : CannotSaveIcon);
    }
    // News that arrives while the banner is up starts the fade and the five seconds over.
    if (fade_) {
        fade_->Alpha = 0;
    }
    if (banner_) {
        banner_->SetActive(true);
    }
    shownFor_ = 0;
}

void SaveNotice::Hide()
{
    if (banner_) {
        banner_->SetActive(false);
    }
    shownFor_ = -1;
}

} // namespace brimvale::game
