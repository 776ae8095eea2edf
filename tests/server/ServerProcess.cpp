/*
 * Starts the server binary as a child process whose standard output and error share one pipe, and
 * gathers what it writes in log_. WaitForPort and Finish both pull from that pipe through
 * ReadMore, so text read by the first is still in the log after the second. A test that needs a
 * live server calls WaitForPort, then Signal, then Finish, while RunServer goes straight to
 * Finish.
 */
#include "server/ServerProcess.h"

#include <csignal>
#include <regex>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brimvale::server::tests {

ServerProcess::ServerProcess(const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        return;
    }
    pid_ = fork();
    if (pid_ == 0) {
        // The copies made by dup2 lose the close-on-exec flag, so they outlive execv.
        dup2(pipeEnds[1], STDOUT_FILENO);
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        std::vector<std::string> all{BRIMVALE_SERVER_BINARY};
        all.insert(all.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (std::string& argument : all) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // Without this the parent's own write end would keep ReadMore from ever seeing the end of the
    // output.
    close(pipeEnds[1]);
    output_ = pipeEnds[0];
}

ServerProcess::~ServerProcess() {
    if (!finished_ && pid_ > 0) {
        kill(pid_, SIGKILL);
        Finish();
    }
    if (output_ >= 0) {
        close(output_);
    }
}

bool ServerProcess::ReadMore() {
    char buffer[4096];
    const ssize_t got = read(output_, buffer, sizeof buffer);
    if (got <= 0) {
        return false;
    }
    log_.append(buffer, static_cast<std::size_t>(got));
    return true;
}

int ServerProcess::WaitForPort() {
    static const std::regex Serving(R"(serving title \S+ on [0-9.]+:([0-9]+))");
    std::smatch match;
    while (!std::regex_search(log_, match, Serving)) {
        if (!ReadMore()) {
            return 0;
        }
    }
    return std::stoi(match[1]);
}

void ServerProcess::Signal(int signal) {
    kill(pid_, signal);
}

int ServerProcess::Finish() {
    if (!finished_) {
        // Drained before waiting, because a child blocked on a full pipe would never exit.
        while (ReadMore()) {
        }
        int status = 0;
        waitpid(pid_, &status, 0);
        finished_ = true;
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return status_;
}

std::pair<int, std::string> RunServer(const std::vector<std::string>& arguments) {
    ServerProcess process(arguments);
    const int status = process.Finish();
    return {status, process.Log()};
}

} // namespace brimvale::server::tests
