#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <thread>
#include <vector>

namespace brimvale::serverstorm {

// One run of the real brimvale-server program. Its log is drained by a thread of its own from
// the first line on: a server under load writes an access line per request, and a pipe left
// unread would stop it.
class ServerLaunch {
public:
    ServerLaunch(const std::string& program, const std::vector<std::string>& arguments);
    ~ServerLaunch();
    ServerLaunch(const ServerLaunch&) = delete;
    ServerLaunch& operator=(const ServerLaunch&) = delete;

    // The port the server says it listens on, once it says so within `bound`; 0 when it ended
    // first or stayed silent.
    int WaitForPort(std::chrono::milliseconds bound);
    // SIGKILL, then waits for the end: nothing of the process is left running afterwards.
    void Kill();
    // SIGTERM and the exit status (-1 for a signal).
    int Stop();
    bool Running();
    pid_t Pid() const { return pid_; }
    // The end of the log, for a message.
    std::string LogTail();

private:
    int Reap();

    pid_t pid_ = -1;
    bool reaped_ = false;
    int status_ = -1;
    std::mutex turn_;
    std::condition_variable said_;
    std::string head_;  // up to the line naming the port
    std::string tail_;  // the last few kilobytes
    int port_ = 0;
    bool ended_ = false;
    std::thread drain_;
};

} // namespace brimvale::serverstorm
