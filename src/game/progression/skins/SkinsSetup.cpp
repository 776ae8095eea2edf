/*
 * Registers the skin popups and a "skins" state that reports the badge and the unlocked skin names
 * of both characters. The state is computed at each call, so it follows later unlocks.
 */
#include "game/progression/skins/SkinsSetup.h"

#include "game/progression/skins/SkinCollection.h"
#include "game/progression/skins/SkinPopup.h"
#include "game/shell/Services.h"

namespace brimvale::game {

namespace {

nlohmann::json Unlocked(const SkinConfig* config)
{
    nlohmann::json names = nlohmann::json::array();
    if (config != nullptr) {
        for (const SkinData& skin : config->SkinDatas) {
            if (SkinCollection::IsUnlocked(skin)) {
                names.push_back(skin.SkinName);
            }
        }
    }
    return names;
}

} // namespace

void InstallSkins(SubsystemInstall& install, std::vector<PopupTemplate> popups)
{
    install.AddPopups(std::move(popups));
    install.AddState("skins", [] {
        const PublishedConfig& config = Services().Config;
        // Without the hero's collection the whole state is JSON null, whereas a missing princess
        // collection only gives an empty list.
        if (config.Hero == nullptr) {
            return nlohmann::json();
        }
        return nlohmann::json{{"hasNoti", SkinPopup::HasNoti()},
                              {"heroUnlocked", Unlocked(config.Hero)},
                              {"princessUnlocked", Unlocked(config.Princess)}};
    });
}

} // namespace brimvale::game
