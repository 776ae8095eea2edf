/*
 * Runs the registered benchmarks and hands their console output to the reporter that adds budgets.
 */
#include <string_view>

#include <unistd.h>

#include <benchmark/benchmark.h>

#include "Budget.h"

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Initialize takes the flags it knows out of argv, so anything left after the program name
    // ends the run with status 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // Another format asked for on the command line (--benchmark_format=json) goes without budgets.
    bool console = true;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        console = console && (arg.rfind("--benchmark_format=", 0) != 0 || arg == "--benchmark_format=console");
    }
    // Colour codes go to a terminal only, which keeps piped output plain.
    brimvale::bench::BudgetReporter budget(isatty(STDOUT_FILENO) != 0 ? benchmark::ConsoleReporter::OO_Color
                                                                      : benchmark::ConsoleReporter::OO_None);
    benchmark::RunSpecifiedBenchmarks(console ? &budget : nullptr);
    benchmark::Shutdown();
    return 0;
}
