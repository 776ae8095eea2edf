/*
 * Checks parsed JSON strictly and turns what does not fit into a SkeletonError that names the file
 * and field. An At carries the place and grows a step at a time as a reader descends. Fields wraps
 * one object and refuses unknown names on construction, then hands out members by name; the free
 * functions check a single value's kind and range. Failures go through Fail, which does not
 * return, so code after a check can rely on it.
 */
#include "engine/skeleton/SkeletonJson.h"

#include <algorithm>
#include <vector>

#include "engine/skeleton/SkeletonError.h"

namespace brimvale::engine::skeleton_json {

namespace {

// std::to_string writes six decimals, so trailing zeros go first and then a bare point: 3600
// becomes "3600.000000", "3600." and finally "3600", while 0.001 stays "0.001".
std::string Shown(double value)
{
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') {
        text.pop_back();
    }
    return text;
}

// A parser callback that keeps a stack with one list of keys per open object. The same key may
// therefore occur in a nested object and in its parent, as in {"A": {"X": 1}, "X": 2}, but not
// twice side by side. Without it the parser would quietly keep just one of the two values.
class RepeatedKeyGuard {
public:
    explicit RepeatedKeyGuard(const std::string& file) : file_(file) {}

    bool operator()(int /*depth*/, Json::parse_event_t event, Json& parsed)
    {
        using Event = Json::parse_event_t;
        if (event == Event::object_start) {
            keys_.emplace_back();
        } else if (event == Event::object_end) {
            keys_.pop_back();
        } else if (event == Event::key) {
            const auto& key = parsed.get_ref<const std::string&>();
            auto& seen = keys_.back();
            if (std::find(seen.begin(), seen.end(), key) != seen.end()) {
                Fail({&file_, key}, "appears twice in one object");
            }
            seen.push_back(key);
        }
        // True tells the parser to keep the value.
        return true;
    }

private:
    const std::string& file_;
    std::vector<std::vector<std::string>> keys_;
};

} // namespace

// The root has an empty path, so its fields get no leading dot: "Slots", then "Slots[2]", then
// "Slots[2].Bone".
At At::Field(std::string_view name) const
{
    return {File, Path.empty() ? std::string(name) : Path + "." + std::string(name)};
}

At At::Element(std::size_t index) const { return {File, Path + "[" + std::to_string(index) + "]"}; }

void Fail(const At& at, const std::string& problem)
{
    if (at.Path.empty()) {
        throw SkeletonError(*at.File + ": " + problem);
    }
    throw SkeletonError(*at.File + ": field \"" + at.Path + "\": " + problem);
}

std::string Kind(const Json& value)
{
    if (value.is_null()) return "null";
    if (value.is_boolean()) return "a boolean";
    if (value.is_number()) return "a number";
    if (value.is_string()) return "a string";
    if (value.is_array()) return "an array";
    return "an object";
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

Json Parse(std::string_view text, const std::string& shownName)
{
    try {
        return Json::parse(text, RepeatedKeyGuard(shownName));
    } catch (const Json::parse_error& error) {
        throw SkeletonError(shownName + ": not valid JSON: " + error.what());
    }
}

Fields::Fields(const Json& value, At at, std::initializer_list<std::string_view> known)
    : object_(value), at_(std::move(at))
{
    RefuseUnknown(known.begin(), known.end());
}

Fields::Fields(const Json& value, At at, const std::vector<std::string_view>& known)
    : object_(value), at_(std::move(at))
{
    RefuseUnknown(known.begin(), known.end());
}

// Runs in both constructors, so the later lookups can count on an object. A misspelt optional
// field is reported here instead of silently taking its default.
template <class It>
void Fields::RefuseUnknown(It begin, It end) const
{
    if (!object_.is_object()) {
        Fail(at_, "expected an object, got " + Kind(object_));
    }
    for (const auto& [key, _] : object_.items()) {
        if (std::find(begin, end, key) == end) {
            Fail(at_.Field(key), "unknown field");
        }
    }
}

// A member that holds null is found like any other; only an absent one gives a null pointer.
const Json* Fields::Find(std::string_view name) const
{
    const auto it = object_.find(std::string(name));
    return it == object_.end() ? nullptr : &*it;
}

const Json& Fields::Need(std::string_view name) const
{
    const Json* value = Find(name);
    if (value == nullptr) {
        Fail(at_.Field(name), "missing");
    }
    return *value;
}

// The range applies to a value that is present; the fallback is returned unchecked. The qualified
// name is needed because plain Number would mean this member.
float Fields::Number(std::string_view name, float fallback, double low, double high) const
{
    const Json* value = Find(name);
    return value == nullptr ? fallback : static_cast<float>(skeleton_json::Number(*value, Where(name), low, high));
}

float Fields::NeedNumber(std::string_view name, double low, double high) const
{
    return static_cast<float>(skeleton_json::Number(Need(name), Where(name), low, high));
}

double Number(const Json& value, const At& at, double low, double high)
{
    if (!value.is_number()) {
        Fail(at, "expected a number, got " + Kind(value));
    }
    const double number = value.get<double>();
    // Both bounds are allowed. Written as a negated test, it would refuse NaN too, for which each
    // comparison is false.
    if (!(number >= low && number <= high)) {
        Fail(at, "must be from " + Shown(low) + " to " + Shown(high) + ", got " + Shown(number));
    }
    return number;
}

std::string String(const Json& value, const At& at)
{
    if (!value.is_string()) {
        Fail(at, "expected a string, got " + Kind(value));
    }
    return value.get<std::string>();
}

std::string Name(const Json& value, const At& at)
{
    std::string name = String(value, at);
    if (name.empty()) {
        Fail(at, "must not be empty");
    }
    return name;
}

const Json& Array(const Json& value, const At& at)
{
    if (!value.is_array()) {
        Fail(at, "expected an array, got " + Kind(value));
    }
    return value;
}

// Returns its argument, so a caller can check and iterate in one expression. The check must come
// first, since items() also accepts values that are not objects.
const Json& Object(const Json& value, const At& at)
{
    if (!value.is_object()) {
        Fail(at, "expected an object, got " + Kind(value));
    }
    return value;
}

} // namespace brimvale::engine::skeleton_json
