#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "engine/tween/Ease.h"

namespace brimvale::game {

// A reward made visible: a burst of coins (or any other icon) flies from a source to the
// counter, each on two legs: a scatter around the source, then a dash to where the target is
// when the scatter ends. The flight only animates; callers pay the real amount in the callbacks
// (PayCoins does it for the wallet). While coins fly the overlay stops taps from going through.
//
// Positions are read in the generator's own space: on a laid-out canvas through the screen (so
// a coin can be sent to a counter on another canvas), otherwise through world positions.
class CoinGeneration final : public engine::Component {
public:
    using Callback = std::function<void()>;
    // Makes one flying coin under `parent`.
    using ObjectTemplate = std::function<engine::Handle<engine::Object>(engine::Object& parent)>;

    CoinGeneration(engine::Handle<engine::Object> overlay, ObjectTemplate coinTemplate, engine::Handle<engine::Object> from,
                   engine::Handle<engine::Object> to)
        : Overlay(std::move(overlay)), CoinTemplate(std::move(coinTemplate)), From(std::move(from)), To(std::move(to))
    {
    }

    engine::Handle<engine::Object> Overlay;
    ObjectTemplate CoinTemplate;
    engine::Handle<engine::Object> From;
    engine::Handle<engine::Object> To;
    std::int32_t NumberCoin = 20;          // 0 (or less) ends the flight at once
    std::int32_t Delay = 20;               // ms, exclusive bound of the pause before each coin
    float DurationNear = 0.7f;             // s, the scatter
    float DurationTarget = 0.5f;           // s, the dash to the target
    engine::Ease EaseNear = engine::Ease::OutFlash;
    engine::Ease EaseTarget = engine::Ease::OutCirc;
    float Scale = 0.7f;

    // Returns at once. A null `from` or `to` and a negative count fall back to the component's
    // own; the points used are written back into From and To. A flight of no coins ends before
    // this returns: moveAllCoinDone runs and the overlay is hidden again.
    void GenerateCoin(Callback moveOneCoinDone, Callback moveAllCoinDone, engine::Handle<engine::Object> from = {},
                      engine::Handle<engine::Object> to = {}, std::int32_t numberCoin = -1);
    void SetNumberCoin(std::int32_t n) { NumberCoin = n; }

    // The wallet's flight: every arriving coin adds one to the stored total so the counter
    // ticks, and after the last the total is set to its value now plus `prize`, whatever the
    // number of coins. `then` (may be empty) runs after that. The coins not landed yet are stored
    // as owed (Data::CoinsOwed) until they land, so a run killed mid-flight loses none of them.
    void PayCoins(std::int32_t prize, engine::Handle<engine::Object> from = {}, engine::Handle<engine::Object> to = {},
                  Callback then = {});
    // PayCoins for a prize whose coins the caller stored as owed already, at a claim made before
    // its flight can start (the wheel owes its coins from the draw, before it turns): the coins
    // land from that debt and nothing is added to it.
    void PayOwedCoins(std::int32_t prize, engine::Handle<engine::Object> from = {}, engine::Handle<engine::Object> to = {},
                      Callback then = {});

    bool IsFlying() const { return flying_; }
    // Whether any flight of the run is under way, on any screen or popup.
    static bool AnyFlying(const engine::Engine& engine);
    std::int32_t NumberCoinMoveDone() const { return numberCoinMoveDone_; }

protected:
    void Start() override;

private:
    // The routine: a random pause, then coin `index`, until `count` coins are out.
    void LaunchAfterPause(std::int32_t index, std::int32_t count);
    void Launch();
    void Arrive(engine::Object& coin);
    // The end of a flight: the caller's last step, then taps go through again.
    void Land();
    // Where `target` is, as a local position of a coin under this object.
    engine::Vec2 LocalPointOf(engine::Object& target, engine::Object& coin) const;
    // One world unit in this object's space.
    float WorldUnit() const;
    void SetOverlay(bool shown);

    std::int32_t numberCoinMoveDone_ = 0;
    Callback moveOneCoinDone_;
    Callback moveAllCoinDone_;
    bool flying_ = false;
};

} // namespace brimvale::game
