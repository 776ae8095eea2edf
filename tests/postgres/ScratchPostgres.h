#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace brimvale::scratch {

// A throwaway PostgreSQL 15 cluster: initdb in a temporary folder of its own, listening on a Unix
// socket there only, run as "nobody" when the caller runs as root (PostgreSQL refuses root).
// Nothing of the machine's own PostgreSQL is touched; the folder goes with the object. Shared by
// server_tests and the server storm.
class ScratchPostgres {
public:
    // Whether what was acknowledged survives a crash of the database. Tests want speed and never
    // crash-check; the storm's immediate restarts must find every acknowledged write again.
    enum class Durability { Fsync, NoFsync };

    // Empty when PostgreSQL can run here; otherwise why it cannot.
    static std::string Missing();

    // `prefix` names the folder in /tmp ("brimvale-pg"). Throws std::runtime_error with Missing()'s
    // reason, or naming the step that failed with the tools' output.
    ScratchPostgres(const std::string& prefix, Durability durability);
    ~ScratchPostgres();
    ScratchPostgres(const ScratchPostgres&) = delete;
    ScratchPostgres& operator=(const ScratchPostgres&) = delete;

    // Creates an empty database named `name` and returns it as a connection URI. Throws
    // std::runtime_error with the tools' output when createdb fails.
    std::string CreateDatabase(const std::string& name);
    // `pg_ctl restart -m <mode>`: "fast" (sessions ended, a clean stop) or "immediate" (a crash,
    // and recovery from the write-ahead log at the start), waiting until it accepts connections
    // again; every open connection is closed. False with the logs' end in `problem`.
    bool Restart(const std::string& mode, std::string& problem);

private:
    bool Run(const std::vector<std::string>& arguments);
    std::string Tail() const;

    std::filesystem::path folder_;
    bool started_ = false;
};

} // namespace brimvale::scratch
