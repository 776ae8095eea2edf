#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "api/Serving.h"
#include "game/ShellFixture.h"
#include "platform/TempFolder.h"
#include "platform/backend/BackendClient.h"
#include "storage/OpenStorage.h"

namespace brimvale::testing {

// The shell with a real backend: the server's code on a loopback port over a SQLite file of
// its own, and the game's client talking to it. Answers come before the next frame, as under
// the driver, so a test steps frames and never waits on the clock.
class BackendTest : public ShellTest {
protected:
    static constexpr const char* Title = "TESTTITLE";

    BackendTest()
        : storage(server::OpenStorage("sqlite:" + (folder / "backend.db").string())),
          serving(std::make_unique<server::Serving>(*storage, server::ApiSettings{Title}, "127.0.0.1", 0, 4))
    {
        engine.AwaitServiceAnswers(std::chrono::seconds(10));
        services.Settings.Set("backend.titleId", Title);
        platform::BackendOptions options;
        options.Address = "http://127.0.0.1:" + std::to_string(serving->Port());
        client = std::make_unique<platform::BackendClient>(engine.MainThread(), options);
        services.Backend = client.get();
    }
    ~BackendTest() override
    {
        engine.DestroyAllObjects();
        services.Backend = nullptr;
        client.reset();
    }

    // Enough frames for a chain of calls, each answered before the next frame.
    void Settle(int frames = 12)
    {
        for (int i = 0; i < frames; ++i) {
            engine.Frame(1.0 / 60);
        }
    }

    // Another device: an account with a name and a score, straight in the storage.
    std::string AddPlayer(const std::string& customId, const std::string& displayName, std::int32_t level,
                          const std::string& table = "WORLD")
    {
        bool created = false;
        const auto player = storage->LogIn(Title, customId, true, NewId(), created);
        storage->SetDisplayName(player->Id, displayName);
        storage->SetStatistic(player->Id, table, level, ++clock);
        return player->Id;
    }

    platform::tests::TempFolder folder;
    std::unique_ptr<server::Storage> storage;
    std::unique_ptr<server::Serving> serving;
    std::unique_ptr<platform::BackendClient> client;

private:
    std::string NewId()
    {
        char id[17];
        std::snprintf(id, sizeof id, "%016X", ++ids);
        return id;
    }
    unsigned ids = 0;
    std::int64_t clock = 1;
};

} // namespace brimvale::testing
