/*
 * Hands the install a function that adds AdController to the managers object.
 */
#include "game/ads/AdsSetup.h"

#include "game/ads/AdController.h"

namespace brimvale::game {

void InstallAds(SubsystemInstall& install)
{
    install.AddManager([](engine::Object& managers) { managers.AddComponent<AdController>(); });
}

} // namespace brimvale::game
