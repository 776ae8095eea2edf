/*
 * Runs the server as a child process with its output in one pipe. A drain thread reads the pipe,
 * keeps the log's tail, finds the port and wakes WaitForPort; turn_ guards what they share. The
 * process fields have no lock, so Kill, Stop and Running belong to one thread, and reaped_ keeps
 * an ended pid from being signalled or waited for again.
 */
#include "ServerLaunch.h"

#include <csignal>
#include <regex>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brimvale::serverstorm {

namespace {

constexpr std::size_t KeptTail = 4096;
constexpr std::size_t KeptHead = 16384;

} // namespace

ServerLaunch::ServerLaunch(const std::string& program, const std::vector<std::string>& arguments) {
    int ends[2];
    // Both ends close on exec, but the copies dup2 makes do not carry the flag, so the server
    // keeps its output.
    if (pipe2(ends, O_CLOEXEC) != 0) {
        ended_ = true;
        return;
    }
    // Made before the fork: the client threads may hold the allocator's lock at that moment, and
    // the child may only call what is safe in a signal handler until it execs.
    std::vector<std::string> all{program};
    all.insert(all.end(), arguments.begin(), arguments.end());
    // These pointers lead into `all`, which must not change before the exec.
    std::vector<char*> argv;
    for (std::string& argument : all) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        // The load threads' sockets are not the server's: a copy kept open in it would hold
        // their connections open after they close them.
        close_range(3, ~0U, 0);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // While the parent holds a write end, read never reports the end and the drain thread cannot
    // finish.
    close(ends[1]);
    const int output = ends[0];
    drain_ = std::thread([this, output] {
        static const std::regex Serving(R"(serving title \S+ on [0-9.]+:([0-9]+))");
        char buffer[8192];
        for (;;) {
            const ssize_t got = read(output, buffer, sizeof buffer);
            if (got <= 0) {
                break;
            }
            std::lock_guard lock(turn_);
            tail_.append(buffer, static_cast<std::size_t>(got));
            if (tail_.size() > 2 * KeptTail) {
                tail_.erase(0, tail_.size() - KeptTail);
            }
            // Once the port is known, or head_ has reached 16384 bytes, later access lines cost no
            // regex search.
            if (port_ == 0 && head_.size() < KeptHead) {
                head_.append(buffer, static_cast<std::size_t>(got));
                std::smatch match;
                if (std::regex_search(head_, match, Serving)) {
                    port_ = std::stoi(match[1]);
                    said_.notify_all();
                }
            }
        }
        close(output);
        std::lock_guard lock(turn_);
        ended_ = true;
        said_.notify_all();
    });
}

ServerLaunch::~ServerLaunch() {
    // The kill comes before the join: the drain thread reads on until the server's end of the pipe
    // closes.
    if (pid_ > 0 && !reaped_) {
        Kill();
    }
    if (drain_.joinable()) {
        drain_.join();
    }
}

int ServerLaunch::WaitForPort(std::chrono::milliseconds bound) {
    std::unique_lock lock(turn_);
    said_.wait_for(lock, bound, [this] { return port_ != 0 || ended_; });
    return port_;
}

int ServerLaunch::Reap() {
    if (!reaped_ && pid_ > 0) {
        int status = 0;
        waitpid(pid_, &status, 0);
        reaped_ = true;
        // An exit with 3 gives 3; a death by SIGKILL gives -1.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return status_;
}

void ServerLaunch::Kill() {
    if (pid_ > 0 && !reaped_) {
        kill(pid_, SIGKILL);
    }
    Reap();
}

int ServerLaunch::Stop() {
    if (pid_ > 0 && !reaped_) {
        kill(pid_, SIGTERM);
    }
    return Reap();
}

bool ServerLaunch::Running() {
    if (pid_ <= 0 || reaped_) {
        return false;
    }
    int status = 0;
    const pid_t done = waitpid(pid_, &status, WNOHANG);
    // This wait consumes the exit status, so it is recorded here for a later Stop to return.
    if (done == pid_) {
        reaped_ = true;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return false;
    }
    return true;
}

std::string ServerLaunch::LogTail() {
    std::lock_guard lock(turn_);
    // Between trims tail_ may hold up to 8192 bytes; only the last 4096 are returned.
    return tail_.size() > KeptTail ? tail_.substr(tail_.size() - KeptTail) : tail_;
}

} // namespace brimvale::serverstorm
