/*
 * Checks how the engine changes scenes and searches for components. The fixture registers two
 * scenes as functions that build their objects in the engine they are given, and loading a scene
 * by name runs its function. Each test gets a fixture, and so an engine, of its own.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

using namespace brimvale::engine;

namespace {

// Adds no behaviour; it is just a type to search for.
struct Marker : Component {};

class Screens : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine.Scenes().Register("Home", [](Engine& e) { e.CreateObject("HomeCanvas")->AddComponent<Marker>(); });
        engine.Scenes().Register("Game", [](Engine& e) { e.CreateObject("Level"); });
    }
    Engine engine;
};

} // namespace

TEST_F(Screens, LoadingAScreenKeepsOnlyTheSurvivors)
{
    auto managers = engine.CreateObject("Managers");
    managers->SetSurvivesSceneChange();
    ASSERT_TRUE(engine.LoadSceneNow("Home"));
    // FindByPath gives a plain pointer, so a handle is taken to ask about the canvas after it is
    // destroyed.
    auto canvas = engine.FindByPath("HomeCanvas")->Self();

    ASSERT_TRUE(engine.LoadScene("Game"));
    EXPECT_EQ(engine.CurrentScene(), "Home"); // a requested load waits for the end of the frame
    engine.Frame(0.01);
    EXPECT_EQ(engine.CurrentScene(), "Game");
    EXPECT_FALSE(canvas.IsAlive());
    EXPECT_TRUE(managers.IsAlive());
    EXPECT_NE(engine.FindByPath("Level"), nullptr);
}

// Both ways of loading refuse at once, and the frame shows that the refused request was not queued
// either.
TEST_F(Screens, UnknownScreenIsRefusedAndChangesNothing)
{
    ASSERT_TRUE(engine.LoadSceneNow("Home"));
    EXPECT_FALSE(engine.LoadScene("Nowhere"));
    EXPECT_FALSE(engine.LoadSceneNow("Nowhere"));
    engine.Frame(0.01);
    EXPECT_EQ(engine.CurrentScene(), "Home");
    EXPECT_NE(engine.FindByPath("HomeCanvas"), nullptr);
}

// Hidden is created first, so a search that ignored activity would meet its marker first. The
// second half switches off the parent, which hides the child's marker too.
TEST_F(Screens, FirstActiveComponentSkipsInactiveObjects)
{
    auto hidden = engine.CreateObject("Hidden");
    hidden->AddComponent<Marker>();
    hidden->SetActive(false);
    auto shown = engine.CreateObject("Shown");
    auto child = shown->CreateChild("Child");
    auto marker = child->AddComponent<Marker>();
    EXPECT_EQ(engine.FindFirstActive<Marker>(), marker);
    shown->SetActive(false);
    EXPECT_FALSE(engine.FindFirstActive<Marker>());
}
