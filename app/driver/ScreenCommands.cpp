/*
 * Plays the part of a finger and keyboard for the driver's commands. Handlers check their
 * arguments and the target, inject input events into SdlInput and then run engine frames
 * themselves, so the game has already reacted when the answer is written. Click finds its control
 * by name, while Tap and Drag work from points. Screenshot is the exception: it injects nothing
 * and runs no frame of its own.
 */
#include "GameApp.h"
#include "driver/Driver.h"
#include "engine/input/SdlInput.h"
#include "engine/ui/ScreenRenderer.h"
#include "engine/ui/Text.h"
#include "game/shell/popups/PopupController.h"
#include "game/shell/ui/ButtonCustom.h"

namespace brimvale::app {

using nlohmann::json;

namespace {

// A press and a release a frame apart, as a finger does: the UI sees the press in one frame and
// the release in the next, exactly as real input arrives.
void PressAndRelease(GameApp& app, engine::Vec2 at)
{
    engine::SdlInput& input = app.Presentation().Input();
    // The pointer is moved first, so the press happens where it already is. The two frames advance
    // the game by 2/60 of a second.
    input.InjectMove(at);
    input.InjectPointerDown(at);
    app.Engine().Frame(1.0 / 60.0);
    input.InjectPointerUp(at);
    app.Engine().Frame(1.0 / 60.0);
}

engine::Vec2 ReadPoint(const json& value, const char* field)
{
    // Checked before the conversion, so a wrong shape is reported under the field's own name. A
    // third element is refused as well.
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        throw DriverError(std::string("\"") + field + "\" must be [x, y]");
    }
    return {value[0].get<float>(), value[1].get<float>()};
}

// Nothing is pressed until the object is found, the input layer accepts it and its button, if it
// has one, is on. A refused click therefore sends no input to the game.
void Click(Driver& driver, const json& command, json& answer)
{
    GameApp& app = driver.App();
    // The layout of the frame about to be drawn decides where the control is.
    app.Presentation().Screen().DrawFrame();
    std::string path;
    const engine::Object* object = FindNamedObject(driver, command, path);
    if (object == nullptr) {
        // In the "path" form `path` holds just the asked path and needs words around it; in the
        // "under" form FindNamedObject has already put a whole message there.
        throw DriverError(command.contains("path") ? "no object at \"" + path + "\"" : path);
    }
    const engine::ClickCheck check = app.Presentation().Input().CheckClickable(*object);
    if (!check.Clickable) {
        throw DriverError("\"" + path + "\" cannot be clicked: " + check.Reason);
    }
    // An object without a ButtonCustom passes, as CheckClickable has already accepted it.
    if (auto button = object->GetComponent<game::ButtonCustom>(); button && !button->canClick) {
        throw DriverError("\"" + path + "\" cannot be clicked: the button is switched off");
    }
    PressAndRelease(app, check.ScreenCentre);
    answer["path"] = path;
    answer["at"] = json::array({check.ScreenCentre.x, check.ScreenCentre.y});
}

void Tap(Driver& driver, const json& command, json& answer)
{
    // Level points come first: if "target" or "world" is present, "screen" is ignored.
    // LevelTapPoint has already refused points off the screen, so no second check is needed.
    if (command.contains("target") || command.contains("world")) {
        const engine::Vec2 point = LevelTapPoint(driver, command);
        PressAndRelease(driver.App(), point);
        answer["at"] = json::array({point.x, point.y});
        return;
    }
    if (!command.contains("screen")) {
        throw DriverError("tap needs \"screen\": [x, y] in pixels, \"target\": a level object id or \"world\": [x, y]");
    }
    const engine::Vec2 at = ReadPoint(command["screen"], "screen");
    const engine::Vec2 size = driver.App().Presentation().Screen().ScreenSize();
    // Valid pixels run from 0 up to, but not including, the size: in a 1080x1920 picture (0, 0) is
    // inside and (1080, 0) is not.
    if (at.x < 0 || at.y < 0 || at.x >= size.x || at.y >= size.y) {
        throw DriverError("\"screen\" is outside the " + std::to_string(static_cast<int>(size.x)) + "x" +
                          std::to_string(static_cast<int>(size.y)) + " picture");
    }
    PressAndRelease(driver.App(), at);
    answer["at"] = json::array({at.x, at.y});
}

// A finger pressed at `from`, moved to `to` over a quarter of a second and held there a moment
// before it lifts, so a list follows it and does not glide on.
void Drag(Driver& driver, const json& command, json& answer)
{
    if (!command.contains("from") || !command.contains("to")) {
        throw DriverError("drag needs \"from\": [x, y] and \"to\": [x, y] in pixels");
    }
    const engine::Vec2 from = ReadPoint(command["from"], "from");
    const engine::Vec2 to = ReadPoint(command["to"], "to");
    const engine::Vec2 size = driver.App().Presentation().Screen().ScreenSize();
    // Both ends are checked before the press, so a bad "to" cannot leave the finger down halfway
    // through a drag.
    for (const engine::Vec2& at : {from, to}) {
        if (at.x < 0 || at.y < 0 || at.x >= size.x || at.y >= size.y) {
            throw DriverError("a drag point is outside the " + std::to_string(static_cast<int>(size.x)) + "x" +
                              std::to_string(static_cast<int>(size.y)) + " picture");
        }
    }
    GameApp& app = driver.App();
    engine::SdlInput& input = app.Presentation().Input();
    // At 60 frames a second, 15 frames are the quarter second of movement and 10 are about 0.17
    // seconds of holding. With one frame each for press and release, a drag takes 27 frames, or
    // 0.45 seconds.
    constexpr int MovingFrames = 15;
    constexpr int HoldingFrames = 10;
    input.InjectMove(from);
    input.InjectPointerDown(from);
    app.Engine().Frame(1.0 / 60.0);
    for (int k = 1; k <= MovingFrames; ++k) {
        // The cast keeps this from being integer division, which would give 0 until the last step.
        // Dragging x from 100 to 250 moves 10 pixels a frame: 110 at k = 1, and exactly 250 at k =
        // 15.
        const float t = static_cast<float>(k) / MovingFrames;
        input.InjectMove(from + (to - from) * t);
        app.Engine().Frame(1.0 / 60.0);
    }
    // No new events are sent here; the pointer stays pressed at `to` while time passes.
    for (int k = 0; k < HoldingFrames; ++k) {
        app.Engine().Frame(1.0 / 60.0);
    }
    input.InjectPointerUp(to);
    app.Engine().Frame(1.0 / 60.0);
    answer["from"] = json::array({from.x, from.y});
    answer["to"] = json::array({to.x, to.y});
}

void Screenshot(Driver& driver, const json& command, json& answer)
{
    const std::string file = RequireString(command, "file");
    if (file.empty()) {
        throw DriverError("\"file\" must not be empty");
    }
    std::string error;
    if (!driver.App().Presentation().Screen().SaveScreenshot(file, &error)) {
        throw DriverError("could not write the screenshot: " + error);
    }
    const engine::Vec2 size = driver.App().Presentation().Screen().ScreenSize();
    answer["file"] = file;
    answer["size"] = json::array({size.x, size.y});
}

void Typing(Driver& driver, const json& command, json& answer)
{
    const std::string text = RequireString(command, "text");
    engine::SdlInput& input = driver.App().Presentation().Input();
    // The text and the optional Enter are injected before the same frame, text first. Enter is
    // left out unless the command asks for it.
    input.InjectText(text);
    if (command.value("enter", false)) {
        input.InjectKey(engine::EditKey::Enter);
    }
    driver.App().Engine().Frame(1.0 / 60.0);
    answer["text"] = text;
}

// Takes no arguments and adds no fields; the answer is the "ok" that HandleLine sets.
void Back(Driver& driver, const json&, json&)
{
    driver.App().Presentation().Input().InjectBack();
    driver.App().Engine().Frame(1.0 / 60.0);
}

} // namespace

void RegisterScreenCommands(Driver& driver)
{
    // The handlers keep this pointer and are stored in the driver itself, so the driver must stay
    // at the address it had when they were registered.
    Driver* d = &driver;
    driver.Register("click", [d](const json& c, json& a) { Click(*d, c, a); });
    driver.Register("tap", [d](const json& c, json& a) { Tap(*d, c, a); });
    driver.Register("drag", [d](const json& c, json& a) { Drag(*d, c, a); });
    driver.Register("screenshot", [d](const json& c, json& a) { Screenshot(*d, c, a); });
    driver.Register("type", [d](const json& c, json& a) { Typing(*d, c, a); });
    driver.Register("back", [d](const json& c, json& a) { Back(*d, c, a); });
}

} // namespace brimvale::app
