/*
 * Parses a request body once, in the constructor, and then hands out its fields by name. The JSON
 * helpers report a mistake as a JsonError, which Refusing turns into the ApiError the client sees.
 * The Need methods refuse an absent field, while WholeNumber and Flag answer with the caller's
 * fallback.
 */
#include "api/RequestBody.h"

#include "api/ApiError.h"
#include "engine/json/JsonError.h"

namespace brimvale::server {

namespace json = engine::json;

namespace {

class BodyError : public json::JsonError {
public:
    explicit BodyError(const std::string& message) : json::JsonError(message) {}
};

// Runs one read and passes its result on. BodyError derives from JsonError, so parse errors and
// field errors are both caught here; any other exception goes through unchanged.
template <class Read> auto Refusing(Read&& read) {
    try {
        return read();
    } catch (const json::JsonError& error) {
        throw ApiError(400, "invalid_request", error.what());
    }
}

// nlohmann keeps numbers above the int64 range as unsigned, and reading one as int64 would wrap
// it into range (18446744073709551615 would pass as -1).
const json::Json& Whole(const json::Json& value, const json::Location& at) {
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) {
        json::Fail<BodyError>(at, "is far too large");
    }
    return value;
}

} // namespace

RequestBody::RequestBody(const std::string& text, std::initializer_list<std::string_view> known)
    : at_{"request body", ""} {
    Refusing([&] {
        document_ = json::ParseText(text, at_.File);
        // Only the construction of fields matters, since the object is not used again. If it
        // throws, so does the RequestBody constructor, and no object with a refused body ever
        // exists.
        json::Fields<BodyError> fields(document_, at_, known);
        return 0;
    });
}

std::string RequestBody::NeedString(std::string_view name) const {
    return Refusing([&] {
        const auto found = document_.find(std::string(name));
        if (found == document_.end()) {
            json::Fail<BodyError>(at_.Field(name), "missing");
        }
        return json::String<BodyError>(*found, at_.Field(name));
    });
}

std::int64_t RequestBody::NeedWholeNumber(std::string_view name, std::int64_t low, std::int64_t high) const {
    return Refusing([&] {
        const auto found = document_.find(std::string(name));
        if (found == document_.end()) {
            json::Fail<BodyError>(at_.Field(name), "missing");
        }
        return json::WholeNumber<BodyError>(Whole(*found, at_.Field(name)), at_.Field(name), low, high);
    });
}

// The fallback is returned as given, without a check against low and high, so a caller may pass a
// value outside the range to recognise an absent field.
std::int64_t RequestBody::WholeNumber(std::string_view name, std::int64_t fallback, std::int64_t low,
                                      std::int64_t high) const {
    const auto found = document_.find(std::string(name));
    if (found == document_.end()) {
        return fallback;
    }
    return Refusing([&] {
        return json::WholeNumber<BodyError>(Whole(*found, at_.Field(name)), at_.Field(name), low, high);
    });
}

bool RequestBody::Flag(std::string_view name, bool fallback) const {
    const auto found = document_.find(std::string(name));
    if (found == document_.end()) {
        return fallback;
    }
    // Only an absent field takes the fallback: one sent as null is present, is not a boolean, and
    // is refused.
    if (!found->is_boolean()) {
        throw ApiError(400, "invalid_request",
                       json::MessageAt(at_.Field(name), "expected true or false, got " + json::DescribeKind(*found)));
    }
    return found->get<bool>();
}

} // namespace brimvale::server
