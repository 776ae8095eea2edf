#include "GameApp.h"
#include "driver/Driver.h"

namespace brimvale::app {

namespace {

using nlohmann::json;

// The game goes to the background (or comes back) as it does when its window is hidden,
// minimised or loses the focus; one frame runs so the game has seen it when the answer comes.
void AppPlace(Driver& driver, const json& command, json& answer)
{
    const json& background = RequireField(command, "background");
    if (!background.is_boolean()) {
        throw DriverError("\"background\" must be true or false");
    }
    engine::Engine& engine = driver.App().Engine();
    engine.SetInBackground(background.get<bool>());
    engine.Frame(1.0 / 60.0);
    answer["background"] = engine.InBackground();
}

} // namespace

void RegisterAppCommands(Driver& driver)
{
    Driver* d = &driver;
    driver.Register("app", [d](const json& c, json& a) { AppPlace(*d, c, a); });
}

} // namespace brimvale::app
