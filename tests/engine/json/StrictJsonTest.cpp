/*
 * Checks the strict JSON reader: which texts it refuses, the cause it gives and the exact message,
 * with file name and field path. Parsing failures arrive as ParseError with a cause and a
 * location. The typed readers, such as Number, WholeNumber and Fields, take the error class as a
 * template argument and throw that one. Tests of the latter go through MessageOf, which turns the
 * thrown error into its text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/json/StrictJson.h"

namespace brimvale::engine::tests {
namespace {

using json::Json;
using json::Location;

// A reader's own error: the shared readers must throw it, not their base.
class TestError : public json::JsonError {
public:
    explicit TestError(const std::string& message) : json::JsonError(message) {}
};

// Catches TestError alone: a reader that threw the base class or a library exception would escape
// from here and fail the test. A read that succeeds gives "(no error)", which matches no expected
// message.
template <class Read>
std::string MessageOf(Read read)
{
    try {
        read();
    } catch (const TestError& error) {
        return error.what();
    }
    return "(no error)";
}

TEST(StrictJson, RefusesARepeatedKeyNamingFileAndKeyAndKeepingItsFullPath)
{
    try {
        json::ParseText(R"({"Worlds": [{"Id": 1}, {"Levels": [{"Cost": 1, "Cost": 2}]}]})", "data/game.json");
        FAIL() << "a repeated key was read";
    } catch (const json::ParseError& error) {
        EXPECT_EQ(error.Why(), json::ParseError::Cause::RepeatedKey);
        // The message names just the repeated key, while the location holds the full path, counted
        // from 0: the second world, its first level.
        EXPECT_STREQ(error.what(), "data/game.json: field \"Cost\": appears twice in one object");
        EXPECT_EQ(error.Where().Path, "Worlds[1].Levels[0].Cost");
        EXPECT_EQ(error.Detail(), "Cost");
    }
    // The same key in two different objects is no repetition.
    EXPECT_NO_THROW(json::ParseText(R"({"A": {"Id": 1}, "B": {"Id": 2}, "Id": 3})", "data/game.json"));
}

TEST(StrictJson, NamesTheFileForEveryParseFailure)
{
    try {
        json::ParseText(R"({"A": [)", "data/broken.json");
        FAIL() << "broken text was read";
    } catch (const json::ParseError& error) {
        EXPECT_EQ(error.Why(), json::ParseError::Cause::Syntax);
        // rfind with position 0 asks whether the text starts with this prefix; the rest is the
        // JSON library's wording and is left open.
        EXPECT_EQ(std::string(error.what()).rfind("data/broken.json: not valid JSON: ", 0), 0u) << error.what();
    }
    try {
        // The path to open and the name to report are separate arguments, and the message must use
        // the second.
        json::ParseFile(std::filesystem::path(BRIMVALE_SOURCE_DIR) / "no such file.json", "data/ghost.json");
        FAIL() << "a missing file was read";
    } catch (const json::ParseError& error) {
        EXPECT_EQ(error.Why(), json::ParseError::Cause::NoFile);
        EXPECT_STREQ(error.what(), "data/ghost.json: file not found");
    }
}

// Texts the JSON library would fail on in its own way (its recursion, its exceptions) are the
// reader's refusals too, each one line naming the file.
TEST(StrictJson, RefusesNestingBeyondTheLimitAndNumbersBeyondADouble)
{
    struct Case {
        std::string text;
        json::ParseError::Cause why;
        std::string message;
    };
    // Exactly as deep as allowed. The first case wraps it in one more pair of brackets and so goes
    // one level too far.
    const std::string deepest = std::string(json::MaxNesting, '[') + std::string(json::MaxNesting, ']');
    const Case cases[] = {
        {"[" + deepest + "]", json::ParseError::Cause::TooDeep,
         "data/deep.json: field \"[0]" + [] {
             std::string path;
             // Starts at 1 because the first "[0]" is already in the text before it: with a limit
             // of 64 that makes 64 in all, the path of the first array beyond the limit.
             for (int i = 1; i < json::MaxNesting; ++i) {
                 path += "[0]";
             }
             return path;
         }() + "\": nested more than 64 deep"},
        {std::string(100000, '[') + std::string(100000, ']'), json::ParseError::Cause::TooDeep, ""},
        {R"({"Cost": 1e400})", json::ParseError::Cause::Syntax,
         "data/deep.json: not valid JSON: [json.exception.out_of_range.406] number overflow parsing '1e400'"},
    };
    for (const Case& c : cases) {
        try {
            json::ParseText(c.text, "data/deep.json");
            // Unlike FAIL, this does not leave the test, so the remaining cases still run. The
            // text is cut to 40 characters because one case is 200000 long.
            ADD_FAILURE() << "read: " << c.text.substr(0, 40);
        } catch (const json::ParseError& error) {
            EXPECT_EQ(error.Why(), c.why) << c.text.substr(0, 40);
            // An empty message means that only the cause is checked.
            if (!c.message.empty()) {
                EXPECT_EQ(error.what(), c.message);
            }
        }
    }
    EXPECT_NO_THROW(json::ParseText(deepest, "data/deep.json")) << "64 levels are allowed";
}

TEST(StrictJson, RefusesAnUnsignedNumberThatWouldWrapIntoRange)
{
    // The largest unsigned 64-bit number. Read as signed it would be -1, which the range from -1
    // to 100 would let through, so the check must come before any such conversion.
    const Json big = Json::parse("18446744073709551615");
    EXPECT_EQ(MessageOf([&] { json::WholeNumber<TestError>(big, {"data/game.json", "Cost"}, -1, 100); }),
              "data/game.json: field \"Cost\": must be from -1 to 100, got 18446744073709551615");
}

TEST(StrictJson, FormatsFieldPathsInMessages)
{
    const Location file{"data/game.json", ""};
    EXPECT_EQ(json::MessageAt(file, "expected an object"), "data/game.json: expected an object");
    // Field and Element each return a longer location and leave `file` as it was. A dot goes
    // between a field and what precedes it, but not before the first name or an index.
    const Location deep = file.Field("Worlds").Element(2).Field("Castles").Element(0).Element(1).Field("Cost");
    EXPECT_EQ(deep.Path, "Worlds[2].Castles[0][1].Cost");
    EXPECT_EQ(json::MessageAt(deep, "missing"), "data/game.json: field \"Worlds[2].Castles[0][1].Cost\": missing");
}

TEST(StrictJson, DescribesWhatWasFoundWhereSomethingElseWasExpected)
{
    struct Case {
        const char* Text;
        const char* Kind;
    };
    // Negative, whole and fractional numbers are held differently by the library but share one
    // description.
    for (const Case& c : {Case{"null", "null"}, Case{"true", "a boolean"}, Case{"3", "a number"},
                          Case{"-3", "a number"}, Case{"2.5", "a number"}, Case{"\"x\"", "a string"},
                          Case{"[]", "an array"}, Case{"{}", "an object"}}) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(json::DescribeKind(Json::parse(c.Text)), c.Kind);
    }
    const Location at{"f.json", "A"};
    // A JSON string holding a digit, which must not be converted to a number.
    EXPECT_EQ(MessageOf([&] { json::Number<TestError>(Json("5"), at, 0, 10); }),
              "f.json: field \"A\": expected a number, got a string");
    EXPECT_EQ(MessageOf([&] { json::Number<TestError>(Json(20001), at, 0.001, 20000); }),
              "f.json: field \"A\": must be from 0.001 to 20000, got 20001");
    EXPECT_EQ(MessageOf([&] { json::WholeNumber<TestError>(Json(1.5), at, 0, 10); }),
              "f.json: field \"A\": expected a whole number, got a fraction");
    EXPECT_EQ(MessageOf([&] { json::String<TestError>(Json::array(), at); }),
              "f.json: field \"A\": expected a string, got an array");
    // An empty string is a valid string but not a valid name.
    EXPECT_EQ(MessageOf([&] { json::Name<TestError>(Json(""), at); }), "f.json: field \"A\": must not be empty");
}

TEST(StrictJson, FieldsRefuseUnknownAndMissingNamesByTheirPath)
{
    const Json object = Json::parse(R"({"Gain": 0.5, "Voice": 1})");
    const Location at{"f.json", "Effects[3]"};
    // The check runs in the constructor: Voice is not on the list of allowed names, so building
    // the object already throws.
    EXPECT_EQ(MessageOf([&] { json::Fields<TestError>(object, at, {"Gain"}); }),
              "f.json: field \"Effects[3].Voice\": unknown field");
    EXPECT_EQ(MessageOf([&] { json::Fields<TestError>(Json::array(), at, {"Gain"}); }),
              "f.json: field \"Effects[3]\": expected an object, got an array");

    // Name is allowed but absent from the object, and that alone is no error.
    const json::Fields<TestError> fields(object, at, {"Gain", "Voice", "Name"});
    EXPECT_FLOAT_EQ(fields.Number("Gain", 1.0f, 0, 4), 0.5f);
    // An absent field gives the fallback, 1.0, where Gain above gives its own 0.5.
    EXPECT_FLOAT_EQ(fields.Number("Name", 1.0f, 0, 4), 1.0f);
    // Need is for fields without a fallback: absence becomes an error with the full path.
    EXPECT_EQ(MessageOf([&] { fields.Need("Name"); }), "f.json: field \"Effects[3].Name\": missing");
}

TEST(StrictJson, KnowsWhichIntegersFitInt32)
{
    // Both ends of the range are included.
    for (const char* fits : {"0", "2147483647", "-2147483648"}) {
        EXPECT_TRUE(json::FitsInt32(Json::parse(fits))) << fits;
    }
    // One step past each end, then a number that would wrap to -1. The last two fail by type, not
    // size: 1.0 is stored as a fraction and "1" is a string.
    for (const char* tooWide : {"2147483648", "-2147483649", "18446744073709551615", "1.0", "\"1\""}) {
        EXPECT_FALSE(json::FitsInt32(Json::parse(tooWide))) << tooWide;
    }
}

} // namespace
} // namespace brimvale::engine::tests
