#pragma once

#include <functional>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "LevelPlans.h"
#include "Session.h"

namespace brimvale::killstorm {

// What a purchase is about to pay, read from the game just before its click: after a kill during
// it, the coins and the things owned must both have moved, or neither.
struct Purchase {
    int Coins = 0;  // the coin total before
    int Owned = 0;  // skins owned and castle stages built before
    int Price = 0;
};

// The coin total and the count of things bought (skins owned, castle stages built) in a `state`.
int OwnedThings(const nlohmann::json& state);

// A seeded random player: each action is what a player does from the home screen, through the
// driver's real commands (clicks, taps, steps, the clock), and leaves the game at home.
class Player {
public:
    Player(const LevelPlans& plans, std::mt19937& random, std::string& now);

    struct Action {
        std::string Name;
        std::function<void(Session&)> Play;
    };
    const std::vector<Action>& Actions() const { return actions_; }
    const Action& Pick();

    // Set by an action just before the click that pays; cleared when the action starts.
    const std::optional<Purchase>& PendingPurchase() const { return purchase_; }
    // Keys the action in progress writes with a value known before it answers: after a kill
    // during it, each holds its value before the action or exactly this one.
    const std::map<std::string, nlohmann::json>& ExactWrites() const { return exact_; }
    void Begin()
    {
        outcome_.clear();
        purchase_.reset();
        exact_.clear();
    }

    // What the last action came to, for --trace ("won wolf_pack", "bought a skin for 1000").
    const std::string& Outcome() const { return outcome_; }

    // Waits until nothing the action started is still landing (coins or event tokens in flight,
    // a wheel turning), so that no write of one action comes during the next.
    static void Quiesce(Session& game);

    // From wherever the game is to the home screen with no popup open.
    static void GoHome(Session& game);

private:
    void PlayLevel(Session& game, bool win);
    void ChangeSetting(Session& game);
    void BuySkin(Session& game);
    void BuildCastle(Session& game);
    void ClaimDailyReward(Session& game);
    void ClaimQuests(Session& game);
    void Spin(Session& game);
    void NextDay(Session& game);
    void GiftCoins(Session& game);
    void Idle(Session& game);
    void NotePurchase(Session& game, int price);

    const LevelPlans& plans_;
    std::mt19937& random_;
    std::string& now_;
    std::vector<Action> actions_;
    std::vector<int> weights_;
    std::optional<Purchase> purchase_;
    std::map<std::string, nlohmann::json> exact_;
    std::string outcome_;
};

// `now` (YYYY-MM-DDTHH:MM:SS) moved on by whole days.
std::string AddDays(const std::string& now, int days);

} // namespace brimvale::killstorm
