/*
 * Checks the game's table of popup types against the popup templates that the subsystems install.
 * One pass over the templates collects their keys and checks each key and name against the table.
 * A second pass over the table picks out the types whose template is absent, or present although
 * the list of coming features still names them. Those names are gathered first and asserted at the
 * end, so one run reports them together.
 */
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Install.h"
#include "engine/core/Engine.h"
#include "game/shell/Services.h"
#include "game/shell/popups/PopupTypes.h"
#include "platform/device/DeviceInfo.h"
#include "platform/store/MemoryStore.h"

using namespace brimvale;

namespace {

// The popups of features not built yet: the game shows them by type and nothing happens. A
// feature that installs its popup takes it off this list.
const std::set<std::string> PopupsOfFeaturesToCome = {
};

std::string Join(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names) {
        // The separator is left out while the text is empty: {"A", "B"} gives "A, B", and an empty
        // list gives "".
        text += (text.empty() ? "" : ", ") + name;
    }
    return text;
}

} // namespace

TEST(PopupTypes, EveryTypeTheGameShowsHasATemplateButThoseOfFeaturesToCome)
{
    engine::Engine engine(1);
    platform::MemoryStore store;
    platform::FixedDeviceInfo device;
    game::GameServices services(engine, store, device);
    game::ConfigAssets config;
    game::SubsystemInstall install(services);
    const std::filesystem::path assets(BRIMVALE_ASSET_DIR);
    app::InstallSubsystems(install, config, nullptr, std::make_shared<engine::SkeletonDataCache>(assets, assets / "art"));

    // Types are compared by address, so one counts as installed when the template and the table
    // hold the same pointer.
    std::set<const void*> installed;
    for (const game::PopupTemplate& popup : install.Popups()) {
        installed.insert(popup.Key);
        EXPECT_GE(game::DrawingOrderOf(popup.Key), 0) << popup.Name << " is not in the game's popup table";
        EXPECT_EQ(popup.Name, game::PopupTypeName(popup.Key)) << "a popup lives under PopupCanvas/<its type>";
    }
    std::vector<std::string> missing;
    std::vector<std::string> built;
    for (const void* type : game::GamePopupTypes()) {
        const std::string name(game::PopupTypeName(type));
        const bool toCome = PopupsOfFeaturesToCome.count(name) == 1;
        if (installed.count(type) == 0 && !toCome) {
            missing.push_back(name);
        } else if (installed.count(type) == 1 && toCome) {
            built.push_back(name);
        }
    }
    EXPECT_TRUE(missing.empty()) << "shown by the game but no subsystem installs a template: " << Join(missing);
    EXPECT_TRUE(built.empty()) << "installed now, take them off PopupsOfFeaturesToCome: " << Join(built);
}
