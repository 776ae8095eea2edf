/*
 * Covers how events deliver to their listeners: order, removal, single-slot events, destroyed
 * components and listeners that throw. Plain listeners append to a shared list of calls, which
 * shows the order; component listeners count their calls and are tied to objects an engine can
 * destroy. An event ends the subscriptions of a destroyed component by itself. A throwing
 * component is logged, disabled and dropped while the others are still called, unless the engine
 * is told to rethrow.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../platform/LogCapture.h"
#include "engine/core/Engine.h"
#include "game/shell/events/Event.h"

using namespace brimvale;
using namespace brimvale::game;

namespace {

// Not an engine component, so nothing ends its subscriptions for it. The list it points to belongs
// to the test and must outlive it.
struct Listener {
    std::vector<std::string>* calls;
    std::string name;
    void OnChanged() { calls->push_back(name + ".OnChanged"); }
    void OnOther() { calls->push_back(name + ".OnOther"); }
};

using Calls = std::vector<std::string>;

} // namespace

TEST(Event, ListenersRunInSubscriptionOrderAndUnsubscribeRemovesTheLastMatch)
{
    Calls calls;
    Listener a{&calls, "a"};
    Listener b{&calls, "b"};
    Event<> event("CoinTotalChanged");
    event.Subscribe(&a, &Listener::OnChanged);
    event.Subscribe(&b, &Listener::OnChanged);
    event.Subscribe(&a, &Listener::OnOther);
    event.Subscribe(&a, &Listener::OnChanged);
    event.Unsubscribe(&a, &Listener::OnChanged); // the last entry of a.OnChanged, not the first
    event.Raise();
    // Had the first a.OnChanged been removed instead, the order would be b.OnChanged, a.OnOther,
    // a.OnChanged.
    EXPECT_EQ(calls, (Calls{"a.OnChanged", "b.OnChanged", "a.OnOther"}));
}

TEST(Event, SingleSlotKeepsOnlyTheNewestListener)
{
    Calls calls;
    Listener first{&calls, "first"};
    Listener second{&calls, "second"};
    // The second argument makes this a single-slot event: a new subscription replaces the old one,
    // even from another target.
    Event<std::int32_t> castleBuilded("CastleBuilded", true);
    castleBuilded.Subscribe(&first, "build", [&](std::int32_t i) { calls.push_back("first " + std::to_string(i)); });
    castleBuilded.Subscribe(&second, "build", [&](std::int32_t i) { calls.push_back("second " + std::to_string(i)); });
    castleBuilded.Raise(3);
    EXPECT_EQ(calls, (Calls{"second 3"}));
}

TEST(Event, RaisingWithoutListenersDoesNothing)
{
    Event<> castleReseted("CastleReseted", true);
    EXPECT_NO_THROW(castleReseted.Raise());
}

TEST(Event, ListenerMayUnsubscribeOthersAndDestroyedComponentsAreSkipped)
{
    struct Badge : engine::Component {
        int refreshed = 0;
        void Refresh() { ++refreshed; }
    };
    engine::Engine engine;
    auto kept = engine.CreateObject("Kept")->AddComponent<Badge>();
    auto gone = engine.CreateObject("Gone")->AddComponent<Badge>();
    Calls calls;
    Listener remover{&calls, "remover"};
    Event<> event("LoginSuccess");
    event.Subscribe(kept.Get(), &Badge::Refresh);
    // Runs while the event is being raised and removes a listener that has already had its turn.
    // On the second raise there is nothing left to remove, which must do no harm.
    event.Subscribe(&remover, "remove", [&] { event.Unsubscribe(kept.Get(), &Badge::Refresh); });
    event.Subscribe(gone.Get(), &Badge::Refresh);
    engine.DestroyNow(gone->GetObject()); // it forgot to unsubscribe
    event.Raise();
    event.Raise();
    // One call from the first raise, before the remover ran, and none from the second.
    EXPECT_EQ(kept->refreshed, 1);
}

namespace {

// Refresh uses the picture before it counts, so refreshed holds only the calls that got through.
// With a dead picture the handle throws and the count stays put.
struct Badge : engine::Component {
    int refreshed = 0;
    int disabled = 0;
    engine::Handle<engine::Object> shown;
    void Refresh()
    {
        shown->SetActive(true); // dead once the badge's picture is gone
        ++refreshed;
    }

protected:
    void OnDisable() override { ++disabled; }
};

} // namespace

TEST(Event, SubscriptionsOfDestroyedComponentsEndThemselves)
{
    engine::Engine engine;
    engine::Handle<engine::Object> picture = engine.CreateObject("Picture");
    auto kept = engine.CreateObject("Kept")->AddComponent<Badge>();
    auto gone = engine.CreateObject("Gone")->AddComponent<Badge>();
    kept->shown = gone->shown = picture;
    Event<> event("CoinTotalChanged");
    Event<> slot("LevelStarted", true);
    event.Subscribe(kept.Get(), &Badge::Refresh);
    event.Subscribe(gone.Get(), &Badge::Refresh);
    slot.Subscribe(gone.Get(), &Badge::Refresh);
    engine.DestroyNow(gone->GetObject());
    // Checked before any raise: destroying the component is enough to end its subscriptions, in
    // the ordinary event and in the slot alike.
    EXPECT_EQ(event.ListenerCount(), 1u);
    EXPECT_EQ(slot.ListenerCount(), 0u);
    event.Raise();
    slot.Raise();
    EXPECT_EQ(kept->refreshed, 1);
}

TEST(Event, AListenerThatThrowsIsAFaultOfItsComponentAndTheOthersStillHear)
{
    engine::Engine engine;
    platform::tests::LogCapture log;
    engine::Handle<engine::Object> picture = engine.CreateObject("Picture");
    // Placed one level down so that the logged path, Home/CoinTotal, shows the parent as well.
    auto broken = engine.CreateObject("Home")->CreateChild("CoinTotal")->AddComponent<Badge>();
    auto kept = engine.CreateObject("Kept")->AddComponent<Badge>();
    broken->shown = engine.CreateObject("Lost");
    // Leaves the badge with a handle that was set but whose target is gone, which is what makes
    // its Refresh throw.
    engine.DestroyNow(*broken->shown.Unchecked());
    kept->shown = picture;
    Event<> event("CoinTotalChanged");
    event.Subscribe(broken.Get(), &Badge::Refresh);
    event.Subscribe(kept.Get(), &Badge::Refresh);
    event.Raise();
    event.Raise();
    // Two raises but one message: the first fault ends the subscription, so the second raise
    // reaches only the other badge, whose count goes to 2.
    EXPECT_EQ(log.At(spdlog::level::err), "fault in the CoinTotalChanged listener of Home/CoinTotal (Badge): use of a "
                                          "handle whose target was destroyed\n");
    EXPECT_EQ(kept->refreshed, 2);
    EXPECT_FALSE(broken->IsEnabled());
    EXPECT_EQ(broken->disabled, 1);
    EXPECT_EQ(event.ListenerCount(), 1u);

    engine.SetRethrowFaults(true);
    // The fault dropped the earlier subscription, so the badge has to be subscribed again before
    // it can throw. This time the exception reaches whoever raised the event.
    event.Subscribe(broken.Get(), &Badge::Refresh);
    EXPECT_THROW(event.Raise(), engine::DeadHandleError);
}
