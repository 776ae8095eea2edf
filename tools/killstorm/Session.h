#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "DriverProcess.h"
#include "KillTimer.h"

namespace brimvale::killstorm {

// The game stopped answering: killed by the storm (or crashed, which the log tells).
struct GameGone : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One run of the real game on the storm's data directory, with every command counted and marked
// for the kill timer.
class Session {
public:
    Session(const std::filesystem::path& dataDir, unsigned seed, const std::string& now);

    nlohmann::json Send(const nlohmann::json& command);
    nlohmann::json Step(double seconds) { return Send({{"cmd", "step"}, {"seconds", seconds}}); }
    nlohmann::json State() { return Send({{"cmd", "state"}}); }
    bool Active(const std::string& path) { return Send({{"cmd", "find"}, {"path", path}}).value("active", false); }
    // Clicks the control at `path` and lets the press land and a popup fade in; false when refused.
    bool Click(const std::string& path, double settle = 0.4);
    // The path of the first active object named `name` under `root`, or "" when there is none.
    std::string FindUnder(const std::string& root, const std::string& name);

    void ArmKill(std::chrono::microseconds delay);
    // Stops an armed timer; true when it fired.
    bool DisarmKill();
    bool KillFiredInFlight() const { return timer_ && timer_->FiredInFlight(); }
    // The name of the last command sent ("step", "click", ...): the one in flight at a kill.
    const std::string& LastCommand() const { return last_; }
    void Kill() { game_->Kill(); }
    int Quit() { return game_->Quit(); }

    testing::DriverProcess& Driver() { return *game_; }
    std::size_t Commands() const { return commands_; }
    std::string Log() const { return game_->Log(); }

private:
    std::unique_ptr<testing::DriverProcess> game_;
    std::unique_ptr<KillTimer> timer_;
    std::size_t commands_ = 0;
    std::string last_;
};

} // namespace brimvale::killstorm
