#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Faults.h"
#include "engine/core/FrameSystems.h"
#include "engine/core/Object.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/tasks/TaskQueue.h"
#include "engine/time/GameClock.h"
#include "engine/time/Random.h"
#include "engine/time/WallClock.h"
#include "engine/timing/Timers.h"
#include "engine/tween/TweenManager.h"

namespace brimvale::engine {

// The running game: the objects of the loaded screen and those that survive screen changes,
// the two clocks, the random generator, timed calls, tweens and the main-thread task queue,
// and the frame loop that drives them in a fixed order:
//   tasks -> input -> fixed steps of 0.02 s (FixedUpdate, physics, contacts) -> Update
//   -> timed calls and tweens -> end-of-frame destruction and pending screen load -> render.
// Every walk over objects, components, timers and tweens stays correct when a callback creates
// or destroys things in the middle of it, and a call that throws is contained (see Faults.h)
// unless the engine is told to rethrow, as tests do.
class Engine {
public:
    explicit Engine(std::uint64_t seed = 1);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    // --- objects -------------------------------------------------------------------------
    Handle<Object> CreateObject(std::string name, Object* parent = nullptr);
    // Destroyed at the end of the frame (the object stays usable until then).
    void Destroy(Object& object);
    void Destroy(Component& component);
    // Destroyed now: OnDisable and OnDestroy run at once, handles go dead at once, and the
    // object leaves the hierarchy. Its memory is released at the end of the frame, so the
    // caller may still be running inside one of its components.
    void DestroyNow(Object& object);
    void DestroyNow(Component& component);

    std::size_t RootCount() const { return roots_.size(); }
    Object& RootAt(std::size_t index) const { return *roots_.at(index); }
    // An object by a path of names from a root ("Canvas/Popups/SettingPopup"), active or not.
    Object* FindByPath(std::string_view path) const;

    // The first component of type T on an object that is active in the hierarchy, in
    // hierarchy order; empty if there is none.
    template <class T>
    Handle<T> FindFirstActive() const;

    // --- screens -------------------------------------------------------------------------
    SceneRegistry& Scenes() { return scenes_; }
    // Loads at the end of the current frame (or of the next one, when called between frames).
    bool LoadScene(const std::string& name);
    // Loads at once: used at launch and by tests.
    bool LoadSceneNow(const std::string& name);
    const std::string& CurrentScene() const { return currentScene_; }

    // --- time ----------------------------------------------------------------------------
    const GameClock& Clock() const { return clock_; }
    double Time() const { return clock_.Time(); }
    float DeltaTime() const { return clock_.DeltaTime(); }
    WallClock& Wall() { return wall_; }
    const WallClock& Wall() const { return wall_; }
    Random& Rng() { return random_; }

    Timers& GetTimers() { return timers_; }
    TimerId After(double delay, Timers::Callback callback, std::shared_ptr<const LifeToken> owner = {});
    TimerId Every(double firstDelay, double interval, Timers::Callback callback,
                  std::shared_ptr<const LifeToken> owner = {});
    TweenManager& Tweens() { return tweens_; }
    TaskQueue& MainThread() { return tasks_; }
    // Set: every frame first waits, up to `limit`, for the answers of service work begun in
    // earlier frames (unless the queue holds them), so an automated run plays the same however
    // fast the machine is. Work that stays late is logged once and no longer waited for.
    void AwaitServiceAnswers(std::optional<std::chrono::milliseconds> limit) { answerWait_ = limit; }

    // --- faults --------------------------------------------------------------------------
    Faults& GetFaults() { return faults_; }
    // Tests rethrow, so a fault in the game still fails the test; a run contains faults.
    void SetRethrowFaults(bool rethrow) { faults_.SetRethrow(rethrow); }

    // --- frame loop ----------------------------------------------------------------------
    void SetInput(InputSystem* input) { input_ = input; }
    InputSystem* Input() const { return input_; }
    void SetPhysics(PhysicsSystem* physics) { physics_ = physics; }
    // The physics system plugged in, or null; physics components find their world through it.
    PhysicsSystem* Physics() const { return physics_; }
    void SetRenderer(RenderSystem* renderer) { renderer_ = renderer; }

    // Whether the game is in the background: its window hidden, minimised or without focus (on
    // a phone, another app in front). The presentation, or the driver, sets it between frames;
    // components that care compare it with what they saw last.
    bool InBackground() const { return inBackground_; }
    void SetInBackground(bool inBackground) { inBackground_ = inBackground; }

    // One frame of `dt` seconds of game time.
    void Frame(double dt);
    // Runs whole frames of `frameLength` until `seconds` of game time have passed.
    void Advance(double seconds, double frameLength = 1.0 / 60.0);
    // Releases the memory of objects destroyed so far (the frame loop does this itself).
    void CollectDestroyed();
    // Destroys every object, survivors included, last root first: the end of a run, before the
    // systems they use (physics, rendering) go away.
    void DestroyAllObjects();

    // Transforms set since the generation last moved on say so
    // (Transform::MovedInGeneration); a system that follows transforms moves it on after each
    // pass over them, and leaves alone what has not moved since.
    std::uint64_t PoseGeneration() const { return poseGeneration_; }
    void NextPoseGeneration() { ++poseGeneration_; }

private:
    friend class Object;
    friend class Component;

    // The live components in tree order as the last walk collected them, with the parts of that
    // list the fixed step and the frame still need. Collecting walks the whole tree, hundreds of
    // times a second, so the list is kept until the tree changes: any object or component made,
    // destroyed, moved, switched on or off bumps `treeGeneration_`. While the generation is
    // unchanged every component on the list is still alive, enabled and in an active hierarchy.
    struct LiveComponents {
        std::uint64_t Generation = 0;
        std::vector<Handle<Component>> All;
        std::vector<Handle<Component>> FixedUpdaters; // without those whose FixedUpdate is empty
        std::vector<Handle<Component>> Updaters;      // without those started with an empty Update
        bool AllStarted = false;
    };

    void TreeChanged() { ++treeGeneration_; }
    void RunStarts();
    const std::shared_ptr<LiveComponents>& CurrentLiveComponents();
    template <class Fn>
    void ForEachLiveComponent(std::vector<Handle<Component>> LiveComponents::*which, Fn&& fn);
    // Takes off a part of the list those that `drop` says have nothing more to do there.
    template <class Drop>
    void DropFromLive(std::vector<Handle<Component>> LiveComponents::*which, Drop&& drop);
    void CollectLiveComponents(Object& object, std::vector<Handle<Component>>& out) const;
    void DestroyTree(Object& object);
    template <class Fn>
    void ContainWhileDestroying(Component& c, std::string_view moment, Fn&& call);
    void ProcessEndOfFrame();
    void PerformSceneLoad(const std::string& name);
    std::string NameOf(const void* address, const LifeToken* life) const;

    std::vector<std::unique_ptr<Object>> roots_;
    std::vector<std::unique_ptr<Object>> destroyedObjects_;
    std::vector<std::unique_ptr<Component>> destroyedComponents_;
    std::vector<Handle<Object>> pendingObjectDestroys_;
    std::vector<Handle<Component>> pendingComponentDestroys_;

    SceneRegistry scenes_;
    std::string currentScene_;
    std::string pendingScene_;

    GameClock clock_;
    WallClock wall_{clock_};
    Random random_;
    Faults faults_;
    Timers timers_;
    TweenManager tweens_;
    TaskQueue tasks_;
    std::optional<std::chrono::milliseconds> answerWait_;
    double fixedAccumulator_ = 0;
    std::uint64_t treeGeneration_ = 1;
    std::uint64_t poseGeneration_ = 1;
    std::shared_ptr<LiveComponents> live_;
    int walking_ = 0; // nested walks: a list is trimmed only when none is under way

    InputSystem* input_ = nullptr;
    PhysicsSystem* physics_ = nullptr;
    RenderSystem* renderer_ = nullptr;
    bool inBackground_ = false;
};

template <class T>
Handle<T> Engine::FindFirstActive() const
{
    for (const auto& root : roots_) {
        if (root->IsAlive() && root->ActiveSelf()) {
            if (auto found = root->GetComponentInChildren<T>(false)) {
                return found;
            }
        }
    }
    return {};
}

} // namespace brimvale::engine
