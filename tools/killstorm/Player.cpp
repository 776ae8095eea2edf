/*
 * Plays the game as a person would, by sending taps, clicks and clock changes to a Session and
 * reading its state back. Pick draws an action by weight, and the actions that open a screen start
 * from a button on the home canvas, so GoHome has to come first. Actions leave behind what can be
 * known of their writes: exact_ for single values and purchase_ for a payment. Both are noted
 * before the click or command that causes the write, so the expectation exists if a kill cuts the
 * action short. A button that cannot be clicked ends or shortens an action without an error.
 */
#include "Player.h"

#include <chrono>
#include <cstdio>

namespace brimvale::killstorm {

using nlohmann::json;

namespace {

// The three panel paths below end in a slash, while the screen paths do not and need one added
// when a child is named.
const std::string WinPanel = "PopupCanvas/WinPopup/Panel/";
const std::string LosePanel = "PopupCanvas/LosePopup/Panel/";
const std::string SettingPanel = "PopupCanvas/SettingPopup/Panel/";
const std::string HeroScreen = "PopupCanvas/SkinHeroPopup";
const std::string WorldScreen = "PopupCanvas/WorldPopup";
const std::string BuildScreen = "PopupCanvas/CastlePopup";
const std::string Calendar = "PopupCanvas/DailyRewardPopup";
const std::string QuestFrame = "PopupCanvas/AchievementDailyQuestPopup";
const std::string Wheel = "PopupCanvas/LuckySpinPopup";

// Reads leading digits and ignores what follows, so "250 coins" gives 250. Text without a number,
// or one too large for an int, gives 0.
int Number(const std::string& text)
{
    try {
        return std::stoi(text);
    } catch (const std::exception&) {
        return 0;
    }
}

// The id of the thing the level asks for: tapping it is the plan when the level tool has none.
std::optional<int> GoalId(const json& state)
{
    const json& level = state.at("level");
    // Enemies are searched before items, and the first match wins.
    for (const char* list : {"enemies", "items"}) {
        for (const json& thing : level.at(list)) {
            if (thing.at("target") == level.at("target")) {
                return thing.at("id").get<int>();
            }
        }
    }
    return std::nullopt;
}

// Steps until the hero rests or the level ends, as a player waits before the next tap.
json Settle(Session& game)
{
    // Returns at once when no level is open, so callers must check for "level" before using it.
    // After 30 seconds of game time it gives up and returns the last state.
    json state = game.State();
    for (double waited = 0; waited < 30 && state.contains("level"); waited += 0.25) {
        if (state["level"]["result"] != "playing") {
            break;
        }
        if (state["hero"]["state"] == "Wait") {
            // The state is read again after the extra wait, since the level's result may have
            // changed meanwhile.
            game.Step(1.5);
            return game.State();
        }
        game.Step(0.25);
        state = game.State();
    }
    return state;
}

// The condition is tested before the first step, so one that already holds costs no game time. It
// is tested once more at the end, after the last step.
bool StepUntil(Session& game, double seconds, const std::function<bool()>& done)
{
    for (double waited = 0; waited <= seconds; waited += 0.1) {
        if (done()) {
            return true;
        }
        game.Step(0.1);
    }
    return done();
}

} // namespace

// Adds the unlocked skins to the built stage numbers of the castles: a world with stages 2, 0 and
// 1 adds 3. A new skin or a single stage therefore raises the sum by one, which is what the
// Ledger's purchase check counts on.
int OwnedThings(const json& state)
{
    int owned = 0;
    if (state.contains("skins")) {
        owned += static_cast<int>(state["skins"]["heroUnlocked"].size() + state["skins"]["princessUnlocked"].size());
    }
    if (state.contains("castles")) {
        for (const auto& [name, world] : state["castles"]["worlds"].items()) {
            for (const json& built : world["built"]) {
                owned += built.get<int>();
            }
        }
    }
    return owned;
}

std::string AddDays(const std::string& now, int days)
{
    using namespace std::chrono;
    int y = 0;
    unsigned m = 0;
    unsigned d = 0;
    std::sscanf(now.c_str(), "%d-%u-%u", &y, &m, &d);
    // Going through a count of days carries over months and years: 2026-06-30T12:00:00 plus one
    // day gives 2026-07-01T12:00:00.
    const year_month_day next{sys_days{year{y} / month{m} / day{d}} + std::chrono::days{days}};
    char text[32];
    // Everything after the tenth character is copied as it stands, so the time of day survives.
    // Text shorter than a full date makes substr throw.
    std::snprintf(text, sizeof text, "%04d-%02u-%02u%s", static_cast<int>(next.year()),
                  static_cast<unsigned>(next.month()), static_cast<unsigned>(next.day()), now.substr(10).c_str());
    return text;
}

Player::Player(const LevelPlans& plans, std::mt19937& random, std::string& now)
    : plans_(plans), random_(random), now_(now)
{
    // Levels most, as players do; the rest by turns.
    actions_ = {
        {"win", [this](Session& g) { PlayLevel(g, true); }},
        {"lose", [this](Session& g) { PlayLevel(g, false); }},
        {"settings", [this](Session& g) { ChangeSetting(g); }},
        {"buy-skin", [this](Session& g) { BuySkin(g); }},
        {"build-castle", [this](Session& g) { BuildCastle(g); }},
        {"daily-reward", [this](Session& g) { ClaimDailyReward(g); }},
        {"quests", [this](Session& g) { ClaimQuests(g); }},
        {"spin", [this](Session& g) { Spin(g); }},
        {"next-day", [this](Session& g) { NextDay(g); }},
        {"gift-coins", [this](Session& g) { GiftCoins(g); }},
        {"idle", [this](Session& g) { Idle(g); }},
    };
    // Weights match actions_ by position and add up to 23, so "win" comes up 6 times in 23. A new
    // action needs its weight at the same place, and "win" must stay first because the disk fault
    // rounds take the front action.
    weights_ = {6, 2, 2, 2, 2, 2, 2, 1, 1, 2, 1};
}

const Player::Action& Player::Pick()
{
    // The index drawn is used unchecked, so there must not be more weights than actions.
    std::discrete_distribution<std::size_t> pick(weights_.begin(), weights_.end());
    return actions_[pick(random_)];
}

// Steps until two readings half a second apart agree, so coins and event points still being paid
// out have landed. After 20 seconds it returns even if things still move.
void Player::Quiesce(Session& game)
{
    const auto still = [](const json& state) {
        const json wheel = state.contains("luckySpin") ? state["luckySpin"]["wheel"] : json();
        // A wheel whose figure is "done" still counts as turning, not just one that reports a
        // turn.
        const bool turning =
            wheel.is_object() && (wheel.value("turning", false) || (wheel.contains("figure") && wheel["figure"] == "done"));
        return json{state.value("coins", 0), state.contains("event") ? state["event"].value("total", 0) : 0,
                    state.contains("event") ? state["event"].value("shown", 0) : 0, turning};
    };
    json before = still(game.State());
    for (double waited = 0; waited < 20; waited += 0.5) {
        game.Step(0.5);
        const json now = still(game.State());
        // A wheel that keeps turning gives equal readings, so equality alone would end the wait
        // too soon.
        if (now == before && !now[3].get<bool>()) {
            return;
        }
        before = now;
    }
}

void Player::GoHome(Session& game)
{
    json state = game.State();
    // A level can be open whatever the scene is called, so both are tested before the home screen
    // is taken as reached.
    if (state.value("scene", "") != "HomeScene" || state.contains("level")) {
        game.Send({{"cmd", "load"}, {"scene", "HomeScene"}});
        game.Step(0.5);
        state = game.State();
    }
    // Each back key is followed by a step and a new reading, and four tries bound the loop for
    // popups that ignore the key.
    for (int tries = 0; tries < 4 && !state["popups"].empty(); ++tries) {
        game.Send({{"cmd", "back"}});
        game.Step(0.4);
        state = game.State();
    }
    if (!state["popups"].empty()) {
        // Popups that take no back key (a gift, a congratulation) go with the screen.
        game.Send({{"cmd", "load"}, {"scene", "HomeScene"}});
        game.Step(0.5);
    }
}

void Player::PlayLevel(Session& game, bool win)
{
    game.Send({{"cmd", "load"}, {"scene", "GameScene"}});
    game.Step(0.5);
    json state = Settle(game);
    if (!state.contains("level")) {
        return;
    }
    // Noted before the first tap: a player at index 4 is expected to be stored at 5 if the win is
    // written.
    exact_["INDEX_LEVEL_CURRENT"] = state.value("levelIndex", 0) + 1;
    std::vector<std::int32_t> taps;
    if (const LevelPlan* plan = plans_.Find(state["level"]["name"].get<std::string>())) {
        if (win && plan->Win) {
            taps = *plan->Win;
        } else if (!win && plan->Lose) {
            taps = *plan->Lose;
        }
    }
    // Only a win falls back on tapping the goal. A losing run without a plan makes no taps, and
    // its level may still be in play when it goes home.
    if (taps.empty() && win) {
        if (const auto goal = GoalId(state)) {
            taps.push_back(*goal);
        }
    }
    for (std::int32_t tap : taps) {
        if (state["level"]["result"] != "playing") {
            break;
        }
        // A refused tap drops the rest of the plan, since later taps count on the earlier ones
        // having happened.
        if (!game.Send({{"cmd", "tap"}, {"target", tap}}).value("ok", false)) {
            break;
        }
        state = Settle(game);
    }
    // The number is the length of the plan, not the taps made, which can be fewer when the loop
    // stopped early.
    outcome_ = state["level"]["result"].get<std::string>() + " " + state["level"]["name"].get<std::string>() +
               " after " + std::to_string(taps.size()) + " planned taps";
    if (state["level"]["result"] == "won") {
        // The win screen pays the level's coins as it shows; the bar then fills.
        StepUntil(game, 12, [&] { return game.Active(WinPanel + "TapToContinueButton"); });
        // The draw comes first, so about one win in three looks for the video button, and the
        // others skip it.
        if (std::uniform_int_distribution(0, 2)(random_) == 0 && game.Active(WinPanel + "ClaimX5Button") &&
            game.Click(WinPanel + "ClaimX5Button", 0.1)) {
            // A video for five times the coins: watch it, close it, let the coins fly in.
            StepUntil(game, 10, [&] {
                return game.Send({{"cmd", "find"}, {"path", "AdView/Countdown"}}).value("text", "") ==
                       "Thanks for watching";
            });
            game.Click("AdView/CloseAdButton", 4);
        }
        // The rating prompt (over one level's win screen) and the gift of a filled bar come first.
        for (const char* over : {"PopupCanvas/RatingPopup/Panel/CloseButton", "PopupCanvas/GiftPopup/Panel/CloseButton"}) {
            // Ends when the popup is gone or a click lands, and after three failed clicks at the
            // latest.
            for (int tries = 0; tries < 3 && game.Active(over) && !game.Click(over, 0.4); ++tries) {
                game.Step(0.4); // still fading in
            }
        }
        if (!game.Click(WinPanel + "TapToContinueButton", 1)) {
            outcome_ += ", but could not go on: " + game.State()["popups"].dump();
        }
    } else if (state["level"]["result"] == "lost") {
        // The replay button is awaited only so that the lose screen has shown; it is not clicked.
        StepUntil(game, 3, [&] { return game.Active(LosePanel + "TapToReplayButton"); });
    }
    GoHome(game);
}

void Player::ChangeSetting(Session& game)
{
    if (!game.Click("Canvas/SettingsButton")) {
        return;
    }
    const bool sound = std::uniform_int_distribution(0, 1)(random_) == 0;
    const json player = game.State()["player"];
    // The switch is about to flip, so the expected value is the opposite of the current one: 0 if
    // it is on, 1 if it is off. A missing setting is read as on.
    exact_[sound ? "SOUND_STATE" : "MUSIC_STATE"] = player.value(sound ? "sound" : "music", true) ? 0 : 1;
    game.Click(SettingPanel + (sound ? "SoundSwitchRow/SoundSwitch" : "MusicSwitchRow/MusicSwitch"), 0.1);
    game.Send({{"cmd", "back"}});
    game.Step(0.4);
}

// Call this before the click that pays. It records the coins and things owned beforehand, and a
// reading taken afterwards would already include the purchase.
void Player::NotePurchase(Session& game, int price)
{
    const json state = game.State();
    purchase_ = Purchase{state.value("coins", 0), OwnedThings(state), price};
}

void Player::BuySkin(Session& game)
{
    if (!game.Click("Canvas/SkinButton")) {
        return;
    }
    // An empty path means that no skin is on offer, in which case the screen is just closed again.
    const std::string buy = game.FindUnder(HeroScreen + "/Panel/List/Content", "ButtonBuy");
    if (!buy.empty()) {
        const int price = Number(game.Send({{"cmd", "find"}, {"path", buy + "/Label"}}).value("text", ""));
        NotePurchase(game, price);
        if (!game.Click(buy, 0.2)) {
            purchase_.reset(); // below the list's window: nothing was bought
        } else {
            outcome_ = "bought a skin for " + std::to_string(price);
        }
    }
    game.Click(HeroScreen + "/Panel/CloseButton", 0.4);
}

void Player::BuildCastle(Session& game)
{
    // The second click runs only if the first one worked, as its button is on the screen that the
    // first one opens.
    if (!game.Click("Canvas/CastleButton") || !game.Click(WorldScreen + "/BuildButton")) {
        return;
    }
    for (const char* name : {"BuildButton", "UpgradeButton"}) {
        const std::string button = game.FindUnder(BuildScreen + "/Panel", name);
        if (button.empty()) {
            continue;
        }
        // Cuts off the button's own name, leaving the parent that also holds the price.
        const std::string right = button.substr(0, button.rfind('/'));
        const int price = Number(game.Send({{"cmd", "find"}, {"path", right + "/Price/Cost"}}).value("text", ""));
        NotePurchase(game, price);
        if (game.Click(button, 2.5)) {
            outcome_ = "built a castle stage for " + std::to_string(price);
            // One purchase per action, because purchase_ has room for a single price and a single
            // set of earlier figures.
            break;
        }
        // The click failed, so the note is withdrawn before the next button is tried.
        purchase_.reset();
    }
}

void Player::ClaimDailyReward(Session& game)
{
    if (!game.Click("Canvas/DailyRewardButton")) {
        return;
    }
    const std::string claim = game.FindUnder(Calendar + "/Panel", "ClaimButton");
    // The wait that follows has a random length, so the action can end with some of the coins
    // still on their way.
    if (!claim.empty() && game.Click(claim, 0.3)) {
        // The coins fly to the wallet one by one, each stored as it lands.
        game.Step(std::uniform_real_distribution(0.1, 4.0)(random_));
    }
}

void Player::ClaimQuests(Session& game)
{
    if (!game.Click("Canvas/QuestButton")) {
        return;
    }
    const std::string quest = game.FindUnder("PopupCanvas/DailyQuestPopup/Panel/List/Content", "ButtonActive");
    if (!quest.empty() && game.Click(quest, 0.3)) {
        game.Step(3);
    }
    // Achievements are tried whether or not a quest was claimed, and their gift popup is a second
    // claim after the first click.
    if (game.Click(QuestFrame + "/Panel/AchievementButton")) {
        const std::string achievement = game.FindUnder("PopupCanvas/AchievementPopup/Panel/List/Content", "ButtonActive");
        if (!achievement.empty() && game.Click(achievement, 0.3)) {
            game.Step(3);
            game.Click("PopupCanvas/AchievementGiftPopup/Panel/ClaimButton", 0.4);
        }
    }
}

void Player::Spin(Session& game)
{
    if (!game.Click("Canvas/LuckySpinButton")) {
        return;
    }
    if (game.Click(Wheel + "/Panel/SpinNowBtn", 0.1)) {
        // The action can end at different points of the spin, with the wheel perhaps still
        // turning; Quiesce is what waits for it.
        game.Step(std::uniform_real_distribution(2.0, 12.0)(random_));
    }
}

void Player::NextDay(Session& game)
{
    // The new day is kept as well as sent, so repeated calls move on by one day each instead of
    // returning to the same date.
    now_ = AddDays(now_, 1);
    game.Send({{"cmd", "clock"}, {"now", now_}});
    game.Step(0.5);
}

void Player::GiftCoins(Session& game)
{
    // A plain `set`, the one write whose value the storm knows before the game answers.
    const int coins = game.State().value("coins", 0);
    // The random number makes a gift's note differ from the one before, so a note left over from
    // an earlier gift can be told apart.
    const std::string note = "gift " + std::to_string(std::uniform_int_distribution(0, 1 << 30)(random_));
    // Both values are noted before either is sent. The two commands are separate, so a kill
    // between them can leave the new coins with the old note: from 100 coins, 600 stored and the
    // note unchanged.
    exact_["COIN_TOTAL"] = coins + 500;
    exact_["KILLSTORM_NOTE"] = note;
    game.Send({{"cmd", "set"}, {"key", "COIN_TOTAL"}, {"int", coins + 500}});
    game.Send({{"cmd", "set"}, {"key", "KILLSTORM_NOTE"}, {"string", note}});
}

void Player::Idle(Session& game)
{
    // Time passes without input, so any write during this action comes from the game itself.
    game.Step(std::uniform_real_distribution(0.1, 3.0)(random_));
}

} // namespace brimvale::killstorm
