#include "game/shell/config/StrictJson.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>
#include <sstream>

#include "game/shell/config/ConfigError.h"

namespace brimvale::game {

namespace {

std::string JoinField(const std::string& path, std::string_view name) {
    return path.empty() ? std::string(name) : path + "." + std::string(name);
}

std::string JoinElement(const std::string& path, std::size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

// nlohmann keeps the last of two equal keys without a word; a designer who pasted a field
// twice would lose one value silently. This parser callback keeps the path of the value
// being parsed and refuses a key that its object already holds.
class DuplicateKeyGuard {
public:
    explicit DuplicateKeyGuard(const std::string& shownName) : shownName_(shownName) {}

    bool operator()(int /*depth*/, Json::parse_event_t event, Json& parsed) {
        using Event = Json::parse_event_t;
        switch (event) {
        case Event::object_start:
        case Event::array_start:
            EnterElement();
            frames_.push_back(Frame{event == Event::array_start, 0, {}, {}});
            break;
        case Event::object_end:
        case Event::array_end:
            frames_.pop_back();
            break;
        case Event::key: {
            Frame& object = frames_.back();
            const auto& key = parsed.get_ref<const std::string&>();
            if (std::find(object.keys.begin(), object.keys.end(), key) != object.keys.end()) {
                FailAt({shownName_, JoinField(PathOfContainer(), key)}, "field appears twice");
            }
            object.keys.push_back(key);
            object.key = key;
            break;
        }
        case Event::value:
            EnterElement();
            break;
        }
        return true;
    }

private:
    struct Frame {
        bool isArray;
        std::size_t nextIndex;     // arrays: index the next element takes
        std::string key;           // objects: key of the value being parsed
        std::vector<std::string> keys;
    };

    void EnterElement() {
        if (!frames_.empty() && frames_.back().isArray) {
            ++frames_.back().nextIndex;
        }
    }

    // The path of the innermost open object: each enclosing container contributes the
    // selector of the value it is parsing.
    std::string PathOfContainer() const {
        std::string path;
        for (std::size_t i = 0; i + 1 < frames_.size(); ++i) {
            const Frame& frame = frames_[i];
            path = frame.isArray ? JoinElement(path, frame.nextIndex - 1) : JoinField(path, frame.key);
        }
        return path;
    }

    const std::string& shownName_;
    std::vector<Frame> frames_;
};

// "[json.exception.parse_error.101] parse error at line 3, ..." -> "parse error at line 3, ..."
std::string WithoutExceptionTag(const std::string& what) {
    const auto end = what.find("] ");
    return what.rfind("[json.exception.", 0) == 0 && end != std::string::npos ? what.substr(end + 2) : what;
}

} // namespace

JsonLocation JsonLocation::Field(std::string_view name) const {
    return {File, JoinField(Path, name)};
}

JsonLocation JsonLocation::Element(std::size_t index) const {
    return {File, JoinElement(Path, index)};
}

void FailAt(const JsonLocation& at, const std::string& problem) {
    if (at.Path.empty()) {
        throw ConfigError(at.File + ": " + problem);
    }
    throw ConfigError(at.File + ": field \"" + at.Path + "\": " + problem);
}

Json ParseConfigFile(const std::filesystem::path& file, const std::string& shownName) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        FailAt({shownName, {}}, "file not found");
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        FailAt({shownName, {}}, "cannot open the file");
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    DuplicateKeyGuard guard(shownName);
    try {
        return Json::parse(text, std::ref(guard));
    } catch (const Json::parse_error& e) {
        FailAt({shownName, {}}, "invalid JSON, " + WithoutExceptionTag(e.what()));
    }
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

ObjectReader::ObjectReader(const Json& value, JsonLocation at) : object_(value), at_(std::move(at)) {
    if (!object_.is_object()) {
        FailAt(at_, "expected an object, got " + DescribeKind(object_));
    }
}

void ObjectReader::Finish() const {
    for (const auto& [name, value] : object_.items()) {
        if (std::find(claimed_.begin(), claimed_.end(), name) == claimed_.end()) {
            FailAt(at_.Field(name), "unknown field");
        }
    }
    if (!missing_.empty()) {
        FailAt(at_.Field(missing_.front()), "missing required field");
    }
}

void ReadValue(const Json& value, const JsonLocation& at, std::int32_t& out) {
    if (value.is_number_integer()) {
        // Unsigned values above the signed range would wrap in get<int64_t>; compare first.
        if (value.is_number_unsigned() &&
            value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
            FailAt(at, "expected a 32-bit integer, got " + value.dump());
        }
        const auto wide = value.get<std::int64_t>();
        if (wide < std::numeric_limits<std::int32_t>::min() || wide > std::numeric_limits<std::int32_t>::max()) {
            FailAt(at, "expected a 32-bit integer, got " + value.dump());
        }
        out = static_cast<std::int32_t>(wide);
        return;
    }
    if (value.is_number_float()) {
        FailAt(at, "expected an integer, got " + value.dump());
    }
    FailAt(at, "expected an integer, got " + DescribeKind(value));
}

void ReadValue(const Json& value, const JsonLocation& at, float& out) {
    if (!value.is_number()) {
        FailAt(at, "expected a number, got " + DescribeKind(value));
    }
    out = value.get<float>();
}

void ReadValue(const Json& value, const JsonLocation& at, bool& out) {
    if (!value.is_boolean()) {
        FailAt(at, "expected true or false, got " + DescribeKind(value));
    }
    out = value.get<bool>();
}

void ReadValue(const Json& value, const JsonLocation& at, std::string& out) {
    if (!value.is_string()) {
        FailAt(at, "expected a string, got " + DescribeKind(value));
    }
    out = value.get<std::string>();
}

void ReadValue(const Json& value, const JsonLocation& at, Vec3& out) {
    if (!value.is_array() || value.size() != 3) {
        const std::string got = value.is_array() ? "an array of " + std::to_string(value.size()) : DescribeKind(value);
        FailAt(at, "expected an array of 3 numbers [x, y, z], got " + got);
    }
    ReadValue(value[0], at.Element(0), out.x);
    ReadValue(value[1], at.Element(1), out.y);
    ReadValue(value[2], at.Element(2), out.z);
}

} // namespace brimvale::game
