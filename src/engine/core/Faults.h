#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"

namespace brimvale::engine {

class Component;

// What the frame loop does when game code it calls throws (a component's moment, a timed call,
// a tween's callback, a service answer, an event's listener, a control's listener). In play the
// fault is contained: one error line names where it happened and what was thrown, the source is
// switched off (a component is disabled, a timed call or tween dropped) and the frame goes on,
// because one broken button must not end the player's game. Tests rethrow instead, so a fault
// still fails the test that provoked it.
class Faults {
public:
    // Names the object or component at `address`, or the one whose life token is `life`, as
    // "Managers/PopupCanvas/WinPopup (WinPopup)"; empty when neither is known. The engine sets it,
    // because only it can walk the objects.
    using Namer = std::function<std::string(const void* address, const LifeToken* life)>;

    void SetRethrow(bool rethrow) { rethrow_ = rethrow; }
    bool Rethrows() const { return rethrow_; }
    void SetNamer(Namer namer) { namer_ = std::move(namer); }
    std::string NameOf(const void* address, const LifeToken* life) const;

    // Called inside a catch block. When rethrowing, the exception being handled goes on to the
    // caller; otherwise one error line, "fault in <source>: <what was thrown>", and it is counted.
    void Report(std::string_view source);

    std::size_t Count() const { return count_; }
    // The last line reported, without its prefix; empty before the first fault.
    const std::string& Last() const { return last_; }

private:
    bool rethrow_ = false;
    Namer namer_;
    std::size_t count_ = 0;
    std::string last_;
};

// "Managers/PopupCanvas/WinPopup (WinPopup)": the component's object path and its type.
std::string Describe(const Component& component);

// Called inside a catch block for a fault in `what` ("Update", "a listener of CoinTotalChanged")
// of `component`: reports it and switches the component off (its OnDisable runs; a fault there is
// reported too, and that is the end of it). Rethrows when the engine rethrows faults.
void ContainFault(Component& component, std::string_view what);

// Runs `call` on behalf of `component`, containing a fault as ContainFault does.
template <class Fn>
void RunContained(Component& component, std::string_view what, Fn&& call)
{
    try {
        call();
    } catch (...) {
        ContainFault(component, what);
    }
}

} // namespace brimvale::engine
