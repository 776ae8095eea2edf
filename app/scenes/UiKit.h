#pragma once

#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/TextStyle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/progression/coins/CoinTotal.h"
#include "game/shell/popups/Popup.h"
#include "game/shell/ui/ButtonCustom.h"

// Small builders for the screens' UI, in the reference units of the 1080 x 1920 canvas and the
// look of docs/art.md. Positions are the element's top left, measured from the parent's top
// left unless an anchor says otherwise.
namespace brimvale::app::ui {

namespace palette {
inline constexpr engine::Color Ink = engine::Color::Hex(0x263050);
inline constexpr engine::Color TextDark = engine::Color::Hex(0x3B2A1A);
inline constexpr engine::Color TextMuted = engine::Color::Hex(0x8A7357);
inline constexpr engine::Color TextGold = engine::Color::Hex(0xFFD84A);
inline constexpr engine::Color Warning = engine::Color::Hex(0xF0533F);
inline constexpr engine::Color Dimmer = engine::Color::Hex(0x0E1424, 0.65f);
} // namespace palette

// Where an element sits: pinned by `anchor` (fractions of the parent, (0, 0) top left) with
// its own `pivot` at `offset` from that point.
struct Place {
    engine::Vec2 anchor{0, 0};
    engine::Vec2 pivot{0, 0};
    engine::Vec2 offset{0, 0};
    engine::Vec2 size{100, 100};

    static Place TopLeft(engine::Vec2 topLeft, engine::Vec2 size) { return {{0, 0}, {0, 0}, topLeft, size}; }
    // Centred horizontally, its top at `top`.
    static Place TopCentre(float top, engine::Vec2 size) { return {{0.5f, 0}, {0.5f, 0}, {0, top}, size}; }
    static Place TopRight(engine::Vec2 fromTopRight, engine::Vec2 size)
    {
        return {{1, 0}, {1, 0}, {-fromTopRight.x, fromTopRight.y}, size};
    }
    static Place Centre(engine::Vec2 offset, engine::Vec2 size) { return {{0.5f, 0.5f}, {0.5f, 0.5f}, offset, size}; }
    static Place BottomCentre(float fromBottom, engine::Vec2 size)
    {
        return {{0.5f, 1}, {0.5f, 1}, {0, -fromBottom}, size};
    }
};

engine::Handle<engine::Object> Element(engine::Object& parent, const std::string& name, const Place& place);
engine::Handle<engine::Object> Stretched(engine::Object& parent, const std::string& name);

// A root canvas of a screen (or the popups' layer), fitting width or height by the screen's shape.
engine::Handle<engine::Object> ScreenCanvas(engine::Engine& engine, const std::string& name, int sortingOrder,
                                            float screenAspect);

engine::TextStyle OnButton(float size);     // white with the Ink outline
engine::TextStyle OnPanel(float size);      // dark, no outline
engine::Handle<engine::Image> Picture(engine::Object& parent, const std::string& name, const std::string& sprite,
                                      const Place& place);
engine::Handle<engine::Text> Label(engine::Object& parent, const std::string& name, const std::string& text,
                                   const engine::TextStyle& style, const Place& place);

// A 600 x 170 (or any size of that shape) button with a label on its face.
engine::Handle<game::ButtonCustom> Button(engine::Object& parent, const std::string& name, const std::string& sprite,
                                          const std::string& label, const Place& place,
                                          std::function<void()> onClick);
// A round feature button: the icon on a round face, its name under it.
engine::Handle<game::ButtonCustom> RoundButton(engine::Object& parent, const std::string& name,
                                               const std::string& icon, const std::string& label, const Place& place,
                                               std::function<void()> onClick);

// A popup's frame: its own canvas and canvas group, the dimmer that stops taps behind it, a
// cream panel (760 tall when `small`, else 1100) with a title ribbon. Content goes on `panel`.
struct PopupFrame {
    engine::Handle<engine::Object> root;
    engine::Handle<engine::Object> panel;
};
PopupFrame MakePopupFrame(engine::Object& parent, const std::string& name, const std::string& title, bool small);
// The round red close button at the panel's top right corner. The first hides `popup` and is
// what the back key presses; the second does what a popup with its own close step asks, and
// the back key leaves it alone (set the popup's back control to change that).
engine::Handle<game::ButtonCustom> CloseButton(engine::Object& panel, const engine::Handle<game::Popup>& popup);
engine::Handle<game::ButtonCustom> CloseButton(engine::Object& panel, std::function<void()> onClick);

// The wallet at the top left, where the home screen has it: it follows the stored total, and coin
// flights of the screen it is on fly to its icon.
struct CoinWallet {
    engine::Handle<game::CoinTotal> total;
    engine::Handle<engine::Object> icon;
};
CoinWallet CoinCounter(engine::Object& parent);

// Screens draw below every popup: canvases sort against each other globally, nested or not, and
// each popup's own canvas takes its template's index (0, 1, ...) as its order.
inline constexpr int ScreenOrder = -100;

} // namespace brimvale::app::ui
