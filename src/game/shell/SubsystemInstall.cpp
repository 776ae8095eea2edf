/*
 * Gathers what subsystems bring: popup templates pile up over repeated calls, while a state field
 * can be claimed once.
 */
#include "game/shell/SubsystemInstall.h"

#include <stdexcept>

#include "game/shell/Services.h"

namespace brimvale::game {

ShellHooks& SubsystemInstall::Hooks() const
{
    return services_->Hooks;
}

void SubsystemInstall::AddPopups(std::vector<PopupTemplate> popups)
{
    for (PopupTemplate& popup : popups) {
        popups_.push_back(std::move(popup));
    }
}

void SubsystemInstall::AddState(const std::string& field, StateReport report)
{
    // On a duplicate field emplace keeps the earlier report, and the throw exposes the clash.
    if (!states_.emplace(field, std::move(report)).second) {
        throw std::logic_error("the driver's state field \"" + field + "\" is reported twice");
    }
}

} // namespace brimvale::game
