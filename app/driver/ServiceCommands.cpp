#include "GameApp.h"
#include "driver/Driver.h"
#include "platform/backend/BackendClient.h"

namespace brimvale::app {

using nlohmann::json;

namespace {

// {"cmd":"services","hold":true|false}: held, the answers of outside services (remote
// configuration, the ad network's start-up) stay back, as a slow or missing answer would;
// released, they come before the next frame's tasks. {"cmd":"services","backend":"down"|"up"}:
// down, every backend call fails as with no network; up, they reach the server again. Without
// either it only reports.
void Services(Driver& driver, const json& command, json& answer)
{
    engine::TaskQueue& tasks = driver.App().Engine().MainThread();
    platform::BackendClient* backend = driver.App().Services().Backend;
    // Both arguments are checked before either acts, so a refused command changes nothing.
    if (command.contains("hold") && !command["hold"].is_boolean()) {
        throw DriverError("\"hold\" must be true or false");
    }
    if (command.contains("backend")) {
        const json& state = command["backend"];
        if (!state.is_string() || (state != "down" && state != "up")) {
            throw DriverError("\"backend\" must be \"down\" or \"up\"");
        }
        if (backend == nullptr) {
            throw DriverError("this run has no backend");
        }
    }
    if (command.contains("hold")) {
        tasks.Hold(command["hold"].get<bool>());
    }
    if (command.contains("backend")) {
        backend->SetReachable(command["backend"] == "up");
    }
    answer["held"] = tasks.Held();
    answer["inFlight"] = tasks.WorkInFlight();
    if (backend != nullptr) {
        answer["backend"] = backend->Reachable() ? "up" : "down";
    }
}

} // namespace

void RegisterServiceCommands(Driver& driver)
{
    Driver* d = &driver;
    driver.Register("services", [d](const json& c, json& a) { Services(*d, c, a); });
}

} // namespace brimvale::app
