/*
 * Reads JSON from text or a file strictly and words its faults with the file and, where known, the
 * field. ParseFile loads the text and hands it to ParseText, which parses under a guard that
 * follows the current path and refuses repeated keys and deep nesting; these failures leave as
 * ParseError. The checks in detail throw no ParseError: they return an empty optional when a value
 * passes, and otherwise text without a location, which MessageAt can join to one.
 */
#include "engine/json/StrictJson.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <system_error>

namespace brimvale::engine::json {

namespace {

std::string JoinField(const std::string& path, std::string_view name) {
    // The root has an empty path and adds no dot: Effects at the root stays Effects, while Voices
    // under Effects[4] becomes Effects[4].Voices.
    return path.empty() ? std::string(name) : path + "." + std::string(name);
}

std::string JoinElement(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

std::string ParseMessage(ParseError::Cause why, const Location& where, const std::string& detail) {
    using Cause = ParseError::Cause;
    switch (why) {
    case Cause::NoFile: return MessageAt({where.File, {}}, "file not found");
    case Cause::Unreadable: return MessageAt({where.File, {}}, "cannot open the file");
    case Cause::Syntax: return MessageAt({where.File, {}}, "not valid JSON: " + detail);
    case Cause::RepeatedKey: return MessageAt({where.File, detail}, "appears twice in one object");
    case Cause::TooDeep: return MessageAt(where, "nested more than " + std::to_string(MaxNesting) + " deep");
    }
    return MessageAt({where.File, {}}, detail);
}

// A parser callback that keeps the path of the value being parsed and refuses a key that its
// object already holds.
class RepeatedKeyGuard {
public:
    explicit RepeatedKeyGuard(const std::string& shownName) : shownName_(shownName) {}

    bool operator()(int /*depth*/, Json::parse_event_t event, Json& parsed) {
        using Event = Json::parse_event_t;
        switch (event) {
        case Event::object_start:
        case Event::array_start:
            // Counts the new container in the array around it, which must happen before its own
            // frame covers that array's.
            EnterElement();
            // frames_ holds the containers already open, so MaxNesting of them are allowed and the
            // path names the one refused.
            if (frames_.size() >= static_cast<std::size_t>(MaxNesting)) {
                throw ParseError(ParseError::Cause::TooDeep, {shownName_, PathOfOpenValue()}, {});
            }
            frames_.push_back(Frame{event == Event::array_start, 0, {}, {}});
            break;
        case Event::object_end:
        case Event::array_end:
            frames_.pop_back();
            break;
        case Event::key: {
            Frame& object = frames_.back();
            const auto& key = parsed.get_ref<const std::string&>();
            // Left to itself, the library would let the later of two equal keys win without a
            // word.
            if (std::find(object.keys.begin(), object.keys.end(), key) != object.keys.end()) {
                throw ParseError(ParseError::Cause::RepeatedKey, {shownName_, JoinField(PathOfContainer(), key)}, key);
            }
            object.keys.push_back(key);
            object.key = key;
            break;
        }
        case Event::value:
            // Comes for plain values only; containers were counted at their start event.
            EnterElement();
            break;
        }
        // Returning false would make the parser discard the value.
        return true;
    }

private:
    struct Frame {
        bool isArray;
        std::size_t nextIndex; // arrays: index the next element takes
        std::string key;       // objects: key of the value being parsed
        // Kept per object, so the same key in a sibling or nested object is no repeat.
        std::vector<std::string> keys;
    };

    void EnterElement() {
        if (!frames_.empty() && frames_.back().isArray) {
            // From here on nextIndex is one past the element being parsed, which is why the paths
            // subtract 1: inside the fifth element it is 5 and the path shows [4].
            ++frames_.back().nextIndex;
        }
    }

    // The path of the value being opened: every open container contributes its selector.
    std::string PathOfOpenValue() const {
        std::string path;
        for (const Frame& frame : frames_) {
            path = frame.isArray ? JoinElement(path, frame.nextIndex - 1) : JoinField(path, frame.key);
        }
        return path;
    }

    // The path of the innermost open object: each enclosing container contributes the
    // selector of the value it is parsing.
    std::string PathOfContainer() const {
        std::string path;
        // Stops one frame short, because the innermost frame's selector points inside the object
        // and not at it. With the root at Effects, an array at its fifth element and that
        // element's object open, the result is Effects[4]; with only the root open it is empty.
        for (std::size_t i = 0; i + 1 < frames_.size(); ++i) {
            const Frame& frame = frames_[i];
            path = frame.isArray ? JoinElement(path, frame.nextIndex - 1) : JoinField(path, frame.key);
        }
        return path;
    }

    // A reference, so the name must outlive the guard; in ParseText both last for the whole parse.
    const std::string& shownName_;
    std::vector<Frame> frames_;
};

} // namespace

Location Location::Field(std::string_view name) const { return {File, JoinField(Path, name)}; }

Location Location::Element(std::size_t index) const { return {File, JoinElement(Path, index)}; }

std::string MessageAt(const Location& at, std::string_view problem) {
    // An empty path means the fault belongs to the document as a whole, so no field is named.
    if (at.Path.empty()) {
        return at.File + ": " + std::string(problem);
    }
    return at.File + ": field \"" + at.Path + "\": " + std::string(problem);
}

std::string DescribeKind(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return "a number";
    case Json::value_t::string: return "a string";
    case Json::value_t::array: return "an array";
    case Json::value_t::object: return "an object";
    case Json::value_t::binary:
    case Json::value_t::discarded: break;
    }
    return "an unreadable value";
}

std::string ShownNumber(double value) {
    std::string text = std::to_string(value);
    // to_string writes six decimals: 0.5 comes as 0.500000 and is cut to 0.5, while 10 is cut to
    // "10." and then loses its point. The point stops the trimming, so the zero of 10 survives.
    // Values that round to zero at six decimals show as 0.
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    // The text goes in as it is, without escaping, so the result suits messages and not JSON
    // output.
    quoted.append(1, '"').append(text).append(1, '"');
    return quoted;
}

bool FitsInt32(const Json& value) {
    // A number written as 3.0 or 1e3 is held as a float and fails here, though its value is whole.
    if (!value.is_number_integer()) {
        return false;
    }
    // Unsigned values above the signed range would wrap in get<int64_t>; compare them apart.
    if (value.is_number_unsigned()) {
        // The parser holds non-negative whole numbers as unsigned, so 3000000000 is compared here
        // and fails against 2147483647.
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    }
    const auto wide = value.get<std::int64_t>();
    return wide >= std::numeric_limits<std::int32_t>::min() && wide <= std::numeric_limits<std::int32_t>::max();
}

// The base is built first, so the message is composed before where and detail are moved into the
// members.
ParseError::ParseError(Cause why, Location where, std::string detail)
    : JsonError(ParseMessage(why, where, detail)), why_(why), where_(std::move(where)), detail_(std::move(detail)) {}

Json ParseText(std::string_view text, const std::string& shownName) {
    RepeatedKeyGuard guard(shownName);
    try {
        // Passed by reference, so that copies the parser makes of its callback share one stack of
        // frames. A ParseError thrown by the guard is not one of the library's exceptions and
        // passes both handlers below unchanged.
        return Json::parse(text, std::ref(guard));
    } catch (const Json::parse_error& error) {
        throw ParseError(ParseError::Cause::Syntax, {shownName, {}}, error.what());
    } catch (const Json::exception& error) {
        // The lexer's out_of_range (a number beyond a double) is as much a fault of the text.
        throw ParseError(ParseError::Cause::Syntax, {shownName, {}}, error.what());
    }
}

std::string PlainMessage(const ParseError& error) {
    if (error.Why() != ParseError::Cause::Syntax) {
        return error.what();
    }
    // "[json.exception.parse_error.101] parse error at line 3, ..." -> "parse error at line 3, ..."
    const std::string& words = error.Detail();
    const auto end = words.find("] ");
    // Both the prefix and the closing bracket must be found; otherwise the words are shown whole
    // instead of being cut at some other bracket.
    const bool tagged = words.rfind("[json.exception.", 0) == 0 && end != std::string::npos;
    return MessageAt({error.Where().File, {}}, "not valid JSON: " + (tagged ? words.substr(end + 2) : words));
}

std::optional<std::string> ReadText(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as stored, with no line-end translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // An empty file gives an empty string and not nullopt, so ParseFile reports it as a syntax
    // fault and not as unreadable.
    return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

Json ParseFile(const std::filesystem::path& file, const std::string& shownName) {
    std::error_code error;
    // The error_code overload does not throw; a directory, or a path whose status cannot be read,
    // counts as not found.
    if (!std::filesystem::is_regular_file(file, error)) {
        throw ParseError(ParseError::Cause::NoFile, {shownName, {}}, {});
    }
    const auto text = ReadText(file);
    if (!text) {
        throw ParseError(ParseError::Cause::Unreadable, {shownName, {}}, {});
    }
    return ParseText(*text, shownName);
}

namespace detail {

std::optional<std::string> ObjectProblem(const Json& value) {
    if (value.is_object()) {
        return std::nullopt;
    }
    return "expected an object, got " + DescribeKind(value);
}

std::optional<std::string> ArrayProblem(const Json& value) {
    if (value.is_array()) {
        return std::nullopt;
    }
    return "expected an array, got " + DescribeKind(value);
}

std::optional<std::string> StringProblem(const Json& value) {
    if (value.is_string()) {
        return std::nullopt;
    }
    return "expected a string, got " + DescribeKind(value);
}

std::optional<std::string> NumberProblem(const Json& value, double low, double high) {
    if (!value.is_number()) {
        return "expected a number, got " + DescribeKind(value);
    }
    const double number = value.get<double>();
    // Both bounds are allowed. Testing for "not inside" also refuses a NaN, which fails every
    // comparison.
    if (!(number >= low && number <= high)) {
        return "must be from " + ShownNumber(low) + " to " + ShownNumber(high) + ", got " + ShownNumber(number);
    }
    return std::nullopt;
}

std::optional<std::string> WholeNumberProblem(const Json& value, std::int64_t low, std::int64_t high) {
    if (!value.is_number_integer()) {
        // A number held as a float ends here, so 3.0 is refused as a fraction too.
        return "expected a whole number, got " + (value.is_number() ? "a fraction" : DescribeKind(value));
    }
    // An unsigned value above the signed range would wrap in get<int64_t>.
    if (value.is_number_unsigned() && (high < 0 || value.get<std::uint64_t>() > static_cast<std::uint64_t>(high))) {
        // A negative high is caught before the cast, which would turn it into a huge bound: with
        // high at -1, even 0 is refused here.
        return "must be from " + std::to_string(low) + " to " + std::to_string(high) + ", got " +
               std::to_string(value.get<std::uint64_t>());
    }
    // What arrives here is signed or no larger than high, so the conversion cannot wrap.
    const auto number = value.get<std::int64_t>();
    if (number < low || number > high) {
        return "must be from " + std::to_string(low) + " to " + std::to_string(high) + ", got " +
               std::to_string(number);
    }
    return std::nullopt;
}

std::optional<std::string> UnknownField(const Json& object, std::span<const std::string_view> known) {
    for (const auto& [key, _] : object.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            // Stops at the first unknown key in the object's own iteration order, so several
            // unknown fields are reported one at a time.
            return key;
        }
    }
    return std::nullopt;
}

} // namespace detail

} // namespace brimvale::engine::json
