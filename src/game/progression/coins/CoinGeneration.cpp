/*
 * Flies coins from one object to another and pays the prize as they land. GenerateCoin sets up a
 * flight, LaunchAfterPause releases coins one after another, and Launch scatters each before
 * sending it to the target. Arrive counts the landings, and the last one calls Land, which ends
 * the flight and runs the closing callback. The paying methods hang the wallet and the stored debt
 * on those callbacks. Positions are worked out in canvas space when both ends are laid out, else
 * in world space.
 */
#include "game/progression/coins/CoinGeneration.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/shell/config/SoundType.h"
#include "game/shell/data/Data.h"
#include "game/shell/sound/SoundController.h"

namespace brimvale::game {

using engine::Handle;
using engine::Object;
using engine::Vec2;

namespace {

engine::UiRect* LaidOutRect(const Object& object)
{
    // A rect not yet laid out counts as none, which sends the callers to their world-space branch.
    engine::UiRect* rect = object.GetComponent<engine::UiRect>().Get();
    return rect != nullptr && rect->IsLaidOut() ? rect : nullptr;
}

float Length(Vec2 v)
{
    return std::sqrt(v.x * v.x + v.y * v.y);
}

} // namespace

namespace {

bool FlyingUnder(const engine::Object& object)
{
    for (const auto& flight : object.GetComponents<CoinGeneration>()) {
        if (flight && flight->IsFlying()) {
            return true;
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (FlyingUnder(object.Child(i))) {
            return true;
        }
    }
    return false;
}

} // namespace

bool CoinGeneration::AnyFlying(const engine::Engine& engine)
{
    for (std::size_t i = 0; i < engine.RootCount(); ++i) {
        if (engine.RootAt(i).IsAlive() && FlyingUnder(engine.RootAt(i))) {
            return true;
        }
    }
    return false;
}

void CoinGeneration::Start()
{
    // A flight may begin before Start runs; hiding the overlay then would take it away from coins
    // already on their way.
    if (!flying_) {
        SetOverlay(false);
    }
}

void CoinGeneration::SetOverlay(bool shown)
{
    if (Object* overlay = Overlay.Get()) {
        overlay->SetActive(shown);
    }
}

void CoinGeneration::GenerateCoin(Callback moveOneCoinDone, Callback moveAllCoinDone, Handle<Object> from,
                                  Handle<Object> to, std::int32_t numberCoin)
{
    moveOneCoinDone_ = std::move(moveOneCoinDone);
    moveAllCoinDone_ = std::move(moveAllCoinDone);
    // An empty handle or a negative count keeps the value already set. A count of 0 is a real
    // value and ends the flight at once.
    if (from) {
        From = std::move(from);
    }
    if (to) {
        To = std::move(to);
    }
    if (numberCoin >= 0) {
        NumberCoin = numberCoin;
    }
    numberCoinMoveDone_ = 0;
    flying_ = true;
    SetOverlay(true);
    if (NumberCoin <= 0) {
        // Nothing will arrive to end it (a spin that won no items): the flight is over already.
        Land();
        return;
    }
    LaunchAfterPause(0, NumberCoin);
}

void CoinGeneration::PayCoins(std::int32_t prize, Handle<Object> from, Handle<Object> to, Callback then)
{
    // The debt is stored before a coin flies, so coins still in the air are on record. A negative
    // prize adds nothing to it. PayOwedCoins skips this step and is for prizes already counted in
    // the debt.
    Data::SetCoinsOwed(Data::CoinsOwed() + std::max(prize, 0));
    PayOwedCoins(prize, std::move(from), std::move(to), std::move(then));
}

void CoinGeneration::PayOwedCoins(std::int32_t prize, Handle<Object> from, Handle<Object> to, Callback then)
{
    // The drawn coins need not equal the prize. With 100 in the wallet, a prize of 50 and 10
    // coins, the landings bring the total to 110 and the debt from 50 to 40; the closing callback
    // then clears the 40 and sets 150.
    const std::int32_t finalTotal = Data::CoinTotal() + prize;
    // What this flight still owes the wallet; the stored debt is the sum over every flight.
    auto owing = std::make_shared<std::int32_t>(std::max(prize, 0));
    GenerateCoin(
        [owing] {
            const auto together = Data::Together();
            // Once this flight's share is used up, further coins leave the debt alone, so they
            // cannot eat into what another flight owes.
            if (*owing > 0) {
                --*owing;
                Data::SetCoinsOwed(Data::CoinsOwed() - 1);
            }
            Data::SetCoinTotal(Data::CoinTotal() + 1);
        },
        [owing, finalTotal, then = std::move(then)] {
            {
                // The inner braces end this guard before the caller's callback runs.
                const auto together = Data::Together();
                Data::SetCoinsOwed(Data::CoinsOwed() - *owing);
                *owing = 0;
                Data::SetCoinTotal(finalTotal);
            }
            if (then) {
                then();
            }
        },
        std::move(from), std::move(to));
}

void CoinGeneration::LaunchAfterPause(std::int32_t index, std::int32_t count)
{
    if (index >= count) {
        return;
    }
    engine::Engine& engine = GetEngine();
    // Delay is in milliseconds and the engine's timer in seconds. Each pause is drawn only after
    // the previous launch, so the pauses add up: with Delay 100, ten coins take at most about a
    // second to leave.
    const double pause = engine.Rng().Range(0, Delay) / 1000.0;
    engine.After(
        pause,
        [this, index, count] {
            Launch();
            LaunchAfterPause(index + 1, count);
        },
        Life());
}

void CoinGeneration::Launch()
{
    Object* from = From.Get();
    Handle<Object> coin = CoinTemplate ? CoinTemplate(GetObject()) : GetObject().CreateChild("Coin");
    if (!coin) {
        return;
    }
    // Parent first: the scale and position set next are relative to it.
    coin->SetParent(&GetObject());
    coin->GetTransform().SetLocalScale({Scale, Scale});
    const Vec2 start = from != nullptr ? LocalPointOf(*from, *coin) : coin->GetTransform().LocalPosition();
    coin->GetTransform().SetLocalPosition(start);

    if (SoundController* sound = SoundController::Instance()) {
        sound->PlayOnce(SoundType::CoinMove);
    }

    // Uniform over the disc: the radius goes with the square root of the draw.
    engine::Random& rng = GetEngine().Rng();
    // A draw of 0.25 gives half the radius, so a quarter of the coins fall in the inner half,
    // which has a quarter of the area. Without the root they would crowd the middle.
    const float radius = WorldUnit() * std::sqrt(rng.Range(0.0f, 1.0f));
    const float angle = rng.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    const Vec2 scatter = start + Vec2{radius * std::cos(angle), radius * std::sin(angle)};

    Object* coinObject = coin.Get();
    // The move and its completion use both this component and the coin, so the alive check asks
    // for both before going on.
    GetEngine().Tweens().Play(
        engine::MoveLocalTo(*coinObject, scatter, DurationNear)
            .SetEase(EaseNear)
            .SetAliveCheck([life = Life(), coin] { return life->alive && static_cast<bool>(coin); })
            .OnComplete([this, coin] {
                if (!coin) {
                    return;
                }
                // The target may have moved during the scatter: aim at where it is now.
                const Vec2 end =
                    To ? LocalPointOf(*To, *coin) : coin->GetTransform().LocalPosition();
                GetEngine().Tweens().Play(engine::MoveLocalTo(*coin, end, DurationTarget)
                                              .SetEase(EaseTarget)
                                              .SetAliveCheck([life = Life(), coin] {
                                                  return life->alive && static_cast<bool>(coin);
                                              })
                                              .OnComplete([this, coin] {
                                                  if (coin) {
                                                      Arrive(*coin);
                                                  }
                                              }));
            }));
}

void CoinGeneration::Arrive(Object& coin)
{
    ++numberCoinMoveDone_;
    GetEngine().Destroy(coin);
    if (moveOneCoinDone_) {
        // Called through a copy, because the callback may start a new flight, and GenerateCoin
        // would then replace the member while it is still running.
        Callback one = moveOneCoinDone_;
        one();
    }
    if (numberCoinMoveDone_ == NumberCoin) {
        Land();
    }
}

void CoinGeneration::Land()
{
    // Cleared before the callback, so code run from there already finds this flight ended.
    flying_ = false;
    if (moveAllCoinDone_) {
        Callback all = moveAllCoinDone_;
        all();
    }
    SetOverlay(false);
}

Vec2 CoinGeneration::LocalPointOf(Object& target, Object& coin) const
{
    const engine::UiRect* own = LaidOutRect(GetObject());
    const engine::UiRect* theirs = LaidOutRect(target);
    if (own != nullptr && theirs != nullptr) {
        // In this object's space (its pivot at the origin), then less the coin's anchor point,
        // since a UI element's local position is measured from its anchors.
        const Vec2 point = own->ToScreen().Inverse().Apply(theirs->ScreenCentre());
        Vec2 base{};
        if (const engine::UiRect* rect = coin.GetComponent<engine::UiRect>().Get()) {
            const engine::RectF area = own->LocalRect();
            // Anchors are fractions of this object's area. With X -50 and W 100, an anchor of 0
            // lies at -50, so a point at 20 becomes 70; an anchor of 0.5 lies at 0 and leaves it
            // at 20. When the two anchors differ, the pivot picks the spot between them.
            const Vec2 lo{area.X + rect->AnchorMin.x * area.W, area.Y + rect->AnchorMin.y * area.H};
            const Vec2 hi{area.X + rect->AnchorMax.x * area.W, area.Y + rect->AnchorMax.y * area.H};
            base = lo + Vec2{(hi.x - lo.x) * rect->Pivot.x, (hi.y - lo.y) * rect->Pivot.y};
        }
        return point - base;
    }
    return GetTransform().InverseTransformPoint(target.GetTransform().Position());
}

float CoinGeneration::WorldUnit() const
{
    const engine::UiRect* own = LaidOutRect(GetObject());
    if (own == nullptr) {
        // World space: this object's scale shrinks or stretches the unit.
        const Vec2 a = GetTransform().InverseTransformPoint({0, 0});
        // Subtracting two converted points cancels this object's position and leaves its scale: at
        // scale 2 the unit is 0.5.
        const Vec2 b = GetTransform().InverseTransformPoint({1, 0});
        return Length(b - a);
    }
    // On a canvas: the camera's metre in screen pixels, then in this object's units.
    const engine::Canvas* root = nullptr;
    // The walk goes on past the first canvas found, so the topmost one wins and a nested canvas
    // does not set the size.
    for (const Object* o = &GetObject(); o != nullptr; o = o->Parent()) {
        if (const engine::Canvas* canvas = o->GetComponent<engine::Canvas>().Get()) {
            root = canvas;
        }
    }
    const engine::Camera* camera = engine::Camera::Main(GetEngine()).Get();
    const float pixelsPerLocal = Length(own->ToScreen().ApplyVector({1, 0}));
    // LensSize and pixelsPerLocal are divisors below, so zero or less falls back to a unit of 1.
    if (root == nullptr || camera == nullptr || camera->LensSize <= 0 || pixelsPerLocal <= 0) {
        return 1.0f;
    }
    const float screenHeight = root->Size().y * root->Scale();
    // LensSize is half the visible height. A screen 1920 pixels high with LensSize 5 gives 192
    // pixels per metre; at 2 pixels per local unit the result is 96.
    const float pixelsPerMetre = screenHeight / (2.0f * camera->LensSize);
    return pixelsPerMetre / pixelsPerLocal;
}

} // namespace brimvale::game
