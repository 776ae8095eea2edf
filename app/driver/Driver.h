#pragma once

#include <functional>
#include <istream>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "engine/core/Vec2.h"
#include "driver/DriverLine.h"

namespace brimvale::app {

class GameApp;


// The automation driver: one JSON command per line in, exactly one JSON answer per line out,
// in order. Every answer carries "ok"; a failed one carries "error" and changed nothing.
class Driver {
public:
    // A handler reads its arguments from the command and fills the answer; it throws
    // DriverError for a bad argument.
    using Handler = std::function<void(const nlohmann::json& command, nlohmann::json& answer)>;

    explicit Driver(GameApp& app);

    void Register(const std::string& name, Handler handler) { handlers_[name] = std::move(handler); }

    // Answers one line. Returns false once the game should quit.
    bool HandleLine(const std::string& line, std::string& answer);
    // Reads lines until quit or the end of input.
    void Run(std::istream& in, std::ostream& out);

    GameApp& App() { return *app_; }

    // Adds to the answer of "state": each contributor writes its own fields. The subsystems'
    // fields come from their install (SubsystemInstall::AddState); this is for the driver's own.
    using StateContributor = std::function<void(nlohmann::json& answer)>;
    void AddStateContributor(StateContributor contributor) { stateContributors_.push_back(std::move(contributor)); }
    const std::vector<StateContributor>& StateContributors() const { return stateContributors_; }
    void RequestQuit() { quit_ = true; }

private:
    GameApp* app_;
    std::map<std::string, Handler> handlers_;
    std::vector<StateContributor> stateContributors_;
    bool quit_ = false;
};


// The object a command names: by {"path": "Root/Child"}, or by {"under": ROOT, "name": NAME},
// the first object of that name active in the hierarchy under ROOT, depth first. Null when there
// is none; `path` gets its full path of names (the asked path; or, when nothing was found under
// ROOT, what was missing). Throws DriverError for
// missing arguments or an absent ROOT.
const engine::Object* FindNamedObject(Driver& driver, const nlohmann::json& command, std::string& path);
// The path of names from a root to `object`.
std::string PathOf(const engine::Object& object);

// The commands of the engine and the shell: step, get, set, clock, load, state, find, log, quit.
void RegisterCoreCommands(Driver& driver);
// The commands of the screens: click, tap, screenshot, type, back.
void RegisterScreenCommands(Driver& driver);
// Level play (the hero and the level in "state" are the level subsystem's report): the screen point of {"target": ID} (a level object's tap area, by its map id) or
// {"world": [x, y]}, through the main camera; throws DriverError when it is not on screen.
engine::Vec2 LevelTapPoint(Driver& driver, const nlohmann::json& command);
// The commands of ads and remote configuration: ads, remoteConfig.
void RegisterAdsCommands(Driver& driver);
// Outside services' answers: services (hold them back, or let them come).
void RegisterServiceCommands(Driver& driver);
// Faults: the "fault" command (a fault on purpose, for checking containment) and the count and
// last fault in "state".
void RegisterFaultCommands(Driver& driver);
// The app's place on the device: {"cmd":"app","background":true|false}.
void RegisterAppCommands(Driver& driver);

} // namespace brimvale::app
