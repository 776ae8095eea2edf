#include <string>

#include "GameApp.h"
#include "driver/Driver.h"
#include "engine/core/Engine.h"
#include "engine/tween/ObjectTweens.h"

namespace brimvale::app {

using nlohmann::json;

namespace {

// Uses a handle to an object that is gone, the commonest fault in play: a frame after another
// component destroyed what this one still points at.
class FaultProbe final : public engine::Component {
public:
    explicit FaultProbe(bool inUpdate) : inUpdate_(inUpdate) {}

    engine::Handle<engine::Object> gone;

    void UseGone() { gone->SetActive(true); }

protected:
    void Update() override
    {
        if (inUpdate_) {
            UseGone();
        }
    }

private:
    bool inUpdate_;
};

// {"cmd":"fault","in":"update"|"timer"|"tween"}: a probe object that faults on the next frame in
// the place named, for checking that a fault is contained and the game plays on.
void Fault(Driver& driver, const json& command, json& answer)
{
    const std::string in = RequireString(command, "in");
    if (in != "update" && in != "timer" && in != "tween") {
        throw DriverError("\"in\" must be \"update\", \"timer\" or \"tween\"");
    }
    engine::Engine& engine = driver.App().Engine();
    engine::Handle<engine::Object> probe = engine.CreateObject("DriverFault");
    engine::Handle<engine::Object> gone = engine.CreateObject("DriverFaultGone");
    engine.DestroyNow(*gone);
    engine::Handle<FaultProbe> component = probe->AddComponent<FaultProbe>(in == "update");
    component->gone = gone;
    if (in == "timer") {
        engine.After(0.0, [component] { component->UseGone(); }, component->Life());
    } else if (in == "tween") {
        engine.Tweens().Play(engine::ScaleTo(*probe, {2, 2}, 0.1f).OnComplete([component] { component->UseGone(); }));
    }
    answer["object"] = probe->Name();
}

} // namespace

void RegisterFaultCommands(Driver& driver)
{
    driver.Register("fault", [&driver](const json& command, json& answer) { Fault(driver, command, answer); });
    driver.AddStateContributor([&driver](json& answer) {
        const engine::Faults& faults = driver.App().Engine().GetFaults();
        answer["faults"] = {{"count", faults.Count()}, {"last", faults.Last()}};
    });
}

} // namespace brimvale::app
