#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "game/shell/popups/PopupTemplate.h"

namespace brimvale::game {

class GameServices;
struct ShellHooks;

// What the subsystems bring to a run, gathered once at start-up. Each subsystem has one install
// function (InstallShell, InstallAds, InstallLevel, InstallProgression, InstallOnline) that adds
// here its popups' templates, its long-lived components and what it reports in the driver's
// state, and fills its hooks; the app calls them in layer order.
class SubsystemInstall {
public:
    // Adds a component (or several) to the surviving "Managers" object made on the first screen.
    using ManagerBuilder = std::function<void(engine::Object& managers)>;
    // A field of the driver's "state"; null leaves the field out (no level is played, say).
    using StateReport = std::function<nlohmann::json()>;

    explicit SubsystemInstall(GameServices& services) : services_(&services) {}

    GameServices& Services() const { return *services_; }
    ShellHooks& Hooks() const;

    // In any order: the game's popup table decides which draws above which.
    void AddPopups(std::vector<PopupTemplate> popups);
    // Made in the order added, so a lower subsystem's components exist before a higher one's.
    void AddManager(ManagerBuilder build) { managers_.push_back(std::move(build)); }
    // Throws std::logic_error when another subsystem reports the field already.
    void AddState(const std::string& field, StateReport report);

    const std::vector<PopupTemplate>& Popups() const { return popups_; }
    const std::vector<ManagerBuilder>& Managers() const { return managers_; }
    const std::map<std::string, StateReport>& States() const { return states_; }

private:
    GameServices* services_;
    std::vector<PopupTemplate> popups_;
    std::vector<ManagerBuilder> managers_;
    std::map<std::string, StateReport> states_;
};

} // namespace brimvale::game
