#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "engine/core/Engine.h"

namespace brimvale::platform {

// How the game's own ad server behaves: how long a load takes (game time), how often a load
// is filled, how long a video runs before it may pay.
struct LocalAdOptions {
    double LoadSeconds = 1;
    double FillRate = 1;
    double VideoSeconds = 5;
};

// The value a paid impression earned, as the networks report it.
struct AdValue {
    std::int64_t ValueMicros = 0;
    std::string CurrencyCode;
    // The network's precision code: 0 unknown, 1 estimated, 2 publisher provided, 3 precise.
    int Precision = 0;
};

// The ad server behind both local networks. Loads answer after the configured time on the
// game's frame loop, so every network callback arrives on the main thread; whether a load is
// filled is drawn from the network's own generator, leaving the game's random draws alone.
class LocalAdSupply {
public:
    LocalAdSupply(engine::Engine& engine, LocalAdOptions options, std::uint32_t seed = 1)
        : engine_(&engine), options_(options), random_(seed)
    {
    }

    engine::Engine& Engine() const { return *engine_; }
    LocalAdOptions& Options() { return options_; }
    const LocalAdOptions& Options() const { return options_; }

    // `answer(filled)` runs after LoadSeconds of game time.
    void Load(std::function<void(bool filled)> answer)
    {
        const bool filled = std::uniform_real_distribution<double>(0.0, 1.0)(random_) < options_.FillRate;
        engine_->After(options_.LoadSeconds, [answer = std::move(answer), filled] { answer(filled); });
    }

private:
    engine::Engine* engine_;
    LocalAdOptions options_;
    std::mt19937 random_;
};

} // namespace brimvale::platform
