#pragma once

#include "engine/core/Faults.h"
#include "engine/ui/Control.h"

namespace brimvale::engine {

// How the input system delivers the pointer to a control: the moment first, then the listener.
// A throw in either is a fault of the control (see Faults.h).
struct ControlSignals {
    static void Down(Control& c, const PointerEvent& e)
    {
        RunContained(c, "OnPointerDown", [&] {
            c.OnPointerDown(e);
            if (c.IsAlive() && c.Listeners.Down) {
                const auto listener = c.Listeners.Down; // the listener may replace itself
                listener(e);
            }
        });
    }
    static void Up(Control& c, const PointerEvent& e)
    {
        RunContained(c, "OnPointerUp", [&] {
            c.OnPointerUp(e);
            if (c.IsAlive() && c.Listeners.Up) {
                const auto listener = c.Listeners.Up; // the listener may replace itself
                listener(e);
            }
        });
    }
    static void Enter(Control& c, const PointerEvent& e)
    {
        RunContained(c, "OnPointerEnter", [&] {
            c.OnPointerEnter(e);
            if (c.IsAlive() && c.Listeners.Enter) {
                const auto listener = c.Listeners.Enter; // the listener may replace itself
                listener(e);
            }
        });
    }
    static void Leave(Control& c, const PointerEvent& e)
    {
        RunContained(c, "OnPointerLeave", [&] {
            c.OnPointerLeave(e);
            if (c.IsAlive() && c.Listeners.Leave) {
                const auto listener = c.Listeners.Leave; // the listener may replace itself
                listener(e);
            }
        });
    }
    static void Click(Control& c, const PointerEvent& e)
    {
        RunContained(c, "OnPointerClick", [&] {
            c.OnPointerClick(e);
            if (c.IsAlive() && c.Listeners.Click) {
                const auto listener = c.Listeners.Click; // the listener may replace itself
                listener(e);
            }
        });
    }
};

} // namespace brimvale::engine
