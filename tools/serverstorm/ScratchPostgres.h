#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace brimvale::serverstorm {

// A throwaway PostgreSQL 15 cluster for one storm: initdb in a temporary folder, listening on a
// Unix socket there only, run as "nobody" when the storm runs as root (PostgreSQL refuses root).
// Nothing of the machine's own PostgreSQL is touched; the folder goes with the object.
class ScratchPostgres {
public:
    // Empty when PostgreSQL can run here; otherwise why it cannot.
    static std::string Missing();

    ScratchPostgres(); // throws std::runtime_error with the tool's output when a step fails
    ~ScratchPostgres();
    ScratchPostgres(const ScratchPostgres&) = delete;
    ScratchPostgres& operator=(const ScratchPostgres&) = delete;

    // The storm's database, as a --db URI.
    const std::string& Address() const { return address_; }
    // `pg_ctl restart -m <mode>` ("fast" or "immediate"), waiting until it accepts connections
    // again; false with the log's end in `problem`.
    bool Restart(const std::string& mode, std::string& problem);

private:
    bool Run(const std::vector<std::string>& arguments);
    std::string Tail() const;

    std::filesystem::path folder_;
    std::string address_;
    bool started_ = false;
};

} // namespace brimvale::serverstorm
