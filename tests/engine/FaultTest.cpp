/*
 * Makes game code throw inside a running engine and checks that the fault is contained: logged by
 * the name of its source, while the other objects keep receiving frames. RunningGame builds the
 * scene, a test then arms a hook, timer, tween or posted call that will throw, and Advance plays
 * the frames in which it goes off. LogCapture must exist before those frames, since the tests
 * compare the whole error text. The last test turns containment off with SetRethrowFaults and
 * expects the exceptions to leave Frame instead.
 */
#include <functional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "../platform/LogCapture.h"
#include "engine/core/Engine.h"
#include "engine/tween/ObjectTweens.h"

using namespace brimvale::engine;
using brimvale::platform::tests::LogCapture;

namespace {

// A component whose moments do what the test asks; it counts its OnDisable.
class Faulty : public Component {
public:
    std::function<void(Faulty&)> onStart;
    std::function<void(Faulty&)> onUpdate;
    std::function<void(Faulty&)> onFixedUpdate;
    std::function<void()> onDisable;
    std::function<void()> onDestroy;
    Handle<Object> gone; // a destroyed object, for the faults of a dead handle
    // Goes up once per OnDisable, so 0 means the engine never switched the component off and 1
    // means it did so a single time.
    int disabled = 0;

protected:
    void Start() override { Run(onStart); }
    void Update() override { Run(onUpdate); }
    void FixedUpdate() override { Run(onFixedUpdate); }
    void OnDisable() override
    {
        // Counted before the hook runs, so that a hook that throws still leaves its mark here.
        ++disabled;
        if (onDisable) {
            onDisable();
        }
    }
    void OnDestroy() override
    {
        if (onDestroy) {
            onDestroy();
        }
    }

private:
    // Unset hooks are skipped, because calling an empty std::function throws
    // std::bad_function_call and would add a fault the test did not ask for. What a set hook
    // throws is not caught here, so it reaches the engine.
    void Run(const std::function<void(Faulty&)>& moment)
    {
        if (moment) {
            moment(*this);
        }
    }
};

// Counts frames, to show the rest of the game plays on.
class Heartbeat : public Component {
public:
    int beats = 0;

protected:
    void Update() override { ++beats; }
};

// A popup deep in a surviving tree, as in the game, and a heartbeat beside it.
struct RunningGame {
    Engine engine;
    Handle<Object> popup;
    Handle<Faulty> faulty;
    Handle<Heartbeat> heartbeat;

    RunningGame()
    {
        auto managers = engine.CreateObject("Managers");
        popup = managers->CreateChild("PopupCanvas")->CreateChild("WinPopup");
        faulty = popup->AddComponent<Faulty>();
        auto doomed = engine.CreateObject("Doomed");
        // The handle is copied while its target lives; the DestroyNow below then leaves gone
        // pointing at a dead object before the first frame is played.
        faulty->gone = doomed;
        engine.DestroyNow(*doomed);
        // Sits under a root of its own, so neither switching off the popup nor destroying its
        // canvas can stop the beats.
        heartbeat = engine.CreateObject("Heartbeat")->AddComponent<Heartbeat>();
    }
};

// The arrow operator throws DeadHandleError on the dead handle, so SetActive is never reached. The
// signature matches the Faulty hooks, which lets a test assign the function directly.
void UseDeadHandle(Faulty& f)
{
    f.gone->SetActive(true);
}

struct FaultCase {
    const char* name;
    // Called before any frame is played: it arms the fault, and the fault goes off later inside
    // Advance.
    std::function<void(RunningGame&)> provoke;
    // Not owned: it must point to text that outlives the test, here a literal or one of the
    // constants at namespace scope.
    const char* logged;     // the one error line
    bool switchesOff;       // the faulty component is disabled
};

std::string DeadHandle()
{
    return "use of a handle whose target was destroyed";
}

class ContainedFault : public ::testing::TestWithParam<FaultCase> {};

// One second is 60 frames, which leaves time for a fault to repeat if its source were kept. A
// repeating timer of 0.1 s would fail about ten times, and an Update up to 60 times. Comparing the
// whole error text with a single line rules that out, and the empty timer and tween counts show
// that the failed source was dropped rather than muted.
TEST_P(ContainedFault, IsLoggedOnceAndTheFramesGoOn)
{
    const FaultCase& c = GetParam();
    RunningGame game;
    LogCapture log;
    c.provoke(game);
    game.engine.Advance(1.0);

    EXPECT_EQ(log.At(spdlog::level::err), std::string("fault in ") + c.logged + "\n");
    EXPECT_EQ(game.engine.GetFaults().Count(), 1u);
    EXPECT_EQ(game.heartbeat->beats, 60);
    EXPECT_EQ(game.faulty->IsEnabled(), !c.switchesOff);
    // Faults in a component's own moments switch it off through the normal path, OnDisable
    // included. Faults in timers, tweens and answers leave it enabled, even when they belong to
    // it.
    EXPECT_EQ(game.faulty->disabled, c.switchesOff ? 1 : 0);
    EXPECT_EQ(game.engine.GetTimers().Count(), 0u);
    EXPECT_EQ(game.engine.Tweens().PlayingCount(), 0);
}

// These three are built at run time and kept as constants, because the cases below hold bare
// c_str() pointers into them; the characters of a temporary string would be gone by the time the
// test reads them.
const std::string kUpdate = "Update of Managers/PopupCanvas/WinPopup (Faulty): " + DeadHandle();
const std::string kFixed = "FixedUpdate of Managers/PopupCanvas/WinPopup (Faulty): " + DeadHandle();
const std::string kStart = "Start of Managers/PopupCanvas/WinPopup (Faulty): " + DeadHandle();

// The last argument names each test after its case, as in
// Frame/ContainedFault.IsLoggedOnceAndTheFramesGoOn/Timer. Names must therefore be unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Frame, ContainedFault,
    ::testing::Values(
        FaultCase{"Update", [](RunningGame& g) { g.faulty->onUpdate = UseDeadHandle; }, kUpdate.c_str(), true},
        FaultCase{"FixedUpdate", [](RunningGame& g) { g.faulty->onFixedUpdate = UseDeadHandle; }, kFixed.c_str(),
                  true},
        FaultCase{"Start", [](RunningGame& g) { g.faulty->onStart = UseDeadHandle; }, kStart.c_str(), true},
        FaultCase{"Timer",
                  [](RunningGame& g) {
                      // A sequence that loops for ever in no time is refused by the tween manager.
                      g.engine.After(
                          0.5, [&g] { g.engine.Tweens().Play(Sequence().SetLoops(-1)); }, g.faulty->Life());
                  },
                  "a timed call of Managers/PopupCanvas/WinPopup (Faulty): TweenManager::Play: a sequence that "
                  "loops for ever must last longer than 0 seconds",
                  false},
        FaultCase{"RepeatingTimer",
                  [](RunningGame& g) {
                      // The owner here is the popup object rather than its component, so the
                      // expected line ends at WinPopup without "(Faulty)". The handle is captured
                      // by value, as the callback outlives this lambda.
                      g.engine.Every(0.1, 0.1, [f = g.faulty] { UseDeadHandle(*f); }, g.popup->Self().Token());
                  },
                  "a timed call of Managers/PopupCanvas/WinPopup: use of a handle whose target was destroyed", false},
        FaultCase{"TweenCallback",
                  [](RunningGame& g) {
                      // The move ends after 0.25 s, well inside the second that is played, so
                      // OnComplete does run.
                      g.engine.Tweens().Play(MoveTo(*g.popup, {1, 0}, 0.25f).OnComplete([f = g.faulty] {
                          UseDeadHandle(*f);
                      }));
                  },
                  "a tween of Managers/PopupCanvas/WinPopup: use of a handle whose target was destroyed", false},
        FaultCase{"SequenceCallback",
                  [](RunningGame& g) {
                      // The callback throws at 0.2 s, and the 5 s interval after it would keep the
                      // sequence playing past the end of the test. PlayingCount can thus reach 0
                      // only if the fault removed the sequence.
                      g.engine.Tweens().Play(Sequence()
                                                 .AppendInterval(0.2f)
                                                 .AppendCallback([] { throw std::runtime_error("no such skin"); })
                                                 .AppendInterval(5.0f)
                                                 .SetTarget(g.faulty.Get()));
                  },
                  "a tween of Managers/PopupCanvas/WinPopup (Faulty): no such skin", false},
        FaultCase{"ServiceAnswer",
                  [](RunningGame& g) {
                      // A posted call has no owner, so the log can name no object.
                      g.engine.MainThread().Post([] { throw std::runtime_error("the answer is not JSON"); });
                  },
                  "a service answer: the answer is not JSON", false}),
    [](const auto& param) { return std::string(param.param.name); });

// Two faults in a row: Update throws, the engine reports it and disables the component, and
// OnDisable throws in turn. The second is logged after the first and does not start another round
// of disabling, so the count stays at 1.
TEST(Faults, AFaultInOnDisableIsReportedAndEndsThere)
{
    RunningGame game;
    LogCapture log;
    game.faulty->onUpdate = UseDeadHandle;
    game.faulty->onDisable = [] { throw std::runtime_error("the popup was already hidden"); };
    game.engine.Advance(1.0);
    EXPECT_EQ(log.At(spdlog::level::err),
              "fault in " + kUpdate +
                  "\nfault in OnDisable of Managers/PopupCanvas/WinPopup (Faulty): the popup was already hidden\n");
    EXPECT_FALSE(game.faulty->IsEnabled());
    EXPECT_EQ(game.faulty->disabled, 1);
    EXPECT_EQ(game.heartbeat->beats, 60);
}

// The exception arrives when the object is already destroyed, yet the log still gives its full
// path and type. The test does not read game.faulty afterwards, because that handle is dead and
// would throw.
TEST(Faults, AComponentThatDestroyedItselfBeforeThrowingIsOnlyReported)
{
    RunningGame game;
    LogCapture log;
    game.faulty->onUpdate = [](Faulty& f) {
        f.GetEngine().DestroyNow(f.GetObject());
        throw std::runtime_error("after the end");
    };
    game.engine.Advance(0.5);
    EXPECT_EQ(log.At(spdlog::level::err),
              "fault in Update of Managers/PopupCanvas/WinPopup (Faulty): after the end\n");
    EXPECT_EQ(game.heartbeat->beats, 30);
}

TEST(Faults, AFaultInOnDestroyStillDestroysTheWholeTree)
{
    RunningGame game;
    LogCapture log;
    auto child = game.popup->CreateChild("Panel")->AddComponent<Heartbeat>();
    game.faulty->onDestroy = [] { throw std::runtime_error("the popup was never shown"); };
    // Destroys PopupCanvas, the parent, so the throwing component sits in the middle of the tree
    // with Panel still below it. Destroy waits for the end of the first frame in Advance.
    game.engine.Destroy(*game.popup->Parent());
    game.engine.Advance(0.5);
    EXPECT_EQ(log.At(spdlog::level::err),
              "fault in OnDestroy of Managers/PopupCanvas/WinPopup (Faulty): the popup was never shown\n");
    EXPECT_FALSE(game.popup.IsAlive());
    EXPECT_FALSE(child.IsAlive());
    EXPECT_EQ(game.heartbeat->beats, 30);
}

// In this mode the exception passes through Frame to the caller, and the usual handling is left
// out: the component stays enabled and the fault count stays at 0.
TEST(Faults, TestsAskTheEngineToRethrow)
{
    RunningGame game;
    game.engine.SetRethrowFaults(true);
    game.faulty->onUpdate = UseDeadHandle;
    EXPECT_THROW(game.engine.Frame(1.0 / 60), DeadHandleError);
    EXPECT_TRUE(game.faulty->IsEnabled());

    // Without this the component, still enabled, would use its dead handle again in the next
    // frame, and the timed call would not be the one fault under test.
    game.faulty->onUpdate = nullptr;
    game.engine.After(0.0, [] { throw std::runtime_error("late"); });
    EXPECT_THROW(game.engine.Frame(1.0 / 60), std::runtime_error);
    EXPECT_EQ(game.engine.GetFaults().Count(), 0u);
}

} // namespace
