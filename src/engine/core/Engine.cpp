/*
 * Owns the object tree and drives it frame by frame. Frame passes the moments to cached lists of
 * live components, which are collected again only when treeGeneration_ has moved on, so a change
 * to the tree or to an active or enabled flag has to go through TreeChanged. Destruction has three
 * stages: a request waits in a pending list, DestroyNow runs the farewells and marks the life
 * tokens dead, and CollectDestroyed frees the memory. Callbacks may re-enter the engine at these
 * points, which is why the loops work on handles or on lists moved out beforehand.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/input/Clickability.h"

namespace brimvale::engine {

Engine::Engine(std::uint64_t seed) : random_(seed)
{
    // The lambda keeps a pointer to this engine, which holds because an Engine can be neither
    // copied nor moved.
    faults_.SetNamer([this](const void* address, const LifeToken* life) { return NameOf(address, life); });
    timers_.SetFaults(&faults_);
    tweens_.SetFaults(&faults_);
}

Engine::~Engine()
{
    // Shutting down is one last destruction: every component hears OnDisable and OnDestroy before
    // the engine's timers, tweens and tasks go away.
    DestroyAllObjects();
}

void Engine::DestroyAllObjects()
{
    // Handles rather than pointers or iterators: a farewell may destroy another root, which
    // changes roots_ and leaves that root's handle dead.
    std::vector<Handle<Object>> roots;
    for (const auto& root : roots_) {
        roots.push_back(root->Self());
    }
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) {
        if (Object* o = it->Get()) {
            DestroyNow(*o);
        }
    }
    CollectDestroyed();
}

Handle<Object> Engine::CreateObject(std::string name, Object* parent)
{
    // A dead or doomed parent gets no new children; the caller receives an empty handle and has to
    // check for it.
    if (parent != nullptr && (!parent->IsAlive() || parent->destroying_)) {
        return {};
    }
    auto owned = std::make_unique<Object>(*this, std::move(name));
    Object* raw = owned.get();
    raw->parent_ = parent;
    raw->GetTransform().Moved(); // it now stands under its parent, however that has moved
    TreeChanged();
    (parent == nullptr ? roots_ : parent->children_).push_back(std::move(owned));
    return raw->Self();
}

void Engine::Destroy(Object& object)
{
    if (object.IsAlive()) {
        // Asking twice for the same object is harmless: the first destruction marks its token
        // dead, and the second handle then yields null.
        pendingObjectDestroys_.push_back(object.Self());
    }
}

void Engine::Destroy(Component& component)
{
    if (component.IsAlive()) {
        pendingComponentDestroys_.push_back(HandleTo(&component));
    }
}

namespace {

void CollectSubtree(Object& object, std::vector<Object*>& out)
{
    out.push_back(&object);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        CollectSubtree(object.Child(i), out);
    }
}

} // namespace

template <class Fn>
void Engine::ContainWhileDestroying(Component& c, std::string_view moment, Fn&& call)
{
    // A destruction always finishes: a fault in one component's farewell is reported and the
    // rest of the tree still goes, so no handle to it stays alive.
    try {
        call();
    } catch (...) {
        faults_.Report(std::string(moment) + " of " + Describe(c));
    }
}

// Runs in passes over the whole tree: mark every object as doomed, then each OnDisable, then each
// OnDestroy, and only then mark the tokens dead. During the farewells, components can therefore
// still reach one another through their handles.
void Engine::DestroyTree(Object& object)
{
    std::vector<Object*> tree;
    CollectSubtree(object, tree);
    for (Object* o : tree) {
        o->destroying_ = true;
    }
    // The moments run on handles taken now; anything a callback adds to the doomed tree is
    // refused (AddComponent and CreateChild check `destroying_`).
    std::vector<Handle<Component>> components;
    for (Object* o : tree) {
        for (const auto& c : o->components_) {
            components.push_back(HandleTo(c.get()));
        }
    }
    for (auto& handle : components) {
        if (Component* c = handle.Get(); c != nullptr && c->onEnabled_) {
            // Cleared before the call, so destroying this component from inside its own OnDisable
            // does not run OnDisable again.
            c->onEnabled_ = false;
            c->destroying_ = true;
            ContainWhileDestroying(*c, "OnDisable", [c] { c->OnDisable(); });
        }
    }
    for (auto& handle : components) {
        if (Component* c = handle.Get()) {
            c->destroying_ = true;
            // A component whose object was never active has had no Awake, so it gets no OnDestroy
            // either.
            if (c->awoken_) {
                ContainWhileDestroying(*c, "OnDestroy", [c] { c->OnDestroy(); });
            }
        }
    }
    // The farewells may have removed parts of the tree, so it is gathered afresh before the tokens
    // are marked dead.
    tree.clear();
    CollectSubtree(object, tree);
    TreeChanged();
    for (Object* o : tree) {
        o->life_->alive = false;
        for (const auto& c : o->components_) {
            c->life_->alive = false;
        }
    }
}

void Engine::DestroyNow(Object& object)
{
    // The second test stops recursion when a farewell asks to destroy the object that is already
    // going.
    if (!object.IsAlive() || object.destroying_) {
        return;
    }
    DestroyTree(object);
    TreeChanged();
    auto& siblings = object.parent_ == nullptr ? roots_ : object.parent_->children_;
    // Searched only now because the farewells may have altered this list, so an earlier position
    // could be stale.
    auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& o) { return o.get() == &object; });
    if (it != siblings.end()) {
        destroyedObjects_.push_back(std::move(*it));
        siblings.erase(it);
    }
}

void Engine::DestroyNow(Component& component)
{
    if (!component.IsAlive() || component.destroying_) {
        return;
    }
    // Set first, so a nested DestroyNow on this component returns at once and
    // ActivationWalk::Apply leaves it alone.
    component.destroying_ = true;
    if (component.onEnabled_) {
        component.onEnabled_ = false;
        ContainWhileDestroying(component, "OnDisable", [&component] { component.OnDisable(); });
    }
    if (component.awoken_) {
        ContainWhileDestroying(component, "OnDestroy", [&component] { component.OnDestroy(); });
    }
    component.life_->alive = false;
    TreeChanged();
    auto& list = component.object_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
    if (it != list.end()) {
        // Ownership moves to the waiting list instead of ending here, since the call may have come
        // from one of this component's own methods.
        destroyedComponents_.push_back(std::move(*it));
        list.erase(it);
    }
}

void Engine::CollectDestroyed()
{
    // Destructors of released objects may not call back into the engine, but moving the lists
    // out first keeps this safe even if they do.
    while (!destroyedObjects_.empty() || !destroyedComponents_.empty()) {
        // The memory is freed when these locals go out of scope at the end of each pass. Whatever
        // a destructor adds to the member lists is taken by the next pass.
        auto objects = std::move(destroyedObjects_);
        auto components = std::move(destroyedComponents_);
        destroyedObjects_.clear();
        destroyedComponents_.clear();
    }
}

Object* Engine::FindByPath(std::string_view path) const
{
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& root : roots_) {
        if (root->IsAlive() && root->Name() == head) {
            // For "Canvas/Popups/Help" the head is "Canvas" and the root is asked for
            // "Popups/Help". The first live root with a matching name settles the answer, null
            // included.
            return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

bool Engine::LoadScene(const std::string& name)
{
    if (!scenes_.Has(name)) {
        spdlog::error("no screen named \"{}\" is registered", name);
        return false;
    }
    // Only one request is kept, so a later call in the same frame replaces an earlier one. The
    // name was checked above, which PerformSceneLoad relies on when it dereferences the lookup.
    pendingScene_ = name;
    return true;
}

bool Engine::LoadSceneNow(const std::string& name)
{
    if (!scenes_.Has(name)) {
        spdlog::error("no screen named \"{}\" is registered", name);
        return false;
    }
    PerformSceneLoad(name);
    return true;
}

void Engine::PerformSceneLoad(const std::string& name)
{
    // Survivors are left out here and stay in roots_, so the new screen's objects are built
    // alongside them.
    std::vector<Handle<Object>> doomed;
    for (const auto& root : roots_) {
        if (!root->SurvivesSceneChange()) {
            doomed.push_back(root->Self());
        }
    }
    for (auto& handle : doomed) {
        if (Object* o = handle.Get()) {
            DestroyNow(*o);
        }
    }
    // Set before the builder runs, so code called while building already sees the new name.
    currentScene_ = name;
    spdlog::info("screen \"{}\" loaded", name);
    const SceneRegistry::Builder builder = *scenes_.Find(name); // a copy: the builder may register screens
    builder(*this);
}

namespace {

// The object or component found at `address` or holding `life`, searched from `object` down.
std::string FindName(const Object& object, const void* address, const LifeToken* life,
                     const std::shared_ptr<LifeToken>& objectLife)
{
    if (address == &object || (life != nullptr && life == objectLife.get())) {
        return ObjectPath(object);
    }
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component& c = object.ComponentAt(i);
        // The cast to void pointer gives the start of the most derived object, so a component
        // matches even when its Component base lies at an offset inside it.
        if ((address != nullptr && dynamic_cast<const void*>(&c) == address) ||
            (life != nullptr && c.Life().get() == life)) {
            return Describe(c);
        }
    }
    return {};
}

} // namespace

std::string Engine::NameOf(const void* address, const LifeToken* life) const
{
    // Only asked after a fault, so a walk of everything is cheap enough.
    std::vector<const Object*> pending;
    for (const auto& root : roots_) {
        pending.push_back(root.get());
    }
    while (!pending.empty()) {
        const Object* o = pending.back();
        pending.pop_back();
        if (std::string name = FindName(*o, address, life, o->life_); !name.empty()) {
            return name;
        }
        for (const auto& child : o->children_) {
            pending.push_back(child.get());
        }
    }
    return {};
}

TimerId Engine::After(double delay, Timers::Callback callback, std::shared_ptr<const LifeToken> owner)
{
    return timers_.After(clock_.Time(), delay, std::move(callback), std::move(owner));
}

TimerId Engine::Every(double firstDelay, double interval, Timers::Callback callback,
                      std::shared_ptr<const LifeToken> owner)
{
    return timers_.Every(clock_.Time(), firstDelay, interval, std::move(callback), std::move(owner));
}

void Engine::CollectLiveComponents(Object& object, std::vector<Handle<Component>>& out) const
{
    // An inactive object cuts off its whole subtree. Since the walk comes down from the roots,
    // testing each object's own flag is enough to know it is active in the hierarchy.
    if (!object.IsAlive() || !object.ActiveSelf()) {
        return;
    }
    for (const auto& c : object.components_) {
        if (c->IsAlive() && c->IsEnabled()) {
            out.push_back(HandleTo(c.get()));
        }
    }
    for (const auto& child : object.children_) {
        CollectLiveComponents(*child, out);
    }
}

const std::shared_ptr<Engine::LiveComponents>& Engine::CurrentLiveComponents()
{
    if (live_ == nullptr || live_->Generation != treeGeneration_) {
        // A new list is built instead of refilling the old one, because a walk under way still
        // holds the old one and is iterating over it.
        auto live = std::make_shared<LiveComponents>();
        live->Generation = treeGeneration_;
        if (live_ != nullptr) {
            live->All.reserve(live_->All.size());
        }
        for (const auto& root : roots_) {
            CollectLiveComponents(*root, live->All);
        }
        for (const auto& handle : live->All) {
            const Component& c = *handle.Unchecked();
            if (!ComponentMoments::FixedUpdateIsEmpty(c)) {
                live->FixedUpdaters.push_back(handle);
            }
            // A component that has not started stays on the list even if its Update is known to be
            // empty, because the Update walk may be what starts it.
            if (!ComponentMoments::UpdateIsEmpty(c) || ComponentMoments::NeedsStart(c)) {
                live->Updaters.push_back(handle);
            }
        }
        live->AllStarted = std::none_of(live->All.begin(), live->All.end(),
                                        [](const auto& h) { return ComponentMoments::NeedsStart(*h.Unchecked()); });
        live_ = std::move(live);
    }
    return live_;
}

template <class Drop>
void Engine::DropFromLive(std::vector<Handle<Component>> LiveComponents::*which, Drop&& drop)
{
    // Erasing during a walk would invalidate its iterators, and the unchecked access below is only
    // valid while the generation still matches.
    if (walking_ > 0 || live_ == nullptr || live_->Generation != treeGeneration_) {
        return;
    }
    std::erase_if((*live_).*which, [&](const Handle<Component>& h) { return drop(*h.Unchecked()); });
}

template <class Fn>
void Engine::ForEachLiveComponent(std::vector<Handle<Component>> LiveComponents::*which, Fn&& fn)
{
    // Held, not borrowed: a moment may change the tree, and a nested walk then collects anew.
    const std::shared_ptr<LiveComponents> live = CurrentLiveComponents();
    // Counts nested walks through its lifetime, so the depth is restored even when a moment throws
    // out of the walk.
    struct Walking {
        int& depth;
        explicit Walking(int& d) : depth(d) { ++depth; }
        ~Walking() { --depth; }
        Walking(const Walking&) = delete;
        Walking& operator=(const Walking&) = delete;
    } walking(walking_);
    for (const auto& handle : (*live).*which) {
        Component* c = nullptr;
        // While the generation is unchanged, the list's guarantee holds and the checks are
        // skipped. After any change, each remaining component has to prove that it is still alive
        // and enabled. Components added during the walk are not on this list and wait for the next
        // one.
        if (treeGeneration_ == live->Generation) {
            c = handle.Unchecked();
        } else if (c = handle.Get(); c == nullptr || !c->IsActiveAndEnabled()) {
            continue;
        }
        fn(*c);
    }
}

void Engine::RunStarts()
{
    // The usual case once a screen has settled: everyone has started, and the walk is skipped.
    if (const auto& live = CurrentLiveComponents(); live->AllStarted) {
        return;
    }
    ForEachLiveComponent(&LiveComponents::All, [](Component& c) {
        if (ComponentMoments::NeedsStart(c)) {
            ComponentMoments::Start(c);
        }
    });
    // A walk that changed nothing started everyone on the list.
    if (live_ != nullptr && live_->Generation == treeGeneration_) {
        live_->AllStarted = true;
    }
}

void Engine::Frame(double dt)
{
    clock_.BeginFrame(dt);
    if (answerWait_) {
        for (const std::string& late : tasks_.AwaitWork(*answerWait_)) {
            spdlog::warn("{} has not answered within {} s; the game goes on without waiting for it", late,
                         std::chrono::duration<double>(*answerWait_).count());
        }
    }
    // Finished work is delivered before input and moments, so components see its results in this
    // same frame.
    tasks_.Drain(&faults_);
    if (input_ != nullptr) {
        input_->Poll();
    }
    RunStarts();

    constexpr double step = GameClock::FixedDeltaTime;
    fixedAccumulator_ += dt;
    // Time left over carries into later frames. With frames of 1/60 s starting from zero, the
    // first runs no step and the next five run one each, which makes five steps in 0.1 s. The
    // small tolerance keeps rounding from delaying a step that is due.
    while (fixedAccumulator_ + 1e-9 >= step) {
        fixedAccumulator_ -= step;
        ForEachLiveComponent(&LiveComponents::FixedUpdaters, [](Component& c) { ComponentMoments::FixedUpdate(c); });
        // Whether a FixedUpdate is empty shows only once it has run, so the list is trimmed after
        // the walk.
        DropFromLive(&LiveComponents::FixedUpdaters,
                     [](const Component& c) { return ComponentMoments::FixedUpdateIsEmpty(c); });
        if (physics_ != nullptr) {
            physics_->Step(static_cast<float>(step));
            physics_->DispatchContacts();
        }
        RunStarts(); // anything created by a fixed step starts before its first Update
    }

    ForEachLiveComponent(&LiveComponents::Updaters, [](Component& c) {
        // RunStarts walks a list taken before its calls, so a component created by another's Start
        // may still be waiting here.
        if (ComponentMoments::NeedsStart(c)) {
            ComponentMoments::Start(c);
        }
        ComponentMoments::Update(c);
    });
    DropFromLive(&LiveComponents::Updaters, [](const Component& c) {
        return ComponentMoments::UpdateIsEmpty(c) && !ComponentMoments::NeedsStart(c);
    });

    timers_.Advance(clock_.Time());
    tweens_.Advance(static_cast<float>(dt));
    // Comes before rendering, so objects destroyed in this frame are gone from the picture and a
    // newly loaded screen is already in it.
    ProcessEndOfFrame();
    if (renderer_ != nullptr) {
        renderer_->Render();
    }
}

void Engine::ProcessEndOfFrame()
{
    // Destroys requested during this step may request more; take them in rounds.
    while (!pendingObjectDestroys_.empty() || !pendingComponentDestroys_.empty()) {
        auto objects = std::move(pendingObjectDestroys_);
        auto components = std::move(pendingComponentDestroys_);
        pendingObjectDestroys_.clear();
        pendingComponentDestroys_.clear();
        // Components go before objects, so a component queued along with its own object gets its
        // farewell here, and the tree's destruction then no longer finds it.
        for (auto& handle : components) {
            if (Component* c = handle.Get()) {
                DestroyNow(*c);
            }
        }
        for (auto& handle : objects) {
            if (Object* o = handle.Get()) {
                DestroyNow(*o);
            }
        }
    }
    if (!pendingScene_.empty()) {
        // Emptied before loading, so a screen requested by the builder stays pending for the next
        // frame's end, and a load that throws is not tried again.
        const std::string name = std::exchange(pendingScene_, {});
        try {
            PerformSceneLoad(name);
        } catch (...) {
            faults_.Report("loading the screen \"" + name + "\"");
        }
    }
    CollectDestroyed();
}

void Engine::Advance(double seconds, double frameLength)
{
    // The tolerance counts a quotient such as 5.9999999999 as 6 whole frames. The division needs a
    // frameLength above zero.
    const auto whole = static_cast<long long>(std::floor(seconds / frameLength + 1e-9));
    for (long long i = 0; i < whole; ++i) {
        Frame(frameLength);
    }
    // A shorter last frame makes up the total: 0.05 s in frames of 0.02 s runs two whole frames
    // and one of 0.01 s. A remainder that is only rounding error gets no frame.
    const double rest = seconds - static_cast<double>(whole) * frameLength;
    if (rest > 1e-9) {
        Frame(rest);
    }
}

} // namespace brimvale::engine
