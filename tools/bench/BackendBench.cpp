#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "api/Serving.h"
#include "engine/tasks/TaskQueue.h"
#include "platform/backend/BackendClient.h"
#include "storage/OpenStorage.h"

using namespace brimvale;

namespace {

// The game's backend client logged in to the real server on loopback, over a SQLite file.
struct Backend {
    Backend()
        : folder(std::filesystem::temp_directory_path() / "brimvale-bench-backend"),
          storage((std::filesystem::remove_all(folder), std::filesystem::create_directories(folder),
                   server::OpenStorage("sqlite:" + (folder / "server.db").string()))),
          serving(*storage, server::ApiSettings{"BENCH"}, "127.0.0.1", 0, 4)
    {
        platform::BackendOptions options;
        options.Address = "http://127.0.0.1:" + std::to_string(serving.Port());
        client = std::make_unique<platform::BackendClient>(queue, options);
        client->TitleId = "BENCH";
        client->Login("bench-device", true, [this](const platform::BackendAnswer& a) { ok = a.Ok; });
        Await();
    }
    ~Backend() { client.reset(); }

    // The answer of the call just made, handed over as the next frame would.
    void Await()
    {
        queue.AwaitWork(std::chrono::seconds(10));
        queue.Drain();
    }

    std::filesystem::path folder;
    std::unique_ptr<server::Storage> storage;
    server::Serving serving;
    engine::TaskQueue queue;
    std::unique_ptr<platform::BackendClient> client;
    bool ok = false;
};

} // namespace

// One call and its answer: the profile (a GET) and a page of the leaderboard (a POST with a
// small body), neither writing to the server's disk, so the figure is the round trip itself.
static void BM_BackendRoundTrip(benchmark::State& state)
{
    Backend backend;
    if (!backend.ok) {
        state.SkipWithError("the bench's login failed");
        return;
    }
    const bool post = state.range(0) == 1;
    for (auto _ : state) {
        backend.ok = false;
        const auto done = [&](const platform::BackendAnswer& a) { backend.ok = a.Ok; };
        if (post) {
            backend.client->GetLeaderboard("WORLD", 0, 10, done);
        } else {
            backend.client->GetProfile(done);
        }
        backend.Await();
        if (!backend.ok) {
            state.SkipWithError("a call failed");
            return;
        }
    }
    state.SetLabel(post ? "POST leaderboard" : "GET profile");
}
BENCHMARK(BM_BackendRoundTrip)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond);
