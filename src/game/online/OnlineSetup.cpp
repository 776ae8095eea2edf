/*
 * Registers the remote configuration manager, the given popups, the login hook and the "online"
 * state. The hook and the state function look up what they need when called, so neither depends on
 * the order of registration here.
 */
#include "game/online/OnlineSetup.h"

#include "game/online/login/LoginPopup.h"
#include "game/online/remote/RemoteConfigController.h"
#include "game/shell/Services.h"
#include "game/shell/data/Data.h"
#include "game/shell/popups/PopupController.h"
#include "platform/backend/BackendClient.h"

namespace brimvale::game {

void InstallOnline(SubsystemInstall& install, std::vector<PopupTemplate> popups)
{
    install.AddManager([](engine::Object& managers) { managers.AddComponent<RemoteConfigController>(); });
    install.AddPopups(std::move(popups));
    // The step is stored on the login popup and not run here. Without a popup controller or a
    // login popup it is dropped uncalled.
    install.Hooks().ShowLoginThen = [](std::function<void()> logon) {
        if (PopupController* controller = PopupController::Instance()) {
            if (LoginPopup* login = controller->Get<LoginPopup>()) {
                login->Logon = std::move(logon);
            }
        }
    };
    install.AddState("online", [] {
        // Null is tested before each use: no backend reports "none" and not logged in.
        const platform::BackendClient* backend = Services().Backend;
        return nlohmann::json{{"playerId", Data::PlayerId()},
                              {"backend", backend == nullptr ? "none" : backend->Reachable() ? "up" : "down"},
                              {"loggedIn", backend != nullptr && backend->LoggedIn()}};
    });
}

} // namespace brimvale::game
