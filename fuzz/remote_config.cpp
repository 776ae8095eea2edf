// A remote configuration reply, fetched and activated as the game does with one handed over by
// the driver: it becomes values or a failed fetch, never a fault.
#include <chrono>
#include <cstdlib>

#include <spdlog/spdlog.h>

#include "FuzzFile.h"
#include "engine/core/Faults.h"
#include "engine/tasks/TaskQueue.h"
#include "platform/remote/RemoteConfigService.h"

// The queue's fault policy belongs to the engine, which this target does not link: the answers
// run without one (a throwing answer ends the run as a finding), so this is never called.
void brimvale::engine::Faults::Report(std::string_view)
{
    std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    spdlog::set_level(spdlog::level::off);
    brimvale::engine::TaskQueue mainThread;
    brimvale::platform::RemoteConfigService service(mainThread, [] { return brimvale::engine::LocalTime{}; });
    service.UseDocument(std::string(brimvale::fuzz::AsText(data, size)));
    bool done = false;
    service.Fetch(0, [&done] { done = true; });
    while (!done) {
        (void)mainThread.AwaitWork(std::chrono::seconds(10));
        mainThread.Drain();
    }
    (void)service.Activate();
    (void)service.GetValue("version");
    return 0;
}
