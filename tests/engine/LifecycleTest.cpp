/*
 * Pins down when the engine calls each moment of a component and in what order. Recorder
 * components write their moments into a journal owned by the test, which then creates, switches,
 * moves or destroys objects, runs frames and compares the journal with an exact list. Frame
 * lengths matter: a fixed step is 0.02 s, so Frame(0.02) brings one FixedUpdate, while a first
 * Frame(0.01) brings none. Tests often clear the journal between steps, so that a list covers just
 * the last action.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"

using namespace brimvale::engine;

namespace {

// Writes every moment it lives through into a shared journal, prefixed with its name.
class Recorder : public Component {
public:
    // Keeps a reference to the journal, which must outlive the recorder. Tests that end with live
    // recorders declare the journal before the engine, so that the engine is torn down first.
    Recorder(std::vector<std::string>& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

    std::function<void(Recorder&)> onUpdate;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override
    {
        // Noted before the hook runs, so whatever the hook sets off appears after this entry.
        Note("Update");
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    // Joins name and moment with a dot: "a" and "Awake" give "a.Awake".
    void Note(const char* moment) { journal_.push_back(name_ + "." + moment); }

    std::vector<std::string>& journal_;
    std::string name_;
};

using Journal = std::vector<std::string>;

} // namespace

// Awake and OnEnable run inside AddComponent, before any frame. Start waits for the first frame
// and comes ahead of its FixedUpdate and Update.
TEST(Lifecycle, MomentsRunInOrderFromCreationToDestruction)
{
    Journal journal;
    Engine engine;
    auto object = engine.CreateObject("Hero");
    object->AddComponent<Recorder>(journal, "a");
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));

    journal.clear();
    engine.Frame(0.02);
    EXPECT_EQ(journal, (Journal{"a.Start", "a.FixedUpdate", "a.Update"}));

    journal.clear();
    object->SetActive(false);
    // Leaves no entry, as the object is inactive. Switching it on again brings OnEnable but no
    // second Awake, and destroying an active object disables it first.
    engine.Frame(0.02);
    object->SetActive(true);
    engine.DestroyNow(*object);
    EXPECT_EQ(journal, (Journal{"a.OnDisable", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
}

// The button itself was never switched off; its inactive parent is enough to hold Awake back.
// Activating the parent then runs Awake and OnEnable at once, without a frame.
TEST(Lifecycle, AwakeWaitsUntilTheObjectIsFirstActive)
{
    Journal journal;
    Engine engine;
    auto parent = engine.CreateObject("Popup");
    parent->SetActive(false);
    auto child = parent->CreateChild("Button");
    child->AddComponent<Recorder>(journal, "button");
    engine.Frame(0.02);
    EXPECT_TRUE(journal.empty());

    parent->SetActive(true);
    EXPECT_EQ(journal, (Journal{"button.Awake", "button.OnEnable"}));
}

TEST(Lifecycle, DisabledComponentAwakesButIsNotEnabledOrUpdated)
{
    Journal journal;
    Engine engine;
    auto object = engine.CreateObject("Thing");
    // Needed so that SetEnabled(false) comes before the first activation; on an active object
    // AddComponent would already have run OnEnable. Awake depends on the object being active,
    // while OnEnable, Start and the updates also need the component to be enabled.
    object->SetActive(false);
    auto recorder = object->AddComponent<Recorder>(journal, "r");
    recorder->SetEnabled(false);
    object->SetActive(true);
    engine.Frame(0.02);
    EXPECT_EQ(journal, (Journal{"r.Awake"}));
}

TEST(Lifecycle, DestroyWaitsForTheEndOfTheFrameAndDestroyNowDoesNot)
{
    Journal journal;
    Engine engine;
    auto later = engine.CreateObject("Later");
    auto now = engine.CreateObject("Now");
    later->AddComponent<Recorder>(journal, "later");
    engine.Destroy(*later);
    // Destroy only queues the object, so its handle stays good until the frame ends. DestroyNow
    // kills the handle at once and also takes the object out of path lookup.
    EXPECT_TRUE(later.IsAlive());
    engine.DestroyNow(*now);
    EXPECT_FALSE(now.IsAlive());
    EXPECT_EQ(engine.FindByPath("Now"), nullptr);

    engine.Frame(0.01);
    EXPECT_FALSE(later.IsAlive());
    // Only the last entry is compared, so the test does not depend on which moments the frame ran
    // before the destruction.
    EXPECT_EQ(journal.back(), "later.OnDestroy");
}

TEST(Lifecycle, HandleToDestroyedTargetIsCheckedNeverDangling)
{
    Engine engine;
    auto object = engine.CreateObject("Enemy");
    Journal journal;
    Handle<Recorder> recorder = object->AddComponent<Recorder>(journal, "e");
    engine.DestroyNow(*object);
    // Runs the cleanup too, so the handles are tried after it and not merely after the
    // destruction. A bool test or Get() lets a caller ask about a dead target, while the arrow
    // throws.
    engine.CollectDestroyed();

    EXPECT_FALSE(recorder);
    EXPECT_EQ(recorder.Get(), nullptr);
    EXPECT_THROW(recorder->SetEnabled(true), DeadHandleError);
    EXPECT_THROW(object->Name(), DeadHandleError);
}

// All Starts run before the first Update, so b starts but never updates. The component c is
// created in mid-frame: it awakes at once, but its Start and updates wait for the next frame.
TEST(Lifecycle, CallbacksMayDestroyAndCreateWhileTheFrameWalksObjects)
{
    Journal journal;
    Engine engine;
    auto first = engine.CreateObject("First");
    auto second = engine.CreateObject("Second");
    auto a = first->AddComponent<Recorder>(journal, "a");
    second->AddComponent<Recorder>(journal, "b");

    // a destroys b (not yet updated this frame) and itself, and creates c.
    a->onUpdate = [&](Recorder& self) {
        // Fetched first, so that creating Third after the self-destruction needs nothing from the
        // destroyed component.
        Engine& e = self.GetEngine();
        e.DestroyNow(*second);
        e.DestroyNow(self.GetObject());
        e.CreateObject("Third")->AddComponent<Recorder>(journal, "c");
    };
    journal.clear();
    engine.Frame(0.01);
    EXPECT_EQ(journal, (Journal{"a.Start", "b.Start", "a.Update", "b.OnDisable", "b.OnDestroy", "a.OnDisable",
                                "a.OnDestroy", "c.Awake", "c.OnEnable"}));

    journal.clear();
    engine.Frame(0.01); // the second 0.01 s completes a fixed step
    EXPECT_EQ(journal, (Journal{"c.Start", "c.FixedUpdate", "c.Update"}));
}

// Awake runs inside AddComponent, so the object is already gone when the call returns and the
// returned handle is dead from the start.
TEST(Lifecycle, ComponentThatDestroysItsObjectInAwakeLeavesADeadHandle)
{
    struct SelfDestructing : Component {
        void Awake() override { GetEngine().DestroyNow(GetObject()); }
    };
    Engine engine;
    auto object = engine.CreateObject("Duplicate");
    auto handle = object->AddComponent<SelfDestructing>();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(object);
    Journal journal;
    // The arrow on the dead handle would throw, so Unchecked() is used to reach the object itself.
    // Adding to a destroyed object gives a dead handle.
    EXPECT_FALSE(object.Unchecked()->AddComponent<Recorder>(journal, "late"));
}

// The child's place is the parent's position plus the local one times the parent's scale: x is 10
// + 2 * 1 = 12 and y is 0 + 2 * 3 = 6.
TEST(Lifecycle, ChildrenFollowTheirParentInPositionAndActivity)
{
    Engine engine;
    auto tower = engine.CreateObject("Tower");
    tower->GetTransform().SetLocalPosition({10, 0});
    tower->GetTransform().SetLocalScale({2, 2});
    auto floor = tower->CreateChild("Floor");
    floor->GetTransform().SetLocalPosition({1, 3});
    EXPECT_EQ(floor->GetTransform().Position(), (Vec2{12, 6}));
    EXPECT_EQ(engine.FindByPath("Tower/Floor"), floor.Get());

    // Detaching keeps the place in the world, so (12, 6) still holds without the parent's offset
    // and scale. From here on the tower's activity no longer reaches the floor.
    floor->SetParent(nullptr);
    EXPECT_EQ(floor->GetTransform().Position(), (Vec2{12, 6}));
    tower->SetActive(false);
    EXPECT_TRUE(floor->ActiveInHierarchy());
}

// The frame keeps its list of what to update from one frame to the next; each change to the
// tree between frames, or by a component during a frame, must show in the very next walk.
TEST(Lifecycle, EveryChangeToTheTreeShowsInTheNextFrame)
{
    // Has no update of its own, so it shows in the frame that starts it and must be absent from
    // every later list.
    struct StartsOnly : Component {
        explicit StartsOnly(Journal& j) : journal(j) {}
        void Start() override { journal.push_back("quiet.Start"); }
        Journal& journal;
    };
    Journal journal;
    Engine engine;
    auto first = engine.CreateObject("First");
    auto second = engine.CreateObject("Second");
    auto a = first->AddComponent<Recorder>(journal, "a");
    auto b = second->AddComponent<Recorder>(journal, "b");
    // Clears first, so that OnEnable, OnDisable or Awake notes from a change made between frames
    // are dropped. The journal is returned by value, so the result is a copy.
    const auto updates = [&] {
        journal.clear();
        engine.Frame(0.02); // one fixed step, one update
        return journal;
    };
    // The first frame carries the Starts and the second is a plain one, so the third shows the
    // steady order.
    updates();
    updates();
    EXPECT_EQ(updates(), (Journal{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update"}));

    second->SetActive(false);
    EXPECT_EQ(updates(), (Journal{"a.FixedUpdate", "a.Update"}));
    second->SetActive(true);
    EXPECT_EQ(updates(), (Journal{"a.FixedUpdate", "b.FixedUpdate", "a.Update", "b.Update"}));

    // An object's components are walked before those of its children, so a, now below second,
    // comes after b.
    first->SetParent(second.Get());
    EXPECT_EQ(updates(), (Journal{"b.FixedUpdate", "a.FixedUpdate", "b.Update", "a.Update"}));

    a->SetEnabled(false);
    EXPECT_EQ(updates(), (Journal{"b.FixedUpdate", "b.Update"}));
    a->SetEnabled(true);
    updates();

    // Goes behind b on the same object but ahead of a, which sits on a child.
    auto c = second->AddComponent<Recorder>(journal, "c");
    second->AddComponent<StartsOnly>(journal);
    EXPECT_EQ(updates(), (Journal{"c.Start", "quiet.Start", "b.FixedUpdate", "c.FixedUpdate", "a.FixedUpdate",
                                  "b.Update", "c.Update", "a.Update"}));

    // b switches off a, which it walks before; then destroys c, which it walks before too.
    b->onUpdate = [&](Recorder&) {
        a->SetEnabled(false);
        engine.DestroyNow(*c);
    };
    // The fixed step is over before any Update, so all three still appear in it. The OnDisable and
    // OnDestroy notes fall inside b's Update, and neither a nor c is updated after them.
    EXPECT_EQ(updates(), (Journal{"b.FixedUpdate", "c.FixedUpdate", "a.FixedUpdate", "b.Update", "a.OnDisable",
                                  "c.OnDisable", "c.OnDestroy"}));
    // The hook must go, since c is destroyed and a second run would go through its dead handle.
    b->onUpdate = nullptr;
    EXPECT_EQ(updates(), (Journal{"b.FixedUpdate", "b.Update"}));
}
