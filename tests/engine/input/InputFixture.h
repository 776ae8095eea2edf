#pragma once

#include <string>
#include <vector>

#include "engine/input/SdlInput.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderFixture.h"
#include "engine/ui/Image.h"

namespace brimvale::engine::tests {

// A control that writes down every moment it hears, in order.
struct RecordingControl : Control {
    std::vector<std::string>* log = nullptr;
    void Note(const char* what)
    {
        if (log != nullptr) {
            log->push_back(GetObject().Name() + "." + what);
        }
    }
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerLeave(const PointerEvent&) override { Note("leave"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
};

// A 540 x 960 screen (half a reference unit per pixel) with a camera 5 m high, the input
// system plugged into the engine, and world taps noted in the same log.
class InputFixture : public RenderFixture {
protected:
    InputFixture()
    {
        camera = engine.CreateObject("Camera")->AddComponent<Camera>().Get();
        engine.SetInput(&input);
        input.SetWorldHooks({[this](Vec2 at) { World("down", at); }, [this](Vec2 at) { World("move", at); },
                             [this](Vec2 at) { World("up", at); }});
        canvas = &MakeCanvas();
    }

    // A button: an image with a recording control, `size` reference units around `position`
    // (from the canvas centre).
    RecordingControl& MakeButton(Object& parent, const std::string& name, Vec2 position, Vec2 size = {300, 200})
    {
        Object& object = MakeUi(parent, name, {0.5f, 0.5f}, size, position);
        object.AddComponent<Image>(Color::White());
        auto control = object.AddComponent<RecordingControl>();
        control->log = &log;
        return *control;
    }

    // Screen pixels of a point given in reference units from the canvas centre.
    static Vec2 At(Vec2 units) { return Vec2{270, 480} + units * 0.5f; }

    void Frame() { engine.Frame(1.0 / 60.0); }
    void Tap(Vec2 at)
    {
        input.InjectPointerDown(at);
        input.InjectPointerUp(at);
        Frame();
    }

    void World(const char* what, Vec2 at)
    {
        log.push_back(std::string("world.") + what);
        lastWorld = at;
    }

    SdlInput input{engine, *renderer};
    Camera* camera = nullptr;
    Object* canvas = nullptr;
    std::vector<std::string> log;
    Vec2 lastWorld;
};

} // namespace brimvale::engine::tests
