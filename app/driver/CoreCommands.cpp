/*
 * Answers the driver's general commands: they advance time, read and write the player's store, set
 * the clock, load a scene, report state, look up an object, drain the activity log and quit.
 * RegisterCoreCommands ties each name to a handler that reads its fields from the command's JSON
 * and fills the answer passed to it. Bad input is reported by throwing DriverError, before the
 * handler changes the game. The handlers keep nothing between commands: what they read and change
 * belongs to the run behind Driver::App() or is reached through game::Data and the popup
 * controller.
 */
#include <cmath>

#include "GameApp.h"
#include "driver/Driver.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/ui/Image.h"
#include "engine/time/LocalTime.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/shell/Services.h"
#include "game/shell/popups/PopupController.h"
#include "game/shell/data/Data.h"

namespace brimvale::app {

using nlohmann::json;

namespace {

// Game time a single step may cover: a day of frames is far beyond any test and keeps a typo
// from hanging the driver.
constexpr double MaxStepSeconds = 24 * 60 * 60;

json PositionOf(const engine::Object& object)
{
    const engine::Vec2 p = object.GetTransform().Position();
    return json::array({p.x, p.y});
}

void Step(Driver& driver, const json& command, json& answer)
{
    const double seconds = RequireNumber(command, "seconds");
    // Written as a negation so that NaN, which fails every comparison, is refused too. Both ends
    // are allowed: 0 and 86400 pass, -1 and 86400.5 do not.
    if (!(seconds >= 0) || seconds > MaxStepSeconds) {
        throw DriverError("\"seconds\" must be between 0 and 86400");
    }
    engine::Engine& engine = driver.App().Engine();
    engine.Advance(seconds);
    answer["time"] = engine.Time();
}

void Get(Driver& driver, const json& command, json& answer)
{
    const std::string key = RequireString(command, "key");
    const std::string type = RequireString(command, "type");
    platform::KeyValueStore& store = driver.App().Store();
    if (type == "int") {
        answer["value"] = store.GetInt(key, 0);
    } else if (type == "string") {
        answer["value"] = store.GetString(key, "");
    } else {
        throw DriverError("\"type\" must be \"int\" or \"string\"");
    }
    // A missing key reads as 0 or "" above, the same as a stored 0 or empty string; this field
    // tells the two apart.
    answer["present"] = store.HasKey(key);
}

void Set(Driver& driver, const json& command, json& answer)
{
    const std::string key = RequireString(command, "key");
    if (key.empty()) {
        throw DriverError("\"key\" must not be empty");
    }
    const bool hasInt = command.contains("int");
    const bool hasString = command.contains("string");
    // Equal flags mean that both fields were given or neither was, so one test refuses both cases.
    if (hasInt == hasString) {
        throw DriverError("give exactly one of \"int\" and \"string\"");
    }
    platform::KeyValueStore& store = driver.App().Store();
    if (hasInt) {
        // The range check runs before SetInt is called, so a refused number leaves the stored
        // value as it was.
        store.SetInt(key, RequireInt32(command, "int"));
    } else {
        const json& value = command["string"];
        if (!value.is_string()) {
            throw DriverError("\"string\" must be a string");
        }
        store.SetString(key, value.get<std::string>());
    }
    // The game plays on with the value in memory; the caller is told it did not reach the disk.
    if (!store.IsSaved(key)) {
        throw DriverError("could not save \"" + key + "\": " + store.SavingProblem());
    }
    answer["key"] = key;
}

void Clock(Driver& driver, const json& command, json& answer)
{
    const engine::LocalTime now = RequireLocalTime(command, "now");
    // The same call GameApp makes for a launch with a fixed time, in place of following the
    // device's clock.
    driver.App().Engine().Wall().Set(now);
    answer["now"] = engine::FormatIsoLocalTime(now);
}

void Load(Driver& driver, const json& command, json& answer)
{
    const std::string scene = RequireString(command, "scene");
    engine::Engine& engine = driver.App().Engine();
    // Checked first, so that a mistyped name comes back as an error and the current scene stays
    // loaded.
    if (!engine.Scenes().Has(scene)) {
        throw DriverError("no screen named \"" + scene + "\"");
    }
    engine.LoadSceneNow(scene);
    answer["scene"] = engine.CurrentScene();
}

void State(Driver& driver, const json&, json& answer)
{
    engine::Engine& engine = driver.App().Engine();
    answer["scene"] = engine.CurrentScene();
    answer["levelIndex"] = game::Data::IndexLevelCurrent();
    answer["coins"] = game::Data::CoinTotal();
    answer["time"] = engine.Time();
    answer["now"] = engine::FormatIsoLocalTime(engine.Wall().Now());
    // Set before the controller is looked up, so the field is an empty list, not absent, when
    // there is no popup controller.
    answer["popups"] = json::array();
    if (auto* popups = game::PopupController::Instance()) {
        answer["popups"] = popups->ShownNames();
    }
    if (game::Services().Config.Game != nullptr) { // the player's settings read the configuration's defaults
        answer["player"] = {
            {"sound", game::Data::SoundState()},
            {"music", game::Data::MusicState()},
            {"vibrate", game::Data::VibrateState()},
            {"skinHero", game::Data::SkinHeroCurrent()},
            {"skinPrincess", game::Data::SkinPrincessCurrent()},
            {"world", std::string(game::EnumToString(game::Data::WorldCurrent()))},
            {"customId", game::Data::CustomId()},
            {"playerId", game::Data::PlayerId()},
            {"dateTimeStart", game::Data::DateTimeStart()},
            {"totalDays", game::Data::TotalDays()},
        };
    }
    for (const auto& [field, report] : driver.App().Installed().States()) {
        // Each report is called once, and a null result leaves its field out. These come after the
        // fields above, so a report registered under one of their names, such as "coins", would
        // replace that value.
        if (json value = report(); !value.is_null()) {
            answer[field] = std::move(value);
        }
    }
    // Contributors run last and get the whole answer, so they can add several fields or overwrite
    // earlier ones.
    for (const auto& contribute : driver.StateContributors()) {
        contribute(answer);
    }
}

void Find(Driver& driver, const json& command, json& answer)
{
    std::string path;
    const engine::Object* object = FindNamedObject(driver, command, path);
    // An object that is not found is a normal answer with only "exists": false, so a caller can
    // poll for one to appear or vanish.
    answer["exists"] = object != nullptr;
    if (object != nullptr) {
        answer["path"] = path;
        answer["active"] = object->ActiveInHierarchy();
        answer["position"] = PositionOf(*object);
        // An object with both components reports the Text content; the input field's value is read
        // only when there is no Text.
        if (auto text = object->GetComponent<engine::Text>()) {
            answer["text"] = text->Content;
        } else if (auto field = object->GetComponent<engine::InputField>()) {
            answer["text"] = field->Value;
        }
        // FillAmount is reported only for images with a fill method, so a missing "fill" means
        // that there is no such image, not that it is empty.
        if (auto image = object->GetComponent<engine::Image>(); image && image->Fill != engine::FillMethod::None) {
            answer["fill"] = image->FillAmount;
        }
        if (auto figure = object->GetComponent<engine::SkeletonAnimation>()) {
            answer["animation"] = {{"name", figure->State().CurrentName()}, {"time", figure->State().CurrentTime()}};
        }
    }
}

// Each report as {"name": ..., "parameters": [[name, value], ...]}, parameters in order.
json ReportsJson(const std::vector<game::AnalyticsEvent>& reports)
{
    json list = json::array();
    for (const game::AnalyticsEvent& report : reports) {
        json parameters = json::array();
        for (const auto& [name, value] : report.Parameters) {
            // The value is a variant; visiting it stores the held alternative with its own JSON
            // type. Pairs in an array, unlike keys of an object, keep their order and any repeated
            // name.
            std::visit([&](const auto& v) { parameters.push_back(json::array({name, v})); }, value);
        }
        list.push_back({{"name", report.Name}, {"parameters", parameters}});
    }
    return list;
}

void Log(Driver& driver, const json&, json& answer)
{
    game::ActivityLog& log = driver.App().Services().Log;
    answer["events"] = log.Events;
    answer["sounds"] = log.Sounds;
    answer["analytics"] = ReportsJson(log.Analytics);
    answer["attribution"] = ReportsJson(log.AttributionEvents);
    // Clearing after the copy makes each "log" answer cover only what was recorded since the one
    // before; a second call straight after finds empty lists. The log records only in runs
    // launched with the driver option.
    log.Clear();
}

} // namespace

void RegisterCoreCommands(Driver& driver)
{
    // The handlers capture this pointer by value and use it long after this function returns, so
    // the Driver must stay at the same address for as long as they can be called.
    Driver* d = &driver;
    driver.Register("step", [d](const json& c, json& a) { Step(*d, c, a); });
    driver.Register("get", [d](const json& c, json& a) { Get(*d, c, a); });
    driver.Register("set", [d](const json& c, json& a) { Set(*d, c, a); });
    driver.Register("clock", [d](const json& c, json& a) { Clock(*d, c, a); });
    driver.Register("load", [d](const json& c, json& a) { Load(*d, c, a); });
    driver.Register("state", [d](const json& c, json& a) { State(*d, c, a); });
    driver.Register("find", [d](const json& c, json& a) { Find(*d, c, a); });
    driver.Register("log", [d](const json& c, json& a) { Log(*d, c, a); });
    // Only asks the driver to stop and adds no field to the answer.
    driver.Register("quit", [d](const json&, json&) { d->RequestQuit(); });
}

} // namespace brimvale::app
