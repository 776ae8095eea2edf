/*
 * Runs the game binary as a child process and drives it over two pipes, with one line of JSON for
 * each command and one for each answer. The constructor starts the child, Send and SendRaw write a
 * command and block until ReadLine has a whole line, and the child's stderr goes to a log file
 * that is quoted in read errors. Quit, Kill or the destructor ends and reaps the child. TempDir
 * supplies a scratch folder that is removed with the object.
 */
#include "DriverProcess.h"

#include <algorithm>
#include <csignal>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace brimvale::testing {

namespace {
// Limits each wait for more output, not the whole answer: the time starts anew after every chunk.
constexpr int AnswerTimeoutMs = 60000;
}

DriverProcess::DriverProcess(const std::filesystem::path& dataDir, std::vector<std::string> extraArgs, Seed seed)
{
    logFile_ = dataDir / "driver-stderr.log";
    int in[2];
    int out[2];
    if (pipe(in) != 0 || pipe(out) != 0) {
        throw std::runtime_error("pipe failed");
    }
    std::vector<std::string> args{BRIMVALE_BINARY, "--headless", "--driver", "--data-dir", dataDir.string()};
    // A seed passed by the caller wins over the fixed one.
    if (seed == Seed::Fixed && std::find(extraArgs.begin(), extraArgs.end(), "--seed") == extraArgs.end()) {
        args.insert(args.end(), {"--seed", "1"});
    }
    args.insert(args.end(), extraArgs.begin(), extraArgs.end());

    pid_ = fork();
    if (pid_ == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        int err = open(logFile_.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (err < 0) {
            // A data directory that cannot be written (the fault a test makes) keeps no log.
            err = open("/dev/null", O_WRONLY);
        }
        dup2(err, STDERR_FILENO);
        close(in[1]);
        close(out[0]);
        std::vector<char*> argv;
        for (auto& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit leaves without running the exit handlers and stdio
        // flushes copied from the parent.
        _exit(127);
    }
    // The parent must drop the child's ends: with out[1] still open here, reading would never
    // report the end of output after the game exits.
    close(in[0]);
    close(out[1]);
    toGame_ = in[1];
    fromGame_ = out[0];
}

DriverProcess::~DriverProcess()
{
    if (toGame_ >= 0) {
        close(toGame_);
    }
    if (fromGame_ >= 0) {
        close(fromGame_);
    }
    if (pid_ > 0) {
        int status = 0;
        // With WNOHANG a result of 0 means the child still runs. It is then killed, and the second
        // wait reaps it so that no zombie stays behind.
        if (waitpid(pid_, &status, WNOHANG) == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
        }
    }
}

std::string DriverProcess::ReadLine()
{
    while (true) {
        const auto newline = buffer_.find('\n');
        if (newline != std::string::npos) {
            std::string line = buffer_.substr(0, newline);
            // Bytes after the newline stay in the buffer for the next call, as one read may bring
            // part of a line or several.
            buffer_.erase(0, newline + 1);
            return line;
        }
        pollfd fd{fromGame_, POLLIN, 0};
        if (poll(&fd, 1, AnswerTimeoutMs) <= 0) {
            throw std::runtime_error("the game did not answer in time; its log:\n" + Log());
        }
        char chunk[4096];
        const ssize_t n = read(fromGame_, chunk, sizeof chunk);
        if (n <= 0) {
            throw std::runtime_error("the game closed its output; its log:\n" + Log());
        }
        buffer_.append(chunk, static_cast<std::size_t>(n));
    }
}

nlohmann::json DriverProcess::SendRaw(const std::string& line)
{
    const std::string text = line + "\n";
    if (write(toGame_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
        throw std::runtime_error("could not write to the game");
    }
    return nlohmann::json::parse(ReadLine());
}

nlohmann::json DriverProcess::Send(const nlohmann::json& command)
{
    return SendRaw(command.dump());
}

void DriverProcess::Kill()
{
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    // Keeps the destructor from signalling a process id that is already reaped and may belong to
    // another process.
    pid_ = -1;
}

int DriverProcess::Quit()
{
    // Send waits for an answer, so the game has to reply to quit before it exits.
    Send({{"cmd", "quit"}});
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    // An end by signal has no exit code and is reported as -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string DriverProcess::Log() const
{
    std::ifstream in(logFile_);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TempDir::TempDir()
{
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() / ("brimvale-test-" + std::to_string(seed()) + "-" +
                                                      std::to_string(getpid()));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir()
{
    // The overload with an error code does not throw on a file that cannot be removed, which
    // matters in a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace brimvale::testing
