/*
 * Builds a full-screen ad as a tree of engine objects under one root and leaves the rest to two
 * later events. Show returns as soon as the tree stands. From then on the countdown component on
 * the root runs `watched`, and a click on the close control destroys the root and runs `closed`.
 * Closing early takes the countdown with it, so `watched` can no longer run. The root's name is
 * the only record that an ad is up, so destroying it is what lets the next Show succeed.
 */
#include "platform/ads/AdView.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace brimvale::platform {

using namespace engine;

namespace {

// Counts the video down on game time and says when it has played to its end.
class AdCountdown final : public Component {
public:
    AdCountdown(Handle<Text> text, double seconds, std::function<void()> watched)
        : text_(std::move(text)), seconds_(seconds), watched_(std::move(watched))
    {
    }

protected:
    void Awake() override { end_ = GetEngine().Time() + seconds_; }
    void Update() override
    {
        const double left = end_ - GetEngine().Time();
        if (left > 0) {
            if (Text* t = text_.Get()) {
                // Rounded up, so 4.2 seconds left reads 5 and the text never shows 0.
                t->Content = "Ad ends in " + std::to_string(static_cast<int>(std::ceil(left)));
            }
            return;
        }
        if (watched_) {
            if (Text* t = text_.Get()) {
                t->Content = "Thanks for watching";
            }
            // Update keeps running after the end, so the callback is taken out and the member
            // emptied before the call; later frames find nothing to run.
            auto watched = std::move(watched_);
            watched_ = nullptr;
            watched();
        }
    }

private:
    Handle<Text> text_;
    double seconds_;
    double end_ = 0;
    std::function<void()> watched_;
};

Handle<Object> Child(Object& parent, const std::string& name, Vec2 anchor, Vec2 pivot, Vec2 offset, Vec2 size)
{
    Handle<Object> child = parent.CreateChild(name);
    child->AddComponent<UiRect>()->Anchor(anchor, pivot, size);
    child->GetComponent<UiRect>()->SetAnchoredPosition(offset);
    return child;
}

TextStyle Style(float size)
{
    TextStyle style;
    style.Size = size;
    style.Bold = true;
    style.Fill = Color::White();
    style.Align = Alignment::MiddleCenter;
    return style;
}

} // namespace

bool AdView::IsShowing(const Engine& engine)
{
    return engine.FindByPath("AdView") != nullptr;
}

bool AdView::Show(Engine& engine, const std::string& headline, double seconds, std::function<void()> watched,
                  std::function<void()> closed)
{
    // Refused before anything is created; neither callback will run for this request.
    if (IsShowing(engine)) {
        return false;
    }
    Handle<Object> root = engine.CreateObject("AdView");
    root->SetSurvivesSceneChange();
    root->AddComponent<UiRect>();
    root->AddComponent<Canvas>()->SortingOrder = SortingOrder;
    // The backdrop takes every tap, so nothing of the game can be pressed through the ad.
    root->AddComponent<Image>(Color::Hex(0x101018));

    Handle<Object> title = Child(*root, "Headline", {0.5f, 0.4f}, {0.5f, 0.5f}, {0, 0}, {900, 200});
    title->AddComponent<Text>(headline)->Style = Style(72);
    Handle<Object> count = Child(*root, "Countdown", {0.5f, 0.55f}, {0.5f, 0.5f}, {0, 0}, {900, 120});
    Handle<Text> countText = count->AddComponent<Text>("");
    countText->Style = Style(48);

    // Anchor and pivot are both the top right corner, so the control sits 40 units in from the
    // right edge and 80 down.
    Handle<Object> close = Child(*root, "CloseAdButton", {1, 0}, {1, 0}, {-40, 80}, {140, 140});
    close->AddComponent<Image>(Color::Hex(0x3A3A48), 70);
    Child(*close, "Cross", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {140, 140})->AddComponent<Text>("X")->Style = Style(64);
    Handle<Control> button = close->AddComponent<Control>();
    Engine* e = &engine;
    Object* rootObject = root.Get();
    auto life = root->Self();
    button->Listeners.Click = [e, rootObject, life, closed = std::move(closed)](const PointerEvent&) {
        if (!life) {
            return;
        }
        // Destroying the root also destroys the control that holds this lambda, so the callback is
        // copied to a local first. Running it last lets it show another ad at once.
        auto onClosed = closed;
        e->DestroyNow(*rootObject);
        if (onClosed) {
            onClosed();
        }
    };
    root->AddComponent<AdCountdown>(countText, seconds, std::move(watched));
    return true;
}

} // namespace brimvale::platform
