#pragma once

#include <string>

#include <benchmark/benchmark.h>

// What a figure means for play, printed beside it so that a regression shows at a glance: each
// line ends with its share of a 60 Hz frame, or, for a benchmark that plays the game, how many
// times faster than real time it plays. Both are worked out from the CPU time of an iteration,
// which holds steadier than the wall clock while other work shares the machine.
namespace brimvale::bench {

inline constexpr double FrameSeconds = 1.0 / 60.0;
inline constexpr const char* SimulatedCounter = "simulatedSeconds";

// Declares that one iteration plays `seconds` of game time.
inline void SimulatedSeconds(benchmark::State& state, double seconds)
{
    state.counters[SimulatedCounter] = seconds;
}

// "12.5% of a frame" or "5200x real time" for a run's CPU time per iteration.
std::string BudgetText(double cpuSecondsPerIteration, double simulatedSeconds);

// The console report with the budget added to each run's label.
class BudgetReporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;
    void ReportRuns(const std::vector<Run>& runs) override;
};

} // namespace brimvale::bench
