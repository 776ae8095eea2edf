/*
 * Edits and draws one line of UTF-8 text, with the end of Value as the only place where editing
 * happens. Incoming text is split into characters and each must pass the filter before it is
 * appended. Focus starts the clock that the caret blinks by, and losing focus reports the final
 * value.
 */
#include "engine/ui/InputField.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"

namespace brimvale::engine {

namespace {

bool IsContinuation(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The byte length of the UTF-8 character that starts at `text[0]`.
std::size_t CharacterLength(std::string_view text)
{
    // Starting at one byte means Type always moves forward, even if the text opens with a stray
    // continuation byte.
    std::size_t n = 1;
    while (n < text.size() && IsContinuation(text[n])) {
        ++n;
    }
    return n;
}

} // namespace

std::size_t InputField::CountCharacters(std::string_view utf8)
{
    std::size_t count = 0;
    for (char c : utf8) {
        count += IsContinuation(c) ? 0 : 1;
    }
    return count;
}

// Judges against Value as it stands, so the answer can change within one Type call: "1-2" typed
// into an empty Integer field becomes "12", as the minus no longer comes first.
bool InputField::Accepts(std::string_view character) const
{
    if (character.empty() || static_cast<unsigned char>(character[0]) < 0x20) {
        return false; // control characters never belong in a single line
    }
    if (MaxLength > 0 && CountCharacters(Value) >= static_cast<std::size_t>(MaxLength)) {
        return false;
    }
    if (Content == ContentType::Integer) {
        const char c = character[0];
        return character.size() == 1 && ((c >= '0' && c <= '9') || (c == '-' && Value.empty()));
    }
    return true;
}

void InputField::Type(std::string_view utf8)
{
    bool changed = false;
    while (!utf8.empty()) {
        const std::size_t n = CharacterLength(utf8);
        const std::string_view character = utf8.substr(0, n);
        if (Accepts(character)) {
            Value.append(character);
            changed = true;
        }
        utf8.remove_prefix(n);
    }
    // One call for the whole text, however many characters were added, and none if all were
    // dropped.
    if (changed && OnValueChanged) {
        OnValueChanged(Value);
    }
}

void InputField::DeleteBack()
{
    if (Value.empty()) {
        return;
    }
    // Walks back over continuation bytes to the lead byte, so a two-byte character goes as a whole
    // and no broken UTF-8 is left.
    std::size_t cut = Value.size() - 1;
    while (cut > 0 && IsContinuation(Value[cut])) {
        --cut;
    }
    Value.erase(cut);
    if (OnValueChanged) {
        OnValueChanged(Value);
    }
}

void InputField::OnFocus()
{
    focused_ = true;
    focusedAt_ = GetEngine().Time();
}

void InputField::OnBlur()
{
    // A repeated blur must not report the end of editing twice.
    if (!focused_) {
        return;
    }
    focused_ = false;
    if (OnEndEdit) {
        OnEndEdit(Value);
    }
}

bool InputField::OnKey(EditKey key)
{
    switch (key) {
    case EditKey::Backspace:
        DeleteBack();
        return false;
    case EditKey::Enter:
        return true;
    }
    return false;
}

void InputField::DrawUi(const RenderContext& context, const RectF& rect)
{
    const RectF inner(rect.X + Padding, rect.Y, std::max(0.0f, rect.W - 2 * Padding), rect.H);
    Renderer& renderer = context.GetRenderer();
    // A long value must not spill over the field's frame.
    renderer.PushClip(context.ToScreen().Bounds(rect));
    // Works on a copy, so the placeholder's colour never sticks to Style.
    TextStyle style = Style;
    style.Wrap = false;
    const bool empty = Value.empty();
    if (empty) {
        style.Fill = PlaceholderColor;
    }
    context.DrawText(style, empty ? Placeholder : Value, inner);
    // Half a second on, half a second off, from the moment the field took the focus.
    const bool caretOn = focused_ && std::fmod(GetEngine().Time() - focusedAt_, 1.0) < 0.5;
    if (caretOn) {
        // The caret follows the text's right end: with 300 of room, 100 of text and a fraction of
        // 0.5, it lies 100 + 100 = 200 from the inner left side.
        const float width = empty ? 0 : context.MeasureText(style, Value).x;
        const float x = inner.X + (inner.W - width) * HorizontalFraction(style.Align) + width;
        const float height = style.Size * 1.1f;
        context.FillRect(RectF(x + 2, rect.Y + (rect.H - height) / 2, std::max(2.0f, style.Size / 16), height),
                         CaretColor);
    }
    renderer.PopClip();
}

} // namespace brimvale::engine
