/*
 * Turns a run's time per iteration into a phrase about play and appends it to the run's console
 * label. ReportRuns works out the seconds and any declared game time, and BudgetText chooses
 * between a speed against real time and a share of a frame.
 */
#include "Budget.h"

#include <cstdio>

namespace brimvale::bench {

std::string BudgetText(double cpuSecondsPerIteration, double simulatedSeconds)
{
    char text[64];
    if (simulatedSeconds > 0) {
        const double factor = cpuSecondsPerIteration > 0 ? simulatedSeconds / cpuSecondsPerIteration : 0;
        std::snprintf(text, sizeof text, "%.0fx real time", factor);
    } else {
        const double share = 100.0 * cpuSecondsPerIteration / FrameSeconds;
        // Small shares get a second decimal: 0.00005 s reads 0.30% and 0.002 s reads 12.0%.
        std::snprintf(text, sizeof text, share < 1 ? "%.2f%% of a frame" : "%.1f%% of a frame", share);
    }
    return text;
}

void BudgetReporter::ReportRuns(const std::vector<Run>& runs)
{
    std::vector<Run> shown = runs;
    for (Run& run : shown) {
        double simulated = 0;
        if (auto it = run.counters.find(SimulatedCounter); it != run.counters.end()) {
            simulated = it->second.value;
            // Erased before the skip below, so the raw counter is not printed for skipped runs
            // either.
            run.counters.erase(it);
        }
        // A benchmark that times itself reports its own factor; spreads have no budget.
        const bool ownFigure = run.counters.count("realTimeFactor") > 0;
        const bool spread = run.run_type == Run::RT_Aggregate && run.aggregate_name != "mean" && run.aggregate_name != "median";
        if (run.error_occurred || ownFigure || spread) {
            continue;
        }
        // A benchmark timed by the wall (its work spread over threads) is budgeted by the wall.
        const bool wall = run.run_name.str().find("/real_time") != std::string::npos;
        // Adjusted times are per iteration in the run's own unit, so 2 ms is divided by 1000 to
        // give 0.002 s.
        const double seconds =
            (wall ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime()) / benchmark::GetTimeUnitMultiplier(run.time_unit);
        const std::string budget = BudgetText(seconds, simulated);
        run.report_label = run.report_label.empty() ? budget : run.report_label + ", " + budget;
    }
    ConsoleReporter::ReportRuns(shown);
}

} // namespace brimvale::bench
