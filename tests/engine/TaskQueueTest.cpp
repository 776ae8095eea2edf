/*
 * Checks how answers from service threads reach the thread that runs the frames. Begin registers
 * work in flight, Answer hands over a function from whichever thread has the result, and Frame
 * runs it. AwaitServiceAnswers makes Frame wait for such work up to a limit, while Hold keeps
 * answers back.
 */
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "platform/LogCapture.h"

using namespace brimvale::engine;

namespace {

// A service thread that takes a while to answer, as a fetch over the network does. The delay is
// the service's, not the test's: nothing here waits on the clock but the frame under test.
std::thread SlowService(TaskQueue& queue, int& answers)
{
    // Begin runs in the capture, on the caller's thread, so the work is in flight before this
    // function returns. Called inside the thread it could come after the frame under test. The
    // caller must keep answers alive and join the thread.
    return std::thread([work = queue.Begin("the slow service"), &answers]() mutable {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        work.Answer([&answers] { ++answers; });
    });
}

} // namespace

TEST(TaskQueue, AwaitedWorkIsAnsweredBeforeTheNextFrame)
{
    Engine engine;
    // An upper limit, not a delay: the frame goes on once the answer arrives, after about 50 ms.
    engine.AwaitServiceAnswers(std::chrono::seconds(10));
    int answers = 0;
    std::thread service = SlowService(engine.MainThread(), answers);
    engine.Frame(1.0 / 60);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(engine.MainThread().WorkInFlight(), 0u);
    service.join();
}

TEST(TaskQueue, HeldAnswersWaitForTheRelease)
{
    Engine engine;
    engine.AwaitServiceAnswers(std::chrono::seconds(10));
    TaskQueue& queue = engine.MainThread();
    int answers = 0;
    int plain = 0;
    queue.Begin("an early answer").Answer([&] { ++answers; }); // queued before the hold: held too
    queue.Hold(true);
    std::thread service = SlowService(queue, answers);
    queue.Post([&] { ++plain; });
    engine.Frame(1.0 / 60);
    EXPECT_EQ(answers, 0) << "held answers are neither awaited nor handed over";
    EXPECT_EQ(plain, 1) << "what is not a service's answer still runs";
    queue.Hold(false);
    engine.Frame(1.0 / 60);
    // The early answer and the slow one, which this frame waits for if it is still under way.
    EXPECT_EQ(answers, 2);
    service.join();
}

TEST(TaskQueue, WorkThatNeverAnswersIsLoggedOnceAndNoLongerAwaited)
{
    Engine engine;
    // So short that the wait runs out; the 30 frames that follow must still give a single warning.
    engine.AwaitServiceAnswers(std::chrono::milliseconds(1));
    brimvale::platform::tests::LogCapture log;
    TaskQueue::Work silent = engine.MainThread().Begin("the silent service");
    engine.Advance(0.5);
    const std::string warnings = log.At(spdlog::level::warn);
    EXPECT_NE(warnings.find("the silent service has not answered"), std::string::npos) << warnings;
    // Searches again from the end of the first line, so a second warning about the same service
    // would be found.
    EXPECT_EQ(warnings.find("the silent service", warnings.find('\n')), std::string::npos) << warnings;
    int answers = 0;
    silent.Answer([&] { ++answers; });
    engine.Frame(1.0 / 60);
    EXPECT_EQ(answers, 1) << "a late answer is still handed over";
}
