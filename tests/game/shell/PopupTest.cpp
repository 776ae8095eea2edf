/*
 * Drives PopupController through a real engine loop and checks what each popup goes through when
 * shown, hidden or closed by the back key. Popups here write their lifecycle steps into one list
 * owned by the fixture, and the tests compare that list, the logged sounds and the canvas group
 * with what is expected. SetUp builds the controller with two templates, runs a frame and then
 * empties both records, so a test sees just what it caused itself. Time moves only through
 * engine.Frame and engine.Advance, which is how a test stops in the middle of a fade.
 */
#include <string>
#include <vector>

#include "engine/ui/UiRect.h"
#include "game/ShellFixture.h"
#include "game/shell/popups/PopupController.h"
#include "game/shell/sound/SoundController.h"
#include "platform/LogCapture.h"

using namespace brimvale;
using namespace brimvale::game;

namespace {

using Steps = std::vector<std::string>;

// Notes every step it takes, prefixed with its name.
class NotingPopup : public Popup {
public:
    // Holds the list by reference, so the list has to outlive the popup; two popups sharing it
    // gives the order of steps across both.
    NotingPopup(Steps& steps, std::string name) : steps_(steps), name_(std::move(name)) {}

protected:
    void AfterInstantiate() override { Note("AfterInstantiate"); }
    void BeforeShow() override { Note("BeforeShow"); }
    void AfterShown() override { Note("AfterShown"); }
    void BeforeHide() override { Note("BeforeHide"); }
    void AfterHidden() override { Note("AfterHidden"); }

private:
    void Note(const char* step) { steps_.push_back(name_ + "." + step); }
    Steps& steps_;
    std::string name_;
};

struct FirstPopup final : NotingPopup {
    using NotingPopup::NotingPopup;
};
struct SecondPopup final : NotingPopup {
    using NotingPopup::NotingPopup;
};
class MissingPopup; // has no template

template <class T>
PopupTemplate Template(Steps& steps, const std::string& name)
{
    // The factory captures the list by reference and the name by value. The name parameter is gone
    // by the time the controller calls the factory, while the list lives in the fixture.
    return PopupTemplate::Of<T>(name, [&steps, name](engine::Object& parent) -> engine::Handle<Popup> {
        auto object = parent.CreateChild(name);
        object->AddComponent<engine::UiRect>()->Stretch();
        object->AddComponent<engine::Canvas>();
        object->AddComponent<engine::CanvasGroup>();
        return object->AddComponent<T>(steps, name);
    });
}

class PopupTest : public brimvale::testing::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // Added before the popup controller, so that showing a popup has a sound controller to ask
        // for its opening sound.
        managers->AddComponent<SoundController>();
        auto canvas = engine.CreateObject("PopupCanvas")->AddComponent<engine::Canvas>();
        // The order of the templates matters: First gets sorting order 0 and Second gets 1. The
        // aspect 540 / 960 is 0.5625, below the 0.7 limit, so the scaler matches the width.
        popups = managers->AddComponent<PopupController>(
            std::vector<PopupTemplate>{Template<FirstPopup>(steps, "First"), Template<SecondPopup>(steps, "Second")},
            canvas, 540.0f / 960.0f);
        first = popups->Get<FirstPopup>();
        engine.Frame(0.01);
        // Forgets AfterInstantiate and whatever was logged while setting up. Without this the
        // exact comparisons of steps and sounds in the tests would fail.
        steps.clear();
        services.Log.Clear();
    }

    engine::CanvasGroup& Group() { return *first->CanvasGroup(); }

    Steps steps;
    engine::Handle<PopupController> popups;
    FirstPopup* first = nullptr;
};

} // namespace

TEST_F(PopupTest, EveryPopupIsMadeOnceHiddenAndDrawnInTemplateOrder)
{
    ASSERT_NE(first, nullptr);
    auto* second = popups->Get<SecondPopup>();
    EXPECT_FALSE(first->IsShown());
    EXPECT_EQ(first->Canvas()->SortingOrder, 0);
    EXPECT_EQ(second->Canvas()->SortingOrder, 1);
    // Hidden means fully transparent and not interactable.
    EXPECT_EQ(Group().Alpha, 0.0f);
    EXPECT_FALSE(Group().Interactable);
    EXPECT_EQ(popups->CanvasScaler()->Match, 0.0f); // a tall phone fits the reference width
    // The limit itself still counts as narrow: 0.7 gives 0, and 0.71 already gives 1.
    EXPECT_EQ(PopupController::MatchFor(0.71f), 1.0f);
    EXPECT_EQ(PopupController::MatchFor(0.7f), 0.0f);
}

TEST_F(PopupTest, NotInteractableUntilTheFadeHasFinished)
{
    popups->Show<FirstPopup>();
    // BeforeShow runs inside Show itself, before any frame; AfterShown has to wait for the fade.
    EXPECT_EQ(steps, (Steps{"First.BeforeShow"}));
    EXPECT_TRUE(first->IsShown());
    engine.Advance(0.2);
    EXPECT_FALSE(Group().Interactable);
    EXPECT_GT(Group().Alpha, 0.0f);
    // Together 0.35 seconds. The fade was still running at 0.2, so it ends somewhere between the
    // two checks.
    engine.Advance(0.15);
    EXPECT_TRUE(Group().Interactable);
    EXPECT_EQ(Group().Alpha, 1.0f);
    EXPECT_EQ(steps, (Steps{"First.BeforeShow", "First.AfterShown"}));
    EXPECT_EQ(services.Log.Sounds, (std::vector<std::string>{"OpenPopup"}));
}

TEST_F(PopupTest, ShowingTwiceRunsTheStepsAndTheSoundAgain)
{
    popups->Show<FirstPopup>();
    engine.Advance(0.5);
    // The popup is already shown and fully faded in here, yet Show starts over instead of
    // returning early.
    popups->Show<FirstPopup>();
    engine.Advance(0.5);
    EXPECT_EQ(steps, (Steps{"First.BeforeShow", "First.AfterShown", "First.BeforeShow", "First.AfterShown"}));
    EXPECT_EQ(services.Log.Sounds.size(), 2u);
}

TEST_F(PopupTest, HiddenDuringItsFadeItNeverTurnsInteractable)
{
    popups->Show<FirstPopup>();
    engine.Advance(0.1);
    popups->Hide<FirstPopup>();
    // Runs well past the moment the fade-in would have ended. If Hide left that fade running, it
    // would add AfterShown to the steps and turn the group interactable.
    engine.Advance(1.0);
    EXPECT_FALSE(Group().Interactable);
    EXPECT_EQ(Group().Alpha, 0.0f);
    EXPECT_FALSE(first->IsShown());
    EXPECT_EQ(steps, (Steps{"First.BeforeShow", "First.BeforeHide", "First.AfterHidden"}));
}

TEST_F(PopupTest, HideAllRunsEveryHideEvenWhenNothingIsShownAndUnknownTypesDoNothing)
{
    popups->HideAll();
    // Hide does not check whether a popup is shown, so its steps must cope with being run on a
    // hidden one. The popups go in template order, each finishing both steps before the next.
    EXPECT_EQ(steps, (Steps{"First.BeforeHide", "First.AfterHidden", "Second.BeforeHide", "Second.AfterHidden"}));
    steps.clear();
    platform::tests::LogCapture log;
    // The type is declared but never defined, which is enough because it serves only as a lookup
    // key. The miss ends in a warning that carries the type's name, with no step and no sound.
    popups->Show<MissingPopup>();
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(services.Log.Sounds.empty());
    EXPECT_NE(log.At(spdlog::level::warn).find("popup MissingPopup has no template"), std::string::npos)
        << log.At(spdlog::level::warn);
}

TEST_F(PopupTest, TheBackKeyPressesTheTopPopupsCloseControlOnceItCanBeTapped)
{
    auto close = first->GetObject().CreateChild("CloseButton")->AddComponent<ButtonCustom>();
    int closed = 0;
    // The handler hides the popup itself, so Back has to press the control to close anything; the
    // counter proves the press happened once.
    close->onClick = [&] {
        ++closed;
        first->Hide();
    };
    first->SetBackControl(close);

    popups->Show<FirstPopup>();
    EXPECT_FALSE(popups->Back()) << "still fading in";
    engine.Advance(0.35);
    // While this hook answers true the back key is refused, even though the fade is over. Clearing
    // it lets the same key press through.
    services.Hooks.CoinsFlying = [] { return true; };
    EXPECT_FALSE(popups->Back());
    services.Hooks.CoinsFlying = nullptr;
    EXPECT_TRUE(popups->Back());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(first->IsShown());

    // A popup without a close control on top: nothing under it closes either.
    popups->Show<FirstPopup>();
    popups->Show<SecondPopup>();
    engine.Advance(0.35);
    // Second is on top and has no back control, so Back returns false. It must not fall through to
    // First, whose control would raise the counter to 2.
    EXPECT_FALSE(popups->Back());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(popups->ShownNames(), (std::vector<std::string>{"First", "Second"}));
}
