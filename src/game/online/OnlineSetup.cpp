#include "game/online/OnlineSetup.h"

#include "game/online/remote/RemoteConfigController.h"

namespace brimvale::game {

void InstallOnline(SubsystemInstall& install, std::vector<PopupTemplate> popups)
{
    install.AddManager([](engine::Object& managers) { managers.AddComponent<RemoteConfigController>(); });
    install.AddPopups(std::move(popups));
}

} // namespace brimvale::game
