// brimvale-levels: checks level files and solves them in a model of the game's rules.
//
//   brimvale-levels check [--json] [--assets DIR] PATH...
//   brimvale-levels solve [--json] [--assets DIR] PATH...
//   brimvale-levels judge [--json] [--assets DIR] [--report]
//   brimvale-levels --help
//
// PATH is a .tmj file or a folder of them. The exit code is 0 when every level is valid (check)
// or valid and winnable, and for the levels the game lists free of dead ends (solve), 1
// otherwise, 2 for a bad command line. judge holds the game's level list to its rules: 1 when an
// entry breaks one (not with --report) or the list cannot be read.

#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/shell/config/LevelTarget.h"
#include "lib/Checker.h"
#include "lib/Judge.h"
#include "lib/ListRules.h"
#include "lib/LevelFiles.h"
#include "lib/RunSpeeds.h"
#include "lib/Solver.h"
#include "lib/TrapTimings.h"

using namespace brimvale::game;
using namespace brimvale::game::level_tool;
using nlohmann::json;

namespace {

// Help writes this to standard output, Usage to standard error. The parser in main is separate, so
// a new option has to be added in both places.
constexpr const char* UsageText =
    "usage: brimvale-levels check|solve [--json] [--assets DIR] PATH...\n"
    "       brimvale-levels judge [--json] [--assets DIR] [--report]\n"
    "  check  reads every level with the game's reader and holds it to the authoring rules\n"
    "  solve  searches every order of taps: a shortest win, a shortest loss, dead ends, unsafe taps,\n"
    "         winning orders, order traps, the naive players, the fingerprint\n"
    "  judge  holds the game's level list to its rules: none alike, and from the tenth entry on an\n"
    "         order trap and both naive players beaten\n"
    "  PATH   a .tmj file or a folder of them\n"
    "  --json        the report as JSON\n"
    "  --assets DIR  trap skeletons and the game's level list from DIR (default: the game's assets)\n"
    "  --report      judge: print what breaks the rules without failing\n"
    "  -h, --help    this text\n"
    "exit code: 0 all valid (and winnable, for solve), 1 otherwise, 2 for a bad command line\n";

// Returns the exit code for a bad command line, so main can return the call itself. Standard
// output stays empty for a script that expects a report there.
int Usage(const std::string& problem)
{
    std::cerr << "brimvale-levels: " << problem << "\n" << UsageText;
    return 2;
}

// Asked for, the usage is the answer: on standard output, and not a failure.
int Help()
{
    std::cout << UsageText;
    return 0;
}

// Ids in tapping order: {12, 7} becomes [12 7], and an order of no taps becomes [].
std::string Plan(const std::vector<std::int32_t>& taps)
{
    std::string text = "[";
    for (std::size_t i = 0; i < taps.size(); ++i) {
        if (i > 0) {
            text += ' ';
        }
        text += std::to_string(taps[i]);
    }
    return text + "]";
}

// Keeps two cases apart: null when there is no such order, an empty array when there is one that
// needs no taps.
json PlanJson(const std::optional<std::vector<std::int32_t>>& taps)
{
    return taps ? json(*taps) : json(nullptr);
}

json NaiveJson(const NaiveRun& run)
{
    return {{"result", std::string(ToString(run.End))}, {"taps", run.Taps}};
}

// Adds spaces on the right up to `width` bytes. Longer text comes back whole, so a long file name
// pushes the rest of its line along instead of being cut.
std::string Padded(std::string text, std::size_t width)
{
    if (text.size() < width) {
        text.append(width - text.size(), ' ');
    }
    return text;
}

// A file with several problems counts once in `bad`. The result is 1 for a bad file or a path
// problem, otherwise 0.
int Check(const std::vector<std::filesystem::path>& files, const TrapTimings& timings, const RunSpeeds& speeds, bool asJson,
          std::vector<std::string> pathProblems)
{
    json report = json::array();
    std::size_t bad = 0;
    for (const auto& file : files) {
        CheckedLevel level = ReadLevel(file, timings, speeds);
        // The authoring rules need a model. Without one, the problems from ReadLevel stay as the
        // reason; with one, the assignment replaces the list by what the rules found.
        if (level.Model) {
            level.Problems = CheckAuthoringRules(*level.Model);
        }
        bad += level.Problems.empty() ? 0 : 1;
        if (asJson) {
            report.push_back({{"file", level.File}, {"ok", level.Problems.empty()}, {"problems", level.Problems}});
        } else {
            for (const std::string& line : level.Problems) {
                std::cout << line << "\n";
            }
        }
    }
    for (const std::string& line : pathProblems) {
        // Both arms are cast to void because push_back and the stream expression have different
        // types, which the conditional operator would not accept. The message itself fills the
        // "file" field, as there is no level to name.
        asJson ? void(report.push_back({{"file", line}, {"ok", false}, {"problems", {line}}})) : void(std::cout << line << "\n");
    }
    const bool failed = bad > 0 || !pathProblems.empty();
    if (asJson) {
        std::cout << json{{"levels", report}, {"checked", files.size()}, {"withProblems", bad}}.dump(2) << "\n";
    } else {
        std::cout << "checked " << files.size() << " level" << (files.size() == 1 ? "" : "s") << ": "
                  << (failed ? std::to_string(bad) + " with problems" : "all valid") << "\n";
    }
    return failed ? 1 : 0;
}

// The run fails for an invalid level, an unwinnable one, or a listed one with dead ends. Levels
// without a losing order, and unlisted levels with dead ends, are counted but do not change the
// exit code.
int SolveAll(const std::vector<std::filesystem::path>& files, const std::filesystem::path& assets, const TrapTimings& timings,
             const RunSpeeds& speeds, bool asJson, std::vector<std::string> pathProblems)
{
    // Problems with the list go to standard error, which keeps the JSON on standard output
    // parseable. They do not stop the run here, unlike in JudgeList: the list serves just to tell
    // which levels may not have dead ends.
    std::vector<std::string> listProblems;
    const std::vector<std::filesystem::path> listed = ListedLevels(assets, listProblems);
    for (const std::string& line : listProblems) {
        std::cerr << "brimvale-levels: " << line << "\n";
    }
    json report = json::array();
    std::size_t invalid = 0;
    std::size_t unwinnable = 0;
    std::size_t noLoss = 0;
    std::size_t withDeadEnds = 0;
    std::size_t listedDeadEnds = 0;
    for (const auto& file : files) {
        const CheckedLevel level = ReadLevel(file, timings, speeds);
        const std::string name = file.filename().string();
        // Without a model there is nothing to search, so the level skips the other counters. The
        // text line gives the number of problems and points to check; the JSON row carries them in
        // full.
        if (!level.Model) {
            ++invalid;
            if (asJson) {
                report.push_back({{"file", level.File}, {"status", "invalid"}, {"problems", level.Problems}});
            } else {
                std::cout << "BAD  " << name << "  invalid: " << level.Problems.size() << " problem"
                          << (level.Problems.size() == 1 ? "" : "s") << " (run check)\n";
            }
            continue;
        }
        const Judgement judged = JudgeLevel(*level.Model);
        const Solution& solution = judged.Solved;
        const std::string target(ToString(level.Model->Goal()));
        const bool isListed = IsListed(file, listed);
        // A level the game plays must never strand the player; the others only report it.
        const bool stranding = isListed && solution.DeadEnds > 0;
        // These count levels, not dead ends, and one level can raise several: a listed level with
        // no win and two dead ends adds one each to `unwinnable`, `withDeadEnds` and
        // `listedDeadEnds`.
        unwinnable += solution.Win ? 0 : 1;
        noLoss += solution.Lose ? 0 : 1;
        withDeadEnds += solution.DeadEnds > 0 ? 1 : 0;
        listedDeadEnds += stranding ? 1 : 0;
        // A missing win outranks a dead end. An unlisted level that has a win stays "ok" even with
        // dead ends, which its row still shows.
        const std::string status = !solution.Win ? "unwinnable" : stranding ? "dead end" : "ok";
        if (asJson) {
            report.push_back({{"file", level.File},
                              {"status", status},
                              {"listed", isListed},
                              {"target", target},
                              {"win", PlanJson(solution.Win)},
                              {"lose", PlanJson(solution.Lose)},
                              {"deadEnds", solution.DeadEnds},
                              {"stuck", PlanJson(solution.Stuck)},
                              {"explored", solution.Explored},
                              {"unsafe", solution.Unsafe},
                              {"unsafeReasons", solution.UnsafeReasons},
                              {"truncated", solution.Truncated},
                              {"winningOrders", judged.WinningOrders},
                              {"winningOrdersSaturated", judged.WinningOrdersSaturated},
                              {"orderTrap", PlanJson(judged.Traps.Shortest)},
                              {"orderTraps", judged.Traps.Count},
                              {"greedy", NaiveJson(judged.Greedy)},
                              {"nearest", NaiveJson(judged.Nearest)},
                              {"fingerprint", judged.Fingerprint}});
            continue;
        }
        // The first column is 5 wide to line up with the BAD lines: "ok" gets three spaces, "FAIL"
        // one. FAIL covers an unwinnable level and a listed one with dead ends; the columns after
        // it tell which.
        std::cout << Padded(status == "ok" ? "ok" : "FAIL", 5) << Padded(name, 28) << " " << Padded(target, 12)
                  << (solution.Win ? "win " + Plan(*solution.Win) : std::string("no winning order")) << "  "
                  << (solution.Lose ? "lose " + Plan(*solution.Lose) : std::string("no losing order")) << "  "
                  << (solution.Stuck ? "stuck " + Plan(*solution.Stuck) + " (" + std::to_string(solution.DeadEnds) +
                                           " dead end" + (solution.DeadEnds == 1 ? "" : "s") + ")"
                                     : std::string("no dead end"))
                  << "  explored " << solution.Explored << "  unsafe " << solution.Unsafe
                  << (solution.Truncated ? "  (state limit reached)" : "") << "\n"
                  << "       " << Verdict(judged) << "\n";
        // The reasons can help explain a missing win, so the text shows them just then. The JSON
        // row has them in either case.
        if (!solution.Win) {
            for (const std::string& reason : solution.UnsafeReasons) {
                std::cout << "       unsafe: " << reason << "\n";
            }
        }
    }
    // These lines are not among `files`, yet they count as invalid, so `invalid` can exceed the
    // number of files that failed to read.
    for (const std::string& line : pathProblems) {
        ++invalid;
        asJson ? void(report.push_back({{"file", line}, {"status", "invalid"}, {"problems", {line}}}))
               : void(std::cout << "BAD  " << line << "\n");
    }
    if (asJson) {
        std::cout << json{{"levels", report},
                          {"solved", files.size() - invalid - unwinnable},
                          {"invalid", invalid},
                          {"unwinnable", unwinnable},
                          {"withoutLosingOrder", noLoss},
                          {"withDeadEnds", withDeadEnds},
                          {"listedWithDeadEnds", listedDeadEnds}}
                         .dump(2)
                  << "\n";
    } else {
        // Path problems are taken out of `invalid` before it is subtracted from the file count.
        // With 5 files, 1 invalid, 1 unwinnable and 1 path problem, `invalid` is 2 and the line
        // says 5 - (2 - 1) - 1 = 3 winnable.
        std::cout << files.size() << " level" << (files.size() == 1 ? "" : "s") << ": "
                  << (files.size() - (invalid - pathProblems.size()) - unwinnable) << " winnable, " << unwinnable
                  << " unwinnable, " << invalid << " invalid; " << noLoss << " without a losing order; " << withDeadEnds
                  << " with dead ends (" << listedDeadEnds << " listed)\n";
    }
    // The sum is compared with zero and not reported, so a level counted under two of the terms
    // does no harm.
    return invalid + unwinnable + listedDeadEnds > 0 ? 1 : 0;
}

// The game's level list held to its rules. With `report` a broken rule is printed but does not
// fail: the rules are then a target the list is working towards.
int JudgeList(const std::filesystem::path& assets, const TrapTimings& timings, const RunSpeeds& speeds, bool asJson, bool report)
{
    std::vector<std::string> listProblems;
    const std::vector<std::filesystem::path> files = ListedLevels(assets, listProblems);
    for (const std::string& line : listProblems) {
        std::cerr << "brimvale-levels: " << line << "\n";
    }
    // A list that cannot be read is a broken setup, not a level short of the rules: it fails
    // even in a report.
    if (!listProblems.empty()) {
        return 1;
    }
    // An unreadable level still takes its place in both `list` and `levels`. Leaving it out would
    // shift the position of every later entry, and some rules apply from the tenth entry on.
    std::vector<ListedLevel> list;
    json levels = json::array();
    for (const auto& file : files) {
        ListedLevel entry;
        entry.Name = file.filename().string();
        CheckedLevel level = ReadLevel(file, timings, speeds);
        if (level.Model) {
            entry.Judged = JudgeLevel(*level.Model);
        }
        entry.Problems = std::move(level.Problems);
        // The size is read before the entry is added, so it is a zero-based index: the first file
        // is 0, the tenth 9. A level without a model keeps just these two fields.
        json row{{"entry", list.size()}, {"file", entry.Name}};
        if (entry.Judged) {
            row["fingerprint"] = entry.Judged->Fingerprint;
            row["orderTrap"] = PlanJson(entry.Judged->Traps.Shortest);
            row["greedy"] = NaiveJson(entry.Judged->Greedy);
            row["nearest"] = NaiveJson(entry.Judged->Nearest);
        }
        levels.push_back(std::move(row));
        list.push_back(std::move(entry));
    }
    // Runs after the loop because it needs the whole list: no two levels may be alike.
    const std::vector<RuleBreak> broken = CheckListRules(list);
    // A set, so an entry that breaks two rules counts as one level: breaks at entries 3, 3 and 7
    // give 2 levels and 3 problems.
    std::set<std::size_t> breaking;
    json breaks = json::array();
    for (const RuleBreak& rule : broken) {
        breaking.insert(rule.Entry);
        breaks.push_back({{"entry", rule.Entry}, {"file", rule.Name}, {"rule", rule.Rule}});
        if (!asJson) {
            std::cout << Describe(rule) << "\n";
        }
    }
    if (asJson) {
        std::cout << json{{"levels", levels}, {"broken", breaks}, {"levelsBreaking", breaking.size()}, {"enforced", !report}}.dump(2)
                  << "\n";
    } else {
        std::cout << "judged " << list.size() << " listed level" << (list.size() == 1 ? "" : "s") << ": "
                  << (broken.empty() ? std::string("all keep the rules")
                                     : std::to_string(breaking.size()) + " break the rules (" + std::to_string(broken.size()) +
                                           " problem" + (broken.size() == 1 ? "" : "s") + ")")
                  << (report && !broken.empty() ? "; report only, not enforced" : "") << "\n";
    }
    // The conditional binds looser than the "or": the result is 0 when nothing is broken or when
    // `report` is set. The JSON tells the two apart through "enforced".
    return broken.empty() || report ? 0 : 1;
}

} // namespace

// The whole command line is checked before any file is read, so a mistake in it ends with 2 at
// once. After that come the trap timings and run speeds, which all three commands need.
int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    // A pass of its own, ahead of the checks below, so that help is given even next to an unknown
    // command or option.
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            return Help();
        }
    }
    if (args.empty()) {
        return Usage("no command");
    }
    const std::string command = args.front();
    if (command != "check" && command != "solve" && command != "judge") {
        return Usage("unknown command \"" + command + "\"");
    }
    bool asJson = false;
    bool report = false;
    std::filesystem::path assets = BRIMVALE_ASSET_DIR;
    std::vector<std::string> paths;
    // Starts at 1, past the command. Options and paths may come in any order.
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--json") {
            asJson = true;
        } else if (args[i] == "--report" && command == "judge") {
            // With check or solve the same word falls through to the unknown option branch.
            report = true;
        } else if (args[i] == "--assets") {
            if (i + 1 == args.size()) {
                return Usage("--assets needs a folder");
            }
            // Steps over the folder name as well, so it is not read again as a path. When the
            // option is repeated, the last folder counts.
            assets = args[++i];
        } else if (args[i].rfind("--", 0) == 0) {
            // Searching backwards from position 0 can match just at the start, so this tests for a
            // prefix: "a--b" is a path, "--b" an unknown option. An argument with a single dash,
            // such as "-x", is taken as a path.
            return Usage("unknown option \"" + args[i] + "\"");
        } else {
            paths.push_back(args[i]);
        }
    }
    if (command == "judge" && !paths.empty()) {
        return Usage("judge takes the game's level list, not files (" + paths.front() + ")");
    }
    if (command != "judge" && paths.empty()) {
        return Usage("no level files or folders given");
    }
    std::vector<std::string> pathProblems;
    // For judge `paths` is empty, and neither result is passed on: JudgeList gets its files from
    // the game's list.
    const std::vector<std::filesystem::path> files = LevelFiles(paths, pathProblems);
    // A trap number that cannot be read is left empty and the run goes on, while missing run
    // speeds end it below.
    const TrapTimings timings = LoadTrapTimings(assets);
    RunSpeeds speeds;
    try {
        speeds = LoadRunSpeeds(assets);
    } catch (const std::exception& e) {
        // Without the game's run speeds no stop or run-through can be predicted.
        std::cerr << "brimvale-levels: the game's configuration cannot be read: " << e.what() << "\n";
        return 1;
    }
    if (command == "judge") {
        return JudgeList(assets, timings, speeds, asJson, report);
    }
    return command == "check" ? Check(files, timings, speeds, asJson, pathProblems)
                              : SolveAll(files, assets, timings, speeds, asJson, pathProblems);
}
