#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/render/Color.h"
#include "engine/render/TextStyle.h"
#include "engine/ui/Control.h"

namespace brimvale::engine {

enum class ContentType {
    Standard,
    // Digits, with a minus sign allowed first.
    Integer,
};

// A single line of typing. A click gives it the focus (the input system then starts the
// platform's text input, which raises the keyboard on a phone); Enter, or the pointer going down
// anywhere else, ends the editing and calls OnEndEdit with the value. Shows Placeholder while
// empty, and a blinking caret on game time while focused. Typed text that the content type or
// MaxLength (in characters; 0 for no limit) does not allow is dropped.
class InputField : public Control {
public:
    InputField()
    {
        Style.Size = 40;
        Style.Align = Alignment::MiddleLeft;
        Style.Fill = Color::Hex(0x263050);
    }

    std::string Value;
    std::string Placeholder;
    ContentType Content = ContentType::Standard;
    int MaxLength = 0;
    TextStyle Style;
    Color PlaceholderColor = Color::Hex(0x263050, 0.45f);
    Color CaretColor = Color::Hex(0x263050);
    // Space between the rectangle's sides and the text, in reference units.
    float Padding = 24;

    std::function<void(const std::string&)> OnValueChanged;
    std::function<void(const std::string&)> OnEndEdit;

    bool IsFocused() const { return focused_; }
    // Types as the keyboard would: filtered by the content type and the length limit.
    void Type(std::string_view utf8);
    void DeleteBack();

    bool TakesFocus() const override { return true; }
    void OnFocus() override;
    void OnBlur() override;
    void OnTextInput(std::string_view utf8) override { Type(utf8); }
    bool OnKey(EditKey key) override;
    void DrawUi(const RenderContext& context, const RectF& rect) override;

    static std::size_t CountCharacters(std::string_view utf8);

private:
    bool Accepts(std::string_view character) const;

    bool focused_ = false;
    double focusedAt_ = 0;
};

} // namespace brimvale::engine
