/*
 * Keeps a rewarded-video button in step with the ad facade. Start asks once for the present state,
 * and from then on the two reward events switch between HideLoading and ShowLoading.
 */
#include "game/ads/ButtonAd.h"

#include "game/ads/AdController.h"
#include "game/shell/events/EventController.h"

namespace brimvale::game {

void ButtonAd::Start()
{
    const AdController* ads = AdController::Instance();
    // A missing facade counts as no video ready, so the button starts blocked.
    if (ads != nullptr && ads->IsRewardLoaded()) {
        HideLoading();
    } else {
        ShowLoading();
    }
    EventController::AdsRewardLoaded().Subscribe(this, &ButtonAd::HideLoading);
    EventController::AdsRewardRequested().Subscribe(this, &ButtonAd::ShowLoading);
}

void ButtonAd::HideLoading()
{
    // The two handles are tested apart, so a button without a spinner still gets its taps back.
    if (engine::Object* spinner = LoadingImage.Get()) {
        spinner->SetActive(false);
    }
    if (game::ButtonCustom* button = CustomButton.Get()) {
        button->canClick = true;
    }
}

void ButtonAd::ShowLoading()
{
    if (engine::Object* spinner = LoadingImage.Get()) {
        spinner->SetActive(true);
    }
    if (game::ButtonCustom* button = CustomButton.Get()) {
        button->canClick = false;
    }
}

} // namespace brimvale::game
