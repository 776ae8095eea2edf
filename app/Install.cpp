/*
 * Runs the subsystems' installers one after another on the same install object, the shell first
 * and notifications last, and hands popup templates to those that take them. Only the shell's
 * installer is given the configuration and the audio output.
 */
#include "Install.h"

#include "game/ads/AdsSetup.h"
#include "game/daily/DailySetup.h"
#include "game/event/EventSetup.h"
#include "game/level/LevelSetup.h"
#include "game/notifications/NotificationsSetup.h"
#include "game/online/OnlineSetup.h"
#include "game/online/SocialSetup.h"
#include "game/progression/ProgressionSetup.h"
#include "game/progression/skins/SkinsSetup.h"
#include "game/shell/ShellSetup.h"
#include "scenes/PopupTemplates.h"

namespace brimvale::app {

void InstallSubsystems(game::SubsystemInstall& install, const game::ConfigAssets& config, engine::AudioOutput* audio,
                       std::shared_ptr<engine::SkeletonDataCache> skeletons)
{
    game::InstallShell(install, config, audio, ShellPopupTemplates());
    game::InstallAds(install);
    game::InstallLevel(install);
    // The pointer is copied into each template call from here on that takes it, so those popups
    // share one cache with the caller.
    game::InstallProgression(install, ProgressionPopupTemplates(skeletons));
    game::InstallSkins(install, SkinPopupTemplates(skeletons));
    game::InstallDaily(install, DailyPopupTemplates(skeletons));
    game::InstallOnline(install, OnlinePopupTemplates());
    game::InstallSocial(install, SocialPopupTemplates(skeletons));
    game::InstallEvent(install, EventPopupTemplates(skeletons));
    game::InstallNotifications(install);
}

} // namespace brimvale::app
