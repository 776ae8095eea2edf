#include "Storm.h"

#include <chrono>
#include <set>

namespace brimvale::killstorm {

using nlohmann::json;

namespace {

bool MovedAside(const std::filesystem::path& dir)
{
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().filename().string().starts_with("player.db.corrupt-")) {
            return true;
        }
    }
    return false;
}

} // namespace

Storm::Storm(StormOptions options, const LevelPlans& plans, std::ostream& out)
    : options_(std::move(options)), random_(options_.Seed), now_(options_.Start), player_(plans, random_, now_), out_(out)
{
    // What each action writes is learned from the actions that answered; these are the keys an
    // action may write before the storm has seen it do so (a first claim, a first skin). Written
    // by the very first start before it answers anything, the first-start dates are never seen
    // changing.
    ledger_.Declare(StartUp, {"DATE_TIME_START", "TIME_START", "CUSTOM_ID"});
    // Every action ends at home, whose arrival keeps the day's books: the calendar moves to today
    // and a new day's quest list starts. The wheel moves its start on as ten-minute periods pass.
    ledger_.Declare(AnyAction, {"DAILY_REWARD_CURRENT", "DAILY_QUEST*", "NUMBER_CURRENTDAILY_QUEST*", "SHOP_VIDEO_*",
                                "LUCKY_SPIN_TIME_START"});
    const std::set<std::string> counts{"NUMBER_CURRENT*", "DAILY_QUEST*", "COIN_TOTAL"};
    const std::set<std::string> skins{"HERO_SKIN_*", "PRINCESS_SKIN_*", "SKIN_HERO_CURRENT", "SKIN_PRINCESS_CURRENT"};
    for (const char* level : {"win", "lose"}) {
        ledger_.Declare(level, counts);
        ledger_.Declare(level, {"INDEX_LEVEL_CURRENT", "PERCENT_PROGRESS_GIFT", "TURKEY_TOTAL*"});
    }
    ledger_.Declare("quests", counts);
    ledger_.Declare("quests", skins);
    ledger_.Declare("quests", {"ACHIEVEMENT*", "CLAIM_FIRST_DAILY_QUEST"});
    ledger_.Declare("daily-reward", counts);
    ledger_.Declare("daily-reward", skins);
    ledger_.Declare("daily-reward", {"DAILY_REWARD*"});
    ledger_.Declare("buy-skin", counts);
    ledger_.Declare("buy-skin", skins);
    ledger_.Declare("build-castle", counts);
    ledger_.Declare("build-castle", {"CASTLE_*", "BUILD_FIRST_KINGDOM_ITEM"});
    ledger_.Declare("spin", counts);
    ledger_.Declare("spin", skins);
    ledger_.Declare("spin", {"LUCKY_SPIN*", "TURKEY_TOTAL*"});
}

bool Storm::Run()
{
    const auto began = std::chrono::steady_clock::now();
    std::filesystem::create_directories(options_.DataDir);
    for (std::size_t life = 0; life < options_.Kills; ++life) {
        if (!Life(life)) {
            break;
        }
    }
    // The last life is not killed: the store must open once more after the last kill.
    if (!failed_) {
        if (auto game = Restart(options_.Kills)) {
            game->Quit();
        }
    }
    figures_.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return !failed_;
}

std::unique_ptr<Session> Storm::Restart(std::size_t life)
{
    ++figures_.Starts;
    auto game = std::make_unique<Session>(options_.DataDir, options_.Seed + static_cast<unsigned>(life), now_);
    json state;
    std::string why;
    try {
        state = game->State();
        if (!state.value("ok", false)) {
            why = "state answered " + state.dump();
        }
    } catch (const GameGone& gone) {
        why = gone.what();
    }
    if (why.empty() && MovedAside(options_.DataDir)) {
        why = "the store was found damaged and moved aside";
    }
    if (!why.empty()) {
        ++figures_.FailedStarts;
        failed_ = true;
        out_ << "life " << life << ": the game failed to start: " << why << "\n";
        return nullptr;
    }
    Snapshot found;
    try {
        found = killstorm::Report(*game, StoredRows(options_.DataDir / "player.db"), ledger_.Acknowledged());
    } catch (const GameGone& gone) {
        ++figures_.FailedStarts;
        failed_ = true;
        out_ << "life " << life << ": the game stopped answering after its start: " << gone.what() << "\n";
        return nullptr;
    }
    std::size_t checked = 0;
    const std::vector<Loss> losses =
        ledger_.CheckAfterRestart(found, state, player_.ExactWrites(), player_.PendingPurchase(), checked);
    figures_.WritesChecked += checked;
    Report(losses, life);
    return game;
}

void Storm::Report(const std::vector<Loss>& losses, std::size_t life)
{
    for (const Loss& loss : losses) {
        ++figures_.WritesLost;
        failed_ = true;
        out_ << "life " << life << ": LOST " << loss.Key << ": expected " << loss.Expected << ", found " << loss.Found
             << "\n";
    }
}

bool Storm::Life(std::size_t life)
{
    std::unique_ptr<Session> game = Restart(life);
    if (!game) {
        return false;
    }
    if (failed_) {
        return false;
    }
    const bool inFlight = std::bernoulli_distribution(0.6)(random_);
    if (options_.Trace) {
        out_ << "life " << life << "\n";
    }
    const std::size_t actionsBeforeKill = std::uniform_int_distribution<std::size_t>(0, 6)(random_);
    try {
        if (inFlight) {
            // Somewhere in the first seconds of play: start-up, an action or its report.
            game->ArmKill(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 4'000'000)(random_)));
        }
        Play(*game, inFlight, actionsBeforeKill);
    } catch (const GameGone& gone) {
        if (!game->DisarmKill()) {
            failed_ = true;
            out_ << "life " << life << ": the game stopped answering without a kill: " << gone.what() << "\n";
            return false;
        }
    }
    game->DisarmKill();
    ++figures_.Kills;
    ++figures_.InFlightByAction[ledger_.InFlight().value_or("(between actions)")];
    if (inFlight && game->KillFiredInFlight()) {
        ++figures_.KillsInFlight;
        ++figures_.InFlightByCommand[game->LastCommand()];
    } else {
        ++figures_.KillsBetween;
    }
    figures_.Commands += game->Commands();
    game->Kill();
    return true;
}

void Storm::Play(Session& game, bool inFlight, std::size_t actionsBeforeKill)
{
    player_.Begin();
    ledger_.Begin(StartUp);
    game.Step(2.5); // the loading screen, then home
    Acknowledge(game, StartUp);
    for (std::size_t done = 0; inFlight || done < actionsBeforeKill; ++done) {
        const Player::Action& action = player_.Pick();
        player_.Begin();
        ledger_.Begin(action.Name);
        Player::GoHome(game);
        action.Play(game);
        Player::Quiesce(game);
        Acknowledge(game, action.Name);
        ++figures_.Actions;
        if (options_.Trace) {
            out_ << "  " << action.Name << (player_.Outcome().empty() ? "" : ": " + player_.Outcome()) << "\n";
        }
    }
    // Killed between commands: right after the last report was answered.
}

void Storm::Acknowledge(Session& game, const std::string& kind)
{
    // The player's main progress, and what the action wrote with a known value.
    Snapshot always{{"COIN_TOTAL", 0},    {"INDEX_LEVEL_CURRENT", 0}, {"SOUND_STATE", 0},      {"MUSIC_STATE", 0},
                    {"SKIN_HERO_CURRENT", ""}, {"DAILY_REWARD_CURRENT", 0}, {"TURKEY_TOTAL", 0}, {"KILLSTORM_NOTE", ""}};
    for (const auto& [key, value] : player_.ExactWrites()) {
        always[key] = value;
    }
    const Snapshot after = ReportChanges(game, StoredRows(options_.DataDir / "player.db"), ledger_.Acknowledged(), always);
    figures_.AcknowledgedWrites += ledger_.Acknowledge(kind, after);
}

} // namespace brimvale::killstorm
