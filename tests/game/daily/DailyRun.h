#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "game/shell/ConfigController.h"
#include "game/shell/Services.h"
#include "game/shell/config/ConfigAssets.h"
#include "platform/device/DeviceInfo.h"
#include "game/daily/DailySetup.h"
#include "game/progression/ProgressionSetup.h"
#include "game/progression/coins/CoinGeneration.h"
#include "game/shell/SubsystemInstall.h"
#include "platform/store/SqliteStore.h"

namespace brimvale::testing {

// One launch of the game's daily part on a real player file: the registry, progression and
// daily engagement installed on the managers as the first screen makes them, and a coin flight
// in the world. A second DailyRun on the same file is a restart.
class DailyRun {
public:
    DailyRun(const std::filesystem::path& file, engine::LocalTime now)
        : store(platform::SqliteStore::Open(file)), services(engine, *store, device)
    {
        engine.SetRethrowFaults(true);
        engine.Wall().Set(now);
        game::SubsystemInstall install(services);
        game::InstallProgression(install, {});
        game::InstallDaily(install, {});
        managers = engine.CreateObject("Managers");
        managers->AddComponent<game::ConfigController>(Assets());
        for (const auto& build : install.Managers()) {
            build(*managers);
        }
        engine::Handle<engine::Object> coins = engine.CreateObject("Coins");
        from = coins->CreateChild("From");
        to = coins->CreateChild("To");
        to->GetTransform().SetPosition({4, 8});
        flight = coins->AddComponent<game::CoinGeneration>(coins->CreateChild("Overlay"), nullptr, from, to);
        engine.Frame(0.01); // the registry's first frame: skins and quests reset
    }
    ~DailyRun() { engine.DestroyAllObjects(); }

    static const game::ConfigAssets& Assets()
    {
        static const game::ConfigAssets assets = game::LoadConfigAssets(BRIMVALE_SOURCE_DIR "/assets/config");
        return assets;
    }

    // Long enough for a whole flight to land.
    void LetCoinsLand() { engine.Advance(flight->NumberCoin * flight->Delay / 1000.0 + 1.5); }

    std::unique_ptr<platform::SqliteStore> store;
    platform::FixedDeviceInfo device;
    engine::Engine engine;
    game::GameServices services;
    engine::Handle<engine::Object> managers, from, to;
    engine::Handle<game::CoinGeneration> flight;
};

} // namespace brimvale::testing
