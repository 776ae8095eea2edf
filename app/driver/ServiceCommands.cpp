#include "GameApp.h"
#include "driver/Driver.h"

namespace brimvale::app {

using nlohmann::json;

namespace {

// {"cmd":"services","hold":true|false}: held, the answers of outside services (remote
// configuration, the ad network's start-up) stay back, as a slow or missing answer would;
// released, they come before the next frame's tasks. Without "hold" it only reports.
void Services(Driver& driver, const json& command, json& answer)
{
    engine::TaskQueue& tasks = driver.App().Engine().MainThread();
    if (command.contains("hold")) {
        if (!command["hold"].is_boolean()) {
            throw DriverError("\"hold\" must be true or false");
        }
        tasks.Hold(command["hold"].get<bool>());
    }
    answer["held"] = tasks.Held();
    answer["inFlight"] = tasks.WorkInFlight();
}

} // namespace

void RegisterServiceCommands(Driver& driver)
{
    Driver* d = &driver;
    driver.Register("services", [d](const json& c, json& a) { Services(*d, c, a); });
}

} // namespace brimvale::app
