/*
 * Tests how Singleton picks the one registered component, what happens to a duplicate and what
 * Instance returns once the registered one is gone. Jukebox counts its set-up and tear-down hooks,
 * so a test can tell whether a component took part. The active state of the owning object decides
 * whether an added component awakes, and so whether Instance can return it.
 */
#include "game/ShellFixture.h"
#include "game/shell/Singleton.h"

using namespace brimvale;
using namespace brimvale::game;
using SingletonTest = brimvale::testing::ShellTest;

namespace {

class Jukebox final : public Singleton<Jukebox> {
public:
    int setUps = 0;
    int tearDowns = 0;

protected:
    void OnSingletonAwake() override { ++setUps; }
    void OnSingletonDestroy() override { ++tearDowns; }
};

} // namespace

TEST_F(SingletonTest, DuplicateLosesItsObjectAndTakesNoSetUpSteps)
{
    auto first = engine.CreateObject("First")->AddComponent<Jukebox>();
    auto secondObject = engine.CreateObject("Second");
    auto second = secondObject->AddComponent<Jukebox>();

    // Both handles are empty because the whole object is destroyed during AddComponent, not just
    // the component. Callers must check the returned handle before using it.
    EXPECT_FALSE(second);
    EXPECT_FALSE(secondObject);
    EXPECT_EQ(Jukebox::Instance(), first.Get());
    EXPECT_EQ(first->setUps, 1);
    // Removing the duplicate must not run the tear-down step of the one that stays.
    EXPECT_EQ(first->tearDowns, 0);
}

TEST_F(SingletonTest, AfterTheRegisteredOneIsDestroyedInstanceFindsTheNextLoadedOne)
{
    auto first = engine.CreateObject("First")->AddComponent<Jukebox>();
    engine.DestroyNow(first->GetObject());
    EXPECT_EQ(Jukebox::Instance(), nullptr);

    auto inactive = engine.CreateObject("Inactive");
    // Switched off before the component is added; on an active object it would awake and register
    // at once.
    inactive->SetActive(false);
    inactive->AddComponent<Jukebox>(); // not awake: not registered, and not active
    EXPECT_EQ(Jukebox::Instance(), nullptr);

    auto next = engine.CreateObject("Next")->AddComponent<Jukebox>();
    EXPECT_EQ(Jukebox::Instance(), next.Get());
}

TEST_F(SingletonTest, InstanceLooksUpAnActiveComponentThatWasNeverRegistered)
{
    auto later = engine.CreateObject("Later");
    later->SetActive(false);
    auto jukebox = later->AddComponent<Jukebox>();
    EXPECT_EQ(Jukebox::Instance(), nullptr);
    later->SetActive(true); // awakes and registers itself
    EXPECT_EQ(Jukebox::Instance(), jukebox.Get());
}
