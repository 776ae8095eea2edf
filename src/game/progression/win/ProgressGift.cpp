/*
 * Keeps the gift bar in step with the stored percentage and draws a gift once it is full. Reset
 * shows the stored value at once; Move raises it, animates text and bar side by side, then runs
 * the caller's action and OfferGift. OfferGift picks a locked hero coin skin, shows it in
 * GiftPopup and starts the percentage again from 0.
 */
#include "game/progression/win/ProgressGift.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "game/progression/skins/SkinCollection.h"
#include "game/progression/win/GiftPopup.h"
#include "game/shell/ConfigController.h"
#include "game/shell/data/Data.h"
#include "game/shell/popups/PopupController.h"

namespace brimvale::game {

void ProgressGift::Write(int percent)
{
    if (engine::Text* text = Text.Get()) {
        text->Content = std::to_string(percent) + "%";
    }
}

void ProgressGift::Reset()
{
    const int percent = Data::PercentProgressGift();
    if (engine::Image* image = Progress.Get()) {
        image->FillAmount = static_cast<float>(percent) / 100.0f;
    }
    Write(percent);
}

// The new percentage is stored before the animation starts, so it holds even if the screen closes
// midway. The sum is capped: a start of 90 with a bonus of 15 ends at 100, and the extra 5 is not
// carried over.
void ProgressGift::Move(std::function<void()> action)
{
    const int start = Data::PercentProgressGift();
    const int end = std::min(100, start + ConfigController::Game().PercentProgressGiftBonused);
    Data::SetPercentProgressGift(end);

    engine::Handle<ProgressGift> self = engine::HandleTo(this);
    engine::TweenManager& tweens = GetEngine().Tweens();
    tweens.Play(engine::Tween::FromTo(static_cast<float>(start), static_cast<float>(end), Duration,
                                      [self](float value) {
                                          if (ProgressGift* gift = self.Get()) {
                                              // Rounds to the nearest whole percent, so 42.6 is
                                              // written as 43%.
                                              gift->Write(static_cast<int>(std::lround(value)));
                                          }
                                      })
                    .SetTarget(this)
                    .SetAliveCheck([self] { return self.IsAlive(); }));

    engine::Handle<engine::Image> bar = Progress;
    // The bar moves on from the fill it shows now, while the text counts from the stored
    // percentage.
    const float from = bar ? bar->FillAmount : static_cast<float>(start) / 100.0f;
    tweens.Play(engine::Tween::FromTo(from, static_cast<float>(end) / 100.0f, Duration,
                                      [bar](float amount) {
                                          if (engine::Image* image = bar.Get()) {
                                              image->FillAmount = amount;
                                          }
                                      })
                    .SetTarget(this)
                    .SetAliveCheck([self] { return self.IsAlive(); })
                    .OnComplete([self, action = std::move(action)] {
                        // The action runs first, and the gift is looked up only afterwards because
                        // the action may have destroyed it.
                        if (action) {
                            action();
                        }
                        if (ProgressGift* gift = self.Get()) {
                            gift->OfferGift();
                        }
                    }));
}

void ProgressGift::OfferGift()
{
    if (Data::PercentProgressGift() < 100) {
        return;
    }
    std::vector<SkinData> locked;
    for (const SkinData& skin : SkinCollection::SkinsCoin(ConfigController::Hero())) {
        if (!SkinCollection::IsUnlocked(skin)) {
            locked.push_back(skin);
        }
    }
    if (!locked.empty()) {
        // The pick indexes the list directly, so it has to stay below the list's size; the empty
        // check above guarantees at least one choice.
        const int pick = GetEngine().Rng().Range(0, static_cast<int>(locked.size()));
        // The slot is filled before the popup is shown, since GiftPopup reads it while preparing
        // to show.
        Data::SkinGift() = locked[static_cast<std::size_t>(pick)];
        if (PopupController* popups = PopupController::Instance()) {
            popups->Show<GiftPopup>();
        }
    }
    // Runs even when no skin was left to offer, so a full bar empties either way.
    Data::SetPercentProgressGift(0);
}

} // namespace brimvale::game
