#pragma once

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/shell/ConfigController.h"
#include "game/shell/Services.h"
#include "game/shell/config/ConfigAssets.h"
#include "platform/device/DeviceInfo.h"
#include "platform/store/MemoryStore.h"

namespace brimvale::testing {

// A fresh game shell per test: an engine, an in-memory store, a device whose answers the test
// sets, the shipped configuration assets, and the configuration registry created on a
// surviving "Managers" object, as the first screen does. A fault in the frame loop fails the
// test instead of being contained, and the objects go before the services, as at the end of a run.
class ShellTest : public ::testing::Test {
protected:
    ShellTest() : services(engine, store, device) { engine.SetRethrowFaults(true); }
    ~ShellTest() override { engine.DestroyAllObjects(); }

    void SetUp() override
    {
        engine.Wall().Set(engine::MakeLocalTime(2026, 3, 14, 9, 30, 0));
        managers = engine.CreateObject("Managers");
        managers->AddComponent<game::ConfigController>(Assets());
    }

    static const game::ConfigAssets& Assets()
    {
        static const game::ConfigAssets assets = game::LoadConfigAssets(BRIMVALE_SOURCE_DIR "/assets/config");
        return assets;
    }

    platform::MemoryStore store;
    platform::FixedDeviceInfo device;
    engine::Engine engine;
    game::GameServices services;
    engine::Handle<engine::Object> managers;
};

} // namespace brimvale::testing
