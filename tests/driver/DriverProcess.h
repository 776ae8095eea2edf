#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace brimvale::testing {

// The real game binary in driver mode, talked to through its standard input and output.
// Standard error (the log) is kept in a file so a test can read what the game said.
// Runs get the seed 1 (so a failure repeats) unless the arguments name one or ask for a fresh one.
class DriverProcess {
public:
    enum class Seed { Fixed, Fresh };

    explicit DriverProcess(const std::filesystem::path& dataDir, std::vector<std::string> extraArgs = {},
                           Seed seed = Seed::Fixed);
    DriverProcess(const DriverProcess&) = delete;
    DriverProcess& operator=(const DriverProcess&) = delete;
    ~DriverProcess();

    // Sends one line and waits for its answer.
    nlohmann::json Send(const nlohmann::json& command);
    nlohmann::json SendRaw(const std::string& line);

    // Ends the process as a crash would, without any chance to clean up.
    void Kill();
    // Sends quit and waits for a clean exit; returns the exit code.
    int Quit();

    std::string Log() const;

    // The game's process id while it runs (-1 once killed or quit), for a watcher on another
    // thread that signals it while a command is in flight; Kill() still reaps it.
    int Pid() const { return pid_; }

private:
    std::string ReadLine();

    int pid_ = -1;
    int toGame_ = -1;
    int fromGame_ = -1;
    std::string buffer_;
    std::filesystem::path logFile_;
};

// A fresh empty folder under the system's temporary folder, removed afterwards.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace brimvale::testing
