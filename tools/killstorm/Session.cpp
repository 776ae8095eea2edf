/*
 * Runs one game process and passes it commands, bracketing each exchange for the kill timer once
 * one is armed. A failed exchange surfaces as GameGone, so callers can tell a game that is gone
 * from a command it refused.
 */
#include "Session.h"

namespace brimvale::killstorm {

Session::Session(const std::filesystem::path& dataDir, unsigned seed, const std::string& now)
    : game_(std::make_unique<testing::DriverProcess>(
          dataDir, std::vector<std::string>{"--seed", std::to_string(seed), "--now", now}))
{
}

nlohmann::json Session::Send(const nlohmann::json& command)
{
    // Recorded before sending, so a command whose answer never comes still shows in Commands() and
    // LastCommand().
    ++commands_;
    last_ = command.value("cmd", "");
    if (timer_) {
        timer_->Sending();
    }
    try {
        nlohmann::json answer = game_->Send(command);
        if (timer_) {
            timer_->Answered();
        }
        return answer;
    } catch (const std::exception& gone) {
        throw GameGone(gone.what());
    }
}

bool Session::Click(const std::string& path, double settle)
{
    const bool ok = Send({{"cmd", "click"}, {"path", path}}).value("ok", false);
    if (ok && settle > 0) {
        Step(settle);
    }
    return ok;
}

std::string Session::FindUnder(const std::string& root, const std::string& name)
{
    const nlohmann::json found = Send({{"cmd", "find"}, {"under", root}, {"name", name}});
    if (!found.value("ok", false) || !found.value("exists", false)) {
        return "";
    }
    return found.value("path", "");
}

void Session::ArmKill(std::chrono::microseconds delay)
{
    timer_ = std::make_unique<KillTimer>(game_->Pid(), delay);
}

bool Session::DisarmKill()
{
    // With no timer armed this is false, which makes Storm treat a GameGone as a stop without a
    // kill.
    return timer_ ? timer_->Stop() : false;
}

} // namespace brimvale::killstorm
