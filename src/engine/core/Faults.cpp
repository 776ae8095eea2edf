/*
 * Turns an exception that is being handled into one logged line and a running count, or lets it
 * travel on when rethrowing is switched on. ContainFault joins what was running with the
 * component's path and type, passes that to Report, and then disables the component.
 */
#include "engine/core/Faults.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

#include <spdlog/spdlog.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/input/Clickability.h"

namespace brimvale::engine {

namespace {

// Throws the exception again to recover its type, since an exception_ptr cannot be inspected
// directly; `thrown` must not be null.
std::string WhatWasThrown(const std::exception_ptr& thrown)
{
    try {
        std::rethrow_exception(thrown);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "something that is not a std::exception";
    }
}

// The class name without its namespaces: "WinPopup", not "brimvale::game::WinPopup".
std::string TypeName(const std::type_info& type)
{
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Template names stay whole, because the last "::" may sit inside an argument:
    // "a::Box<b::Item>" would be cut to "Item>".
    if (name.find('<') == std::string::npos) {
        if (const auto colons = name.rfind("::"); colons != std::string::npos) {
            name.erase(0, colons + 2);
        }
    }
    return name;
}

} // namespace

std::string Faults::NameOf(const void* address, const LifeToken* life) const
{
    return namer_ ? namer_(address, life) : std::string();
}

void Faults::Report(std::string_view source)
{
    // A bare throw needs an exception in flight, otherwise the program terminates. Leaving here
    // keeps the count and last line unchanged, and ContainFault never reaches its disabling step.
    if (rethrow_) {
        throw;
    }
    ++count_;
    last_ = std::string(source) + ": " + WhatWasThrown(std::current_exception());
    spdlog::error("fault in {}", last_);
}

std::string Describe(const Component& component)
{
    return ObjectPath(component.GetObject()) + " (" + TypeName(typeid(component)) + ")";
}

void ContainFault(Component& component, std::string_view what)
{
    Faults& faults = component.GetEngine().GetFaults();
    faults.Report(std::string(what) + " of " + Describe(component));
    if (!component.IsAlive() || !component.IsEnabled()) {
        return;
    }
    // OnDisable runs once: the flag is down before it is called, so a throw there cannot bring
    // us back here.
    try {
        component.SetEnabled(false);
    } catch (...) {
        faults.Report("OnDisable of " + Describe(component));
    }
}

} // namespace brimvale::engine
