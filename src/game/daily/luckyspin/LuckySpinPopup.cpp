/*
 * Runs the prize wheel from tap to payout. A tap on a held spin, or the reward of a video, leads
 * to one spin routine that draws a slot, stores the debt together with any charge, and starts the
 * turn. When the turn ends the prize flies as coins or as the seasonal currency, and the caller's
 * action follows its landing. Two flags carry the state between these steps: turning_ spans the
 * turn, spinLanding_ the time from the charge to the landing. A repeating timer refreshes the
 * count, the buttons and the wait.
 */
#include "game/daily/luckyspin/LuckySpinPopup.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/tween/ObjectTweens.h"
#include "game/ads/AdController.h"
#include "game/daily/luckyspin/LuckySpinSpins.h"
#include "game/shell/Services.h"
#include "game/shell/data/Data.h"
#include "game/shell/events/EventController.h"
#include "game/shell/sound/SoundController.h"

namespace brimvale::game {

namespace {

engine::LocalTime Now() { return Services().Engine().Wall().Now(); }

void PlaySound(SoundType sound)
{
    if (auto* sounds = SoundController::Instance()) {
        sounds->PlayOnce(sound);
    }
}

void SetActive(const engine::Handle<engine::Object>& object, bool active)
{
    if (engine::Object* o = object.Get()) {
        o->SetActive(active);
    }
}

std::string CountLabel(std::int32_t count) { return std::to_string(count) + "/" + std::to_string(LuckySpinSpins::Max); }

} // namespace

void LuckySpinPopup::BeforeShow()
{
    // Must come before the first Countdown: without a stored start Held gives 0, and a new player
    // would see no spins.
    LuckySpinSpins::Prepare(Now());
    // A second show without a hide between would otherwise leave two timers running.
    if (countdown_) {
        GetEngine().GetTimers().Cancel(*countdown_);
    }
    Countdown();
    PlaySkeleton("idle");
    countdown_ = GetEngine().Every(1, 1, [this] { Countdown(); }, Life());
}

void LuckySpinPopup::BeforeHide()
{
    if (countdown_) {
        GetEngine().GetTimers().Cancel(*countdown_);
        countdown_.reset();
    }
}

void LuckySpinPopup::Countdown()
{
    // One reading of the clock serves both the count and the wait, so the two agree.
    const engine::LocalTime now = Now();
    // A spin taken at its draw is still shown as held until its prize has landed.
    count_ = std::min(LuckySpinSpins::Held(now) + (spinLanding_ ? 1 : 0), LuckySpinSpins::Max);
    if (engine::Text* text = refs.CountText.Get()) {
        text->Content = CountLabel(count_);
    }
    SetActive(refs.SpinNowBtn, count_ >= 1);
    SetActive(refs.CountdownBtn, count_ < 1);
    if (count_ < 1) {
        if (engine::Text* text = refs.CountdownText.Get()) {
            text->Content = LuckySpinSpins::CountdownText(LuckySpinSpins::UntilNext(now));
        }
    }
}

void LuckySpinPopup::OnClickSpinNow()
{
    // turning_ also blocks a tap during a free spin's turn; spinLanding_ blocks one while a held
    // spin's prize still flies.
    if (turning_ || spinLanding_ || count_ < 1) {
        return;
    }
    const std::int32_t heldBefore = count_;
    const engine::Handle<LuckySpinPopup> self = engine::HandleTo(this);
    OnSpin(
        [self, heldBefore] {
            // If the popup has gone by the landing, just its label is skipped; the event is still
            // raised for listeners outside it.
            if (LuckySpinPopup* popup = self.Get()) {
                popup->spinLanding_ = false;
                if (engine::Text* text = popup->refs.CountText.Get()) {
                    text->Content = CountLabel(heldBefore - 1);
                }
            }
            EventController::LuckySpinChanged().Raise();
        },
        heldBefore);
}

void LuckySpinPopup::OnClickFree()
{
    AdController* ads = AdController::Instance();
    if (turning_ || ads == nullptr) {
        return;
    }
    const engine::Handle<LuckySpinPopup> self = engine::HandleTo(this);
    ads->ShowRewardedAd([self] {
        // The video can end after the popup has gone or another turn has begun, so both are
        // checked again.
        if (LuckySpinPopup* popup = self.Get(); popup != nullptr && !popup->turning_) {
            popup->OnSpin({});
        }
    });
}

void LuckySpinPopup::OnSpin(Action action, std::optional<std::int32_t> takenFrom)
{
    // Without a wheel it stops before the draw, so no spin is charged and the action does not run.
    engine::Object* wheel = refs.Spin.Get();
    if (wheel == nullptr) {
        return;
    }
    PlaySound(SoundType::LuckySpinRotate);
    SetOverlay(true);
    PlaySkeleton("attack");
    // The end angle below is counted from 0, and pegPassed_ 0 matches it, so the reset itself
    // makes no click.
    wheel->GetTransform().SetLocalRotation(0);
    pegPassed_ = 0;

    engine::Random& random = GetEngine().Rng();
    const std::int32_t r = random.Range(0, 100);
    std::optional<std::int32_t> index;
    // The first slot whose range holds r wins, so where ranges overlap the order in the list
    // decides. Both ends count: a range from 10 to 19 wins on ten draws.
    for (std::size_t k = 0; k < refs.LuckySpinItems.size(); ++k) {
        const LuckySpinItem* item = refs.LuckySpinItems[k].Get();
        if (item != nullptr && item->ProbabilityRange.Contains(r)) {
            index = static_cast<std::int32_t>(k);
            break;
        }
    }
    // Reached before anything is charged or owed, so the player keeps the spin.
    if (!index) {
        spdlog::error("the lucky spin drew {}, which no slot of the wheel covers; nothing is paid", r);
        SetOverlay(false);
        return;
    }
    // Stays at least 10 degrees from either border of a 45 degree slot, so the stop is clearly
    // inside the drawn one.
    const float u = random.Range(10.0f, 35.0f);
    lastSlot_ = index;
    turning_ = true;
    const engine::Handle<LuckySpinPopup> self = engine::HandleTo(this);
    const engine::Handle<LuckySpinItem> slot = refs.LuckySpinItems[static_cast<std::size_t>(*index)];
    {
        // The draw is final at the tap: a run killed while the wheel turns or the prize flies
        // has charged the spin and owes the prize, so killing cannot draw again.
        const auto together = Data::Together();
        // A free spin has no takenFrom, so it owes a prize without charging a held spin.
        if (takenFrom) {
            LuckySpinSpins::Take(Now(), *takenFrom);
            spinLanding_ = true;
        }
        OwePrize(*slot);
    }
    // Slot 3 with u 20 gives 135 - 1800 + 20 = -1645, which faces as 155 does; 155 / 45 is about
    // 3.4, so slot 3 is under the pointer. The 1800 is five whole turns: it lengthens the spin
    // without changing where it stops.
    const float end = SlotDegrees * static_cast<float>(*index) - 1800 + u;
    GetEngine().Tweens().Play(engine::RotateTo(*wheel, end, TurnSeconds, engine::RotateMode::Beyond360)
                                  .SetEase(engine::Ease::OutCubic)
                                  .OnComplete([self, slot, action = std::move(action)] {
                                      LuckySpinPopup* popup = self.Get();
                                      // The prize was stored at the draw, so nothing needs paying
                                      // here when the popup has gone.
                                      if (popup == nullptr) {
                                          return;
                                      }
                                      // Cleared before the flight, so the popup can be closed, or
                                      // a video's spin begun, while the prize is in the air.
                                      popup->turning_ = false;
                                      popup->SetOverlay(false);
                                      popup->PlaySkeleton("done");
                                      LuckySpinItem* item = slot.Get();
                                      if (item == nullptr) {
                                          // Nothing to fly from: the prize stays owed to the next start.
                                          if (action) {
                                              action();
                                          }
                                          return;
                                      }
                                      popup->GenerateBonus(*item, [self, action] {
                                          if (LuckySpinPopup* landed = self.Get()) {
                                              landed->PlaySkeleton("idle");
                                          }
                                          // Outside the check above, so the action runs even when
                                          // the popup went while the prize flew.
                                          if (action) {
                                              action();
                                          }
                                      });
                                  }));
}

void LuckySpinPopup::OwePrize(const LuckySpinItem& item)
{
    if (item.Type == LuckySpinType::Coin) {
        // A negative value owes 0. GenerateCoin takes the debt off with the same clamp, so the two
        // cancel out.
        Data::SetCoinsOwed(Data::CoinsOwed() + std::max(item.Value, 0));
    } else if (const auto& add = Services().Hooks.AddEventCurrency) {
        // The seasonal currency is the event's own; until the event is installed the hook is
        // empty and the prize only flies.
        add(item.Value);
    }
}

void LuckySpinPopup::GenerateBonus(LuckySpinItem& item, Action action)
{
    if (item.Type == LuckySpinType::Coin) {
        GenerateCoin(item, std::move(action));
    } else {
        GeneratePumpkin(item, std::move(action));
    }
}

void LuckySpinPopup::GenerateCoin(LuckySpinItem& item, Action action)
{
    game::CoinGeneration* flight = refs.CoinGeneration.Get();
    if (flight == nullptr) {
        {
            // The debt turns into coins in one step: for a slot of 50, the owed amount falls by 50
            // as the total rises by 50.
            const auto together = Data::Together();
            Data::SetCoinsOwed(Data::CoinsOwed() - std::max(item.Value, 0));
            Data::SetCoinTotal(Data::CoinTotal() + item.Value);
        }
        if (action) {
            action();
        }
        return;
    }
    const engine::Handle<engine::Object> from(item.GetObject().Self());
    flight->PayOwedCoins(item.Value, from, {}, std::move(action));
}

void LuckySpinPopup::GeneratePumpkin(LuckySpinItem& item, Action action)
{
    const std::int32_t value = item.Value;
    // The currency was already added at the draw, so the end of the flight just shows the total
    // and passes control on. Without a flight this runs at once.
    auto done = [action = std::move(action)] {
        if (const auto& show = Services().Hooks.ShowEventCurrencyTotal) {
            show();
        }
        if (action) {
            action();
        }
    };
    game::CoinGeneration* flight = refs.PumpkinGeneration.Get();
    if (flight == nullptr) {
        done();
        return;
    }
    flight->NumberCoin = value;
    flight->GenerateCoin(
        [] {
            if (const auto& raise = Services().Hooks.RaiseEventCountShown) {
                raise();
            }
        },
        done, engine::Handle<engine::Object>(item.GetObject().Self()));
}

void LuckySpinPopup::Execute()
{
    constexpr float Pi = 3.14159265358979f;
    for (std::size_t k = 0; k < refs.LuckySpinItems.size(); ++k) {
        LuckySpinItem* item = refs.LuckySpinItems[k].Get();
        if (item == nullptr) {
            continue;
        }
        const float i = static_cast<float>(k);
        // Slot 0 sits at 67.5 degrees, slot 1 at 22.5 and slot 2 at -22.5, the middles of 45
        // degree sectors going clockwise from the top. With radian 300, slot 0 lands at about x
        // 115, y -277.
        const float theta = (3 - 2 * i) * 22.5f * Pi / 180;
        // The canvas runs y down; the angles are the wheel's own, counter-clockwise from the right.
        item->GetObject().GetTransform().SetLocalPosition(
            {refs.radian * std::cos(theta), -refs.radian * std::sin(theta)});
        item->GetObject().GetTransform().SetLocalRotation(-SlotDegrees * i - 22.5f);
        item->Setup();
    }
}

// Folds the wheel's angle into 0 to 360 before dividing, because fmod keeps the sign of a negative
// angle: -1645 gives -205, adding 360 gives 155, and that is slot 3. The result is -1 without a
// wheel or slots.
std::int32_t LuckySpinPopup::SlotUnderPointer() const
{
    const engine::Object* wheel = refs.Spin.Get();
    if (wheel == nullptr || refs.LuckySpinItems.empty()) {
        return -1;
    }
    // Slot i is under the pointer while the wheel stands between 45 i and 45 (i + 1) degrees.
    const float turned = std::fmod(std::fmod(wheel->GetTransform().LocalRotation(), 360.0f) + 360.0f, 360.0f);
    const auto slot = static_cast<std::int32_t>(turned / SlotDegrees);
    return slot % static_cast<std::int32_t>(refs.LuckySpinItems.size());
}

void LuckySpinPopup::Update()
{
    // The pointer strikes a peg at every slot border the wheel passes.
    const engine::Object* wheel = refs.Spin.Get();
    if (!turning_ || wheel == nullptr) {
        return;
    }
    // Rounded down, not toward zero, as the wheel turns into negative angles: -1 gives peg -1 and
    // -46 gives -2. Several borders passed within one update make a single click.
    const auto peg = static_cast<std::int64_t>(std::floor(wheel->GetTransform().LocalRotation() / SlotDegrees));
    if (peg != pegPassed_) {
        pegPassed_ = peg;
        PlaySound(SoundType::LuckySpinHit);
    }
}

void LuckySpinPopup::PlaySkeleton(const char* animation)
{
    if (engine::SkeletonGraphic* graphic = refs.SpinSkeleton.Get()) {
        if (engine::SkeletonAnimation* figure = graphic->Figure()) {
            figure->State().SetAnimation(animation, true);
        }
    }
}

void LuckySpinPopup::SetOverlay(bool shown)
{
    SetActive(refs.Overlay, shown);
    if (ButtonCustom* close = refs.CloseButton.Get()) {
        close->canClick = !shown;
    }
}

} // namespace brimvale::game
