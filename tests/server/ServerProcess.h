#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace brimvale::server::tests {

// The real brimvale-server program, started with `arguments`; its output (the log) is read
// through a pipe.
class ServerProcess {
public:
    explicit ServerProcess(const std::vector<std::string>& arguments);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    // Reads the log until the server says where it listens; 0 when it ended first.
    int WaitForPort();
    // Sends a signal; Finish then waits for the end.
    void Signal(int signal);
    // Reads the rest of the log and waits for the exit; the exit status, or -1 for a signal.
    int Finish();
    const std::string& Log() const { return log_; }

private:
    bool ReadMore();

    pid_t pid_ = -1;
    int output_ = -1;
    std::string log_;
    bool finished_ = false;
    int status_ = -1;
};

// Runs the program to its end; its exit status and its output.
std::pair<int, std::string> RunServer(const std::vector<std::string>& arguments);

} // namespace brimvale::server::tests
