/*
 * Types into an InputField through injected text and keys and checks what it keeps, when editing
 * ends and what it draws. A tap has to give the field the focus first, and the frame after it
 * delivers the typed text.
 */
#include <gtest/gtest.h>

#include "engine/input/InputFixture.h"
#include "engine/ui/InputField.h"

using namespace brimvale::engine;
using namespace brimvale::engine::tests;

namespace {

class InputFieldTest : public InputFixture {
protected:
    // Puts the field at the canvas centre, where a tap at {0, 0} hits it, and collects each
    // finished edit in `ended`. The reference is good only while the field's object lives. A
    // maxLength of 0 sets no limit.
    InputField& MakeField(ContentType content, int maxLength = 0)
    {
        Object& object = MakeUi(*canvas, "LevelInput", {0.5f, 0.5f}, {600, 120});
        auto field = object.AddComponent<InputField>();
        field->Content = content;
        field->MaxLength = maxLength;
        field->Placeholder = "Level";
        field->OnEndEdit = [this](const std::string& value) { ended.push_back(value); };
        return *field;
    }

    std::vector<std::string> ended;
};

} // namespace

TEST_F(InputFieldTest, TypingIsFilteredByTheContentType)
{
    struct Case {
        ContentType content;
        int maxLength;
        std::vector<std::string> typed;
        std::string value;
    };
    // Text arrives in pieces, and what does not fit is dropped without losing the rest: "12", "a",
    // "3" gives 123, and a minus sign typed after -5 is refused.
    const Case cases[] = {
        {ContentType::Integer, 0, {"12", "a", "3"}, "123"},
        {ContentType::Integer, 0, {"-5", "-"}, "-5"},
        {ContentType::Integer, 3, {"12345"}, "123"},
        {ContentType::Standard, 0, {"Brim", " vale"}, "Brim vale"},
        {ContentType::Standard, 4, {"héllo"}, "héll"}, // the limit counts characters, not bytes
    };
    for (const Case& c : cases) {
        InputField& field = MakeField(c.content, c.maxLength);
        Tap(At({0, 0}));
        ASSERT_TRUE(field.IsFocused());
        for (const std::string& text : c.typed) {
            input.InjectText(text);
        }
        Frame();
        EXPECT_EQ(field.Value, c.value);
        // The next field is made in the same place, so this one must go first or the two would
        // overlap under the tap.
        engine.DestroyNow(field.GetObject());
    }
}

TEST_F(InputFieldTest, EditingEndsWithEnterOrAPressElsewhere)
{
    InputField& field = MakeField(ContentType::Integer);
    // Typing before the field has the focus goes nowhere.
    input.InjectText("9");
    Frame();
    EXPECT_EQ(field.Value, "");

    Tap(At({0, 0}));
    input.InjectText("42");
    // Keys and text keep their order within one frame: 42 becomes 4, then 47, and Enter ends the
    // edit.
    input.InjectKey(EditKey::Backspace);
    input.InjectText("7");
    input.InjectKey(EditKey::Enter);
    Frame();
    EXPECT_EQ(field.Value, "47");
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"47"}));

    Tap(At({0, 0}));
    EXPECT_TRUE(field.IsFocused());
    Tap(At({0, 700})); // the world, below
    EXPECT_FALSE(field.IsFocused());
    // The second edit changed nothing, yet its end is reported too.
    EXPECT_EQ(ended, (std::vector<std::string>{"47", "47"}));
}

TEST_F(InputFieldTest, AFieldShowsItsPlaceholderAndValue)
{
    engine.RootAt(0).GetComponent<Camera>()->Background = Color::Black();
    InputField& field = MakeField(ContentType::Standard);
    field.Style.Fill = Color::White();
    field.PlaceholderColor = Color::White();
    auto litPixels = [&] {
        screen->DrawFrame();
        int lit = 0;
        // The field's own area: 600 x 120 units are 300 x 60 pixels around (270, 480). On a black
        // background the bright pixels in it come from the white text.
        for (int y = 450; y < 510; ++y) {
            for (int x = 120; x < 420; ++x) {
                lit += renderer->ReadPixel(x, y).R > 0.5f ? 1 : 0;
            }
        }
        return lit;
    };
    const int placeholder = litPixels();
    field.Value = "Level 12 and more";
    const int value = litPixels();
    EXPECT_GT(placeholder, 50);
    // The value is longer than the placeholder "Level", so it must light more pixels.
    EXPECT_GT(value, placeholder);
}
