/*
 * Puts the game through a failing disk and checks what it kept. For each fault in the table,
 * RunDiskFaultRounds makes a small disk and hands it to Round, which plays, takes a snapshot,
 * turns the fault on, tries to write, kills the game, lifts the fault and starts the game again.
 * Two snapshots decide the result: what was reported before the fault and what was reported under
 * it. Problems are gathered as text, and an empty list means that the round held.
 */
#include "DiskFaultRounds.h"

#include <functional>
#include <memory>
#include <random>

#include "Ledger.h"
#include "Player.h"
#include "Session.h"
#include "Snapshot.h"
#include "platform/DiskFaults.h"

namespace brimvale::killstorm {

using brimvale::platform::tests::SmallDisk;
using nlohmann::json;

namespace {

// Compared whole with the banner's text, so a change to the game's wording has to be made here
// too.
const std::string CannotSave = "Your progress cannot be saved right now.";

struct DiskFault {
    const char* Name;
    // Whether the fault comes while the game runs. A file system with files open for writing
    // cannot be made read-only (the kernel refuses with EBUSY, on a phone too), so that fault
    // comes while the game is down after a kill, over the journal the kill left behind.
    bool WhileRunning;
    std::function<std::string(SmallDisk&)> Begin; // "" when the fault is on, else why not
    std::function<std::string(SmallDisk&)> Lift;
};

const DiskFault Faults[] = {
    {"full disk", true,
     [](SmallDisk& disk) {
         disk.Fill();
         return std::string();
     },
     [](SmallDisk& disk) {
         disk.Free();
         return std::string();
     }},
    {"read-only data directory", false, [](SmallDisk& disk) { return disk.SetReadOnly(true); },
     [](SmallDisk& disk) { return disk.SetReadOnly(false); }},
};

// Gives "" both when the banner is not active and when the answer carries no text, so either one
// fails the comparison with CannotSave.
std::string Notice(Session& game)
{
    if (!game.Active("SaveNoticeCanvas/Banner")) {
        return "";
    }
    return game.Send({{"cmd", "find"}, {"path", "SaveNoticeCanvas/Banner/Message"}}).value("text", "");
}

// A kill right after an answer, counted with the commands the session ran.
void KillBetweenCommands(Session& game, Figures& figures)
{
    figures.Commands += game.Commands();
    game.Kill();
    ++figures.Kills;
    ++figures.KillsBetween;
}

// One round; the problems it found, empty when it held.
std::vector<std::string> Round(const DiskFault& fault, SmallDisk& disk, unsigned seed, const LevelPlans& plans,
                               Figures& figures)
{
    std::vector<std::string> problems;
    std::mt19937 random(seed);
    std::string now = "2026-06-01T12:00:00";
    Player player(plans, random, now);
    const std::filesystem::path store = disk / "player.db";

    Snapshot before;
    Snapshot during;
    {
        // Held by pointer because a fault that comes while the game is down needs a second session
        // in the same variable.
        auto game = std::make_unique<Session>(disk.Path(), seed, now);
        ++figures.Starts;
        game->Step(2.5);
        for (int i = 0; i < 4; ++i) {
            const Player::Action& action = player.Pick();
            Player::GoHome(*game);
            action.Play(*game);
            ++figures.Actions;
        }
        before = Report(*game, StoredRows(store), {});

        if (!fault.WhileRunning) {
            KillBetweenCommands(*game, figures);
        }
        // The "skipped: " prefix is a signal to RunDiskFaultRounds, which looks for it on a list
        // of exactly one problem. Keep the two in step.
        if (const std::string why = fault.Begin(disk); !why.empty()) {
            problems.push_back("skipped: " + why);
            return problems;
        }
        if (!fault.WhileRunning) {
            // The new session is built before the old object is destroyed, but the old process was
            // already killed above.
            game = std::make_unique<Session>(disk.Path(), seed + 1, now);
            ++figures.Starts;
            if (!game->State().value("ok", false)) {
                ++figures.FailedStarts;
                problems.push_back("the game failed to start under the fault");
                return problems;
            }
            // It starts on everything stored, the kill's journal included.
            for (const auto& [key, value] : Report(*game, {}, before)) {
                ++figures.WritesChecked;
                if (before.at(key) != value) {
                    problems.push_back("started under the fault with " + key + " " + Text(value) + " instead of " +
                                       Text(before.at(key)));
                }
            }
            // The loop above sees just the keys that Report returned, so a key that vanished would
            // pass unnoticed there. Here each key is asked for alone and has to come back.
            for (const auto& [key, value] : before) {
                if (!Report(*game, {}, {{key, value}}).contains(key)) {
                    ++figures.WritesLost;
                    problems.push_back("LOST " + key + " under the fault: expected " + Text(value) + ", found (absent)");
                }
            }
        }
        // Under the fault: a write the driver makes, then the game's own writes of a level won.
        const json refused = game->Send({{"cmd", "set"}, {"key", "KILLSTORM_NOTE"}, {"string", "under the fault"}});
        // The default is true here and false in the other checks of "ok", so an answer without the
        // field counts as a problem in each case.
        if (refused.value("ok", true)) {
            problems.push_back("a set under the fault answered ok: " + refused.dump());
        } else if (refused.value("error", "").find("player.db") == std::string::npos) {
            problems.push_back("the refusal does not name the store: " + refused.dump());
        }
        // Gives the game time to put up its banner before the text is read.
        game->Step(0.35);
        if (const std::string shown = Notice(*game); shown != CannotSave) {
            problems.push_back("the player was told \"" + shown + "\" instead of \"" + CannotSave + "\"");
        }
        // The front action is "win" in the list that Player's constructor builds, and this step
        // relies on that order.
        const Player::Action& win = player.Actions().front();
        Player::GoHome(*game);
        win.Play(*game);
        const json state = game->State();
        if (!state.value("ok", false) || state["faults"].value("count", 0) != 0) {
            problems.push_back("the game faulted under the fault: " + state.dump());
        }
        // Taken before the kill, because values that the disk refused exist only in the game's
        // memory.
        during = Report(*game, {{"KILLSTORM_NOTE", "a string"}}, before);
        KillBetweenCommands(*game, figures);
    }
    // The session under the fault has been killed and its object destroyed by the end of the
    // block, so nothing of this round is running when the fault is lifted.
    if (const std::string why = fault.Lift(disk); !why.empty()) {
        problems.push_back("could not lift the fault: " + why);
        return problems;
    }

    Session again(disk.Path(), seed + 1, now);
    ++figures.Starts;
    const json state = again.State();
    if (!state.value("ok", false)) {
        ++figures.FailedStarts;
        problems.push_back("the game failed to start after the fault: " + state.dump());
        return problems;
    }
    const Snapshot found = Report(again, StoredRows(store), before);
    for (const auto& [key, value] : before) {
        ++figures.WritesChecked;
        const auto now_ = found.find(key);
        // A missing key becomes null, which differs from a stored value and is printed by Text as
        // "(absent)".
        const json seen = now_ == found.end() ? json() : now_->second;
        // With 100 coins before the fault and 150 reported under it, finding 100 or 150 passes,
        // while 120 or no value at all is a loss.
        const auto inFault = during.find(key);
        // What the game held in memory under the fault may have reached the disk before it was
        // refused; anything else is a loss.
        if (seen == value || (inFault != during.end() && seen == inFault->second)) {
            continue;
        }
        ++figures.WritesLost;
        problems.push_back("LOST " + key + ": expected " + Text(value) + " (stored before the fault), found " +
                           Text(seen));
    }
    // A round holds only if the store takes writes again, so surviving data alone is not enough.
    const json saved = again.Send({{"cmd", "set"}, {"key", "KILLSTORM_NOTE"}, {"string", "after the fault"}});
    if (!saved.value("ok", false)) {
        problems.push_back("saving did not work again after the fault was lifted: " + saved.dump());
    }
    figures.Commands += again.Commands();
    again.Quit();
    return problems;
}

} // namespace

bool RunDiskFaultRounds(unsigned seed, const LevelPlans& plans, Figures& figures, std::ostream& out)
{
    bool ok = true;
    for (const DiskFault& fault : Faults) {
        // A new disk for each fault keeps the files of one round out of the next.
        SmallDisk disk(8 * 1024 * 1024);
        if (!disk.Mounted()) {
            out << fault.Name << ": skipped, " << disk.Why() << "\n";
            // A skip leaves ok as it was, so a machine that can mount no disk still returns true.
            continue;
        }
        ++figures.DiskFaultRounds;
        std::vector<std::string> problems;
        try {
            problems = Round(fault, disk, seed, plans, figures);
        } catch (const std::exception& error) {
            // When Round throws, its list is never assigned, so this line becomes the round's only
            // problem.
            problems.push_back(std::string("the game stopped answering: ") + error.what());
        }
        if (problems.size() == 1 && problems.front().starts_with("skipped: ")) {
            out << fault.Name << ": " << problems.front() << "\n";
            // Takes back the count made before the round, as a skipped round tested nothing.
            --figures.DiskFaultRounds;
            continue;
        }
        out << fault.Name << ": " << (problems.empty() ? "held" : "FAILED") << "\n";
        for (const std::string& problem : problems) {
            out << "  " << problem << "\n";
        }
        if (!problems.empty()) {
            ++figures.DiskFaultRoundsFailed;
            ok = false;
        }
    }
    return ok;
}

} // namespace brimvale::killstorm
