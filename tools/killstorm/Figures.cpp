/*
 * Prints a storm's counters as an aligned table, with the kills in flight broken down by command
 * and by action.
 */
#include "Figures.h"

#include <iomanip>

namespace brimvale::killstorm {

void Figures::Print(std::ostream& out) const
{
    // The width applies to the next item written and then resets, so it is set again for each row.
    // A name longer than 22 characters is not cut; it pushes its value to the right.
    const auto row = [&out](const char* name, auto value) { out << "  " << std::left << std::setw(22) << name << value << "\n"; };
    out << "kill storm figures:\n";
    row("kills", Kills);
    row("  in flight", KillsInFlight);
    for (const auto& [command, count] : InFlightByCommand) {
        out << "      " << std::left << std::setw(18) << command << count << "\n";
    }
    row("  between commands", KillsBetween);
    out << "  kills by action\n";
    for (const auto& [action, count] : InFlightByAction) {
        out << "      " << std::left << std::setw(18) << action << count << "\n";
    }
    row("starts", Starts);
    row("failed starts", FailedStarts);
    row("actions played", Actions);
    row("commands run", Commands);
    row("acknowledged writes", AcknowledgedWrites);
    row("writes checked", WritesChecked);
    row("writes lost", WritesLost);
    row("disk fault rounds", DiskFaultRounds);
    row("  failed", DiskFaultRoundsFailed);
    // Unlike the width, fixed and the precision stay set on the stream after this returns.
    out << "  " << std::left << std::setw(22) << "time" << std::fixed << std::setprecision(1) << Seconds << " s\n";
}

} // namespace brimvale::killstorm
