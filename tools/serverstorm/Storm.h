#pragma once

#include <ostream>
#include <string>

namespace brimvale::serverstorm {

struct StormSettings {
    std::string Server;          // the brimvale-server program
    std::string Database;        // "sqlite" (a fresh file) or "postgresql" (a throwaway cluster)
    int Kills = 100;             // SIGKILLs of the server under load, each followed by a restart
    int DatabaseRestarts = 0;    // PostgreSQL only: restarts of the cluster, fast and immediate in turn,
                                 // with the load held (first and fourth of each four) or under it
    double Seconds = 60;         // load in all, the faults at random moments over it
    int Clients = 8;             // load threads
    int PlayersPerClient = 4;
    int ServerThreads = 16;  // more than the storm's connections: a kept-alive connection holds a thread
    unsigned Seed = 0;
    int StartBoundMs = 10'000;   // a start that answers later failed
    int RecoveryBoundMs = 15'000; // the longest wait for one answer after the database is back
};

// Runs the storm and prints its figures; 0 when nothing acknowledged was lost and every start and
// recovery came in time, 1 when a fault was found.
int RunStorm(const StormSettings& settings, std::ostream& out);

} // namespace brimvale::serverstorm
