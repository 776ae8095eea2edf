/*
 * Turns a name, a parent and a Place into finished UI objects for the screens and popups. Element
 * and Stretched make the bare rectangles; Picture, Label and the buttons add components to them,
 * and the popup frame, the close button and the coin counter are put together from those. The
 * builders return handles, so a caller can adjust the result afterwards, for example by setting
 * MinSize or switching RaycastTarget off.
 */
#include "scenes/UiKit.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/shell/popups/PopupController.h"

namespace brimvale::app::ui {

using namespace engine;

// `offset` is measured from the anchor point with y growing downwards, which is why
// Place::BottomCentre negates its distance: 14 from the bottom becomes an offset of -14.
Handle<Object> Element(Object& parent, const std::string& name, const Place& place)
{
    Handle<Object> object = parent.CreateChild(name);
    object->AddComponent<UiRect>()->Anchor(place.anchor, place.pivot, place.size);
    object->GetComponent<UiRect>()->SetAnchoredPosition(place.offset);
    return object;
}

Handle<Object> Stretched(Object& parent, const std::string& name)
{
    Handle<Object> object = parent.CreateChild(name);
    object->AddComponent<UiRect>()->Stretch();
    return object;
}

Handle<Object> ScreenCanvas(Engine& engine, const std::string& name, int sortingOrder, float screenAspect)
{
    Handle<Object> object = engine.CreateObject(name);
    object->AddComponent<UiRect>();
    Handle<engine::Canvas> canvas = object->AddComponent<engine::Canvas>();
    canvas->SortingOrder = sortingOrder;
    // The scaling rule comes from PopupController, so it is kept in one place and not repeated for
    // screens.
    canvas->Match = game::PopupController::MatchFor(screenAspect);
    return object;
}

TextStyle OnButton(float size)
{
    TextStyle style;
    style.Size = size;
    style.Bold = true;
    style.Fill = Color::White();
    // The outline grows with the text but never falls to nothing at small sizes: 34 gives about
    // 3.8, 64 about 6.3.
    style.OutlineWidth = size / 12 + 1;
    style.OutlineColor = palette::Ink;
    style.Align = Alignment::MiddleCenter;
    return style;
}

TextStyle OnPanel(float size)
{
    TextStyle style;
    style.Size = size;
    style.Bold = true;
    style.Fill = palette::TextDark;
    style.Align = Alignment::MiddleCenter;
    return style;
}

Handle<Image> Picture(Object& parent, const std::string& name, const std::string& sprite, const Place& place)
{
    return Element(parent, name, place)->AddComponent<Image>(sprite);
}

Handle<Text> Label(Object& parent, const std::string& name, const std::string& text, const TextStyle& style,
                   const Place& place)
{
    Handle<Text> label = Element(parent, name, place)->AddComponent<Text>(text, style.Size);
    // Replaces the whole style, so callers must make changes such as Wrap or Fill on the returned
    // label, after this. They affect that label alone.
    label->Style = style;
    return label;
}

Handle<game::ButtonCustom> Button(Object& parent, const std::string& name, const std::string& sprite,
                                  const std::string& label, const Place& place, std::function<void()> onClick)
{
    Handle<Object> object = Element(parent, name, place);
    object->AddComponent<Image>(sprite);
    Handle<game::ButtonCustom> button = object->AddComponent<game::ButtonCustom>();
    button->onClick = std::move(onClick);
    // The label sits on the face, above the lip: its centre at 42 % of the height.
    const Vec2 size = place.size;
    // Keeps the proportion of 56 on a button 170 tall: a height of 140 gives about 46, 150 about
    // 49.
    const float textSize = size.y * 56.0f / 170.0f;
    // An empty label makes no text object at all, which leaves the face to callers that place an
    // icon and a text themselves.
    if (!label.empty()) {
        Label(*object, "Label", label, OnButton(textSize),
              Place{{0.5f, 0}, {0.5f, 0.5f}, {0, size.y * 0.42f}, {size.x * 0.9f, size.y * 0.6f}});
    }
    return button;
}

Handle<game::ButtonCustom> RoundButton(Object& parent, const std::string& name, const std::string& icon,
                                       const std::string& label, const Place& place, std::function<void()> onClick)
{
    Handle<Object> object = Element(parent, name, place);
    object->AddComponent<Image>("ui/button_round.svg");
    Handle<game::ButtonCustom> button = object->AddComponent<game::ButtonCustom>();
    button->onClick = std::move(onClick);
    // Only the width is used for the icon and the name, so `place` should be square. With a side
    // of 130 the icon is about 88 wide and sits 5 above the centre.
    const float side = place.size.x;
    Picture(*object, "Icon", icon, Place{{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -side * 0.04f}, {side * 0.68f, side * 0.68f}})
        ->RaycastTarget = false;
    if (!label.empty()) {
        // Hangs below the button, from 8 to 52 units under its lower edge and wider than it, so
        // the caller must leave room there.
        Label(*object, "Name", label, OnButton(30), Place{{0.5f, 1}, {0.5f, 0.5f}, {0, 30}, {side * 1.4f, 44}});
    }
    return button;
}

PopupFrame MakePopupFrame(Object& parent, const std::string& name, const std::string& title, bool small)
{
    Handle<Object> root = Stretched(parent, name);
    root->AddComponent<engine::Canvas>();
    root->AddComponent<CanvasGroup>();
    // Made before the panel so that it draws behind it.
    Stretched(*root, "Dimmer")->AddComponent<Image>(palette::Dimmer);
    const Vec2 panelSize = small ? Vec2{900, 760} : Vec2{900, 1100};
    Handle<Object> panel = Element(*root, "Panel", Place::Centre({0, 60}, panelSize));
    panel->AddComponent<Image>(small ? "ui/popup_panel_small.svg" : "ui/popup_panel.svg");
    // Half of the ribbon's 170 units stand above the panel's top edge; content on the panel has to
    // start below the other 85.
    Handle<Object> header = Element(*panel, "Header", Place::TopCentre(-85, {760, 170}));
    header->AddComponent<Image>("ui/popup_header.svg");
    Label(*header, "Title", title, OnButton(64), Place{{0.5f, 0}, {0.5f, 0.5f}, {0, 72}, {640, 110}});
    return {root, panel};
}

Handle<game::ButtonCustom> CloseButton(Object& panel, std::function<void()> onClick)
{
    return Button(panel, "CloseButton", "ui/close_button.svg", "", Place::TopLeft({790, 20}, {120, 120}),
                  std::move(onClick));
}

Handle<game::ButtonCustom> CloseButton(Object& panel, const Handle<game::Popup>& popup)
{
    // The lambda selects the overload that takes a function, so this is no recursion. The handle
    // is tested at the tap, but `popup` itself must be valid on entry, because SetBackControl is
    // called on it unchecked.
    Handle<game::ButtonCustom> button = CloseButton(panel, [popup] {
        if (popup) {
            popup->Hide();
        }
    });
    popup->SetBackControl(button);
    return button;
}

CoinWallet CoinCounter(Object& parent)
{
    Handle<Object> counter = Element(parent, "CoinCounter", Place::TopLeft({40, 80}, {360, 110}));
    counter->AddComponent<Image>("ui/coin_counter.svg");
    Handle<Image> icon = Picture(*counter, "Icon", "icons/coin.svg", Place::TopLeft({0, -1}, {112, 112}));
    // The amount keeps clear of the "+" (its ring starts at x 275), outline included: a long
    // total shrinks instead of running into it.
    Handle<Text> total = Label(*counter, "Amount", "0", OnButton(50), Place::TopLeft({114, 0}, {150, 104}));
    // The box ends at 114 + 150 = 264, 11 units before the ring, while the outline at size 50 is
    // about 5 wide.
    total->MinSize = 22;
    return {counter->AddComponent<game::CoinTotal>(total), icon->GetObject().Self()};
}

} // namespace brimvale::app::ui
