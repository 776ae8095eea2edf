/*
 * Reads the JSON body of one batch of reported events into an EventBatch, or refuses the batch as
 * a whole. ReadEventBatch checks the batch's own fields, then hands each event to AnalyticsEvent
 * or AttributionEvent, which share the helpers for times, names and short texts. A failed check
 * throws a BatchError naming the place in the document, and the first one ends the reading as an
 * ApiError with status 400. Parameters are checked piece by piece but kept as JSON text.
 */
#include "api/EventIntake.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "api/ApiError.h"
#include "api/Rules.h"
#include "engine/json/JsonError.h"
#include "engine/json/StrictJson.h"

namespace brimvale::server {

namespace json = engine::json;

namespace {

// The type the JSON helpers are told to throw here. It derives from JsonError so that the one
// catch in ReadEventBatch takes it too.
class BatchError : public json::JsonError {
public:
    explicit BatchError(const std::string& message) : json::JsonError(message) {}
};

bool IsNameCharacter(char c) {
    // The ranges are spelled out so that the answer doesn't depend on the locale, as std::isalnum
    // would.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Event and parameter names as the game writes them: LEVEL_STARTED, paid_ad_impression.
std::string EventName(const json::Json& value, const json::Location& at) {
    const std::string name = json::String<BatchError>(value, at);
    if (name.empty() || name.size() > MaxEventNameLength) {
        json::Fail<BatchError>(at, "must be 1 to " + std::to_string(MaxEventNameLength) + " characters");
    }
    for (const char c : name) {
        if (!IsNameCharacter(c)) {
            json::Fail<BatchError>(at, "may hold only letters, digits and \"_\", got " + json::Quoted(name));
        }
    }
    return name;
}

bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits give the character's length, and 0 marks a byte that can't
        // start one. For the bytes C3 A9, C3 >> 5 is 6, so the length is 2, and A9 >> 6 is 2, as a
        // continuation byte needs.
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 0;
        // Testing the length against the end first keeps the inner loop from reading past a
        // character that was cut short.
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

// A text of at most `limit` bytes of valid UTF-8.
std::string ShortText(const json::Json& value, const json::Location& at, std::size_t limit) {
    const std::string text = json::String<BatchError>(value, at);
    // The limit counts bytes, not characters, and is checked first so that an overlong text is
    // never walked.
    if (text.size() > limit) {
        json::Fail<BatchError>(at, "is longer than " + std::to_string(limit) + " bytes");
    }
    if (!IsValidUtf8(text)) {
        json::Fail<BatchError>(at, "is not valid UTF-8");
    }
    return text;
}

std::int64_t EventTime(const json::Json& event, const json::Location& at, std::int64_t now) {
    const auto found = event.find("at");
    if (found == event.end()) {
        json::Fail<BatchError>(at.Field("at"), "missing: the time the event happened, in ms since the epoch");
    }
    // The parser keeps non-negative whole numbers as unsigned 64-bit. One above INT64_MAX would
    // turn negative when read as signed (2^63 becomes -2^63), so it is refused before the range
    // check.
    if (found->is_number_unsigned() && found->get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) {
        json::Fail<BatchError>(at.Field("at"), "is far too large");
    }
    // The upper bound moves with `now`, so a time somewhat ahead of the server's clock is still
    // accepted.
    return json::WholeNumber<BatchError>(*found, at.Field("at"), EarliestEventMs, now + LatestEventAheadMs);
}

// {"at": ms, "name": "LEVEL_STARTED", "parameters": [["LEVEL_INDEX_NAME", "..."], ["valuemicros", 12000]]}
ReportedEvent AnalyticsEvent(const json::Json& event, const json::Location& at, std::int64_t now) {
    static constexpr std::array<std::string_view, 3> Known{"at", "name", "parameters"};
    json::Object<BatchError>(event, at);
    if (auto unknown = json::detail::UnknownField(event, Known)) {
        json::Fail<BatchError>(at, *unknown);
    }
    ReportedEvent reported;
    reported.At = EventTime(event, at, now);
    // The event is const, and operator[] on a const object needs the key to exist, so each field
    // is tested before it is read.
    if (!event.contains("name")) {
        json::Fail<BatchError>(at.Field("name"), "missing");
    }
    reported.Name = EventName(event["name"], at.Field("name"));
    const json::Location listAt = at.Field("parameters");
    if (!event.contains("parameters")) {
        json::Fail<BatchError>(listAt, "missing");
    }
    const json::Json& list = json::Array<BatchError>(event["parameters"], listAt);
    // The count is checked before the loop, so an oversized list is refused without looking at its
    // pairs.
    if (list.size() > MaxParameters) {
        json::Fail<BatchError>(listAt, "has more than " + std::to_string(MaxParameters) + " parameters");
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json::Location pairAt = listAt.Element(i);
        const json::Json& pair = json::Array<BatchError>(list[i], pairAt);
        if (pair.size() != 2) {
            json::Fail<BatchError>(pairAt, "must be a [name, value] pair");
        }
        // Called only for its check; the name itself stays in the list. The same goes for
        // ShortText below.
        EventName(pair[0], pairAt.Element(0));
        if (pair[1].is_string()) {
            // Texts and whole numbers are the only values let through: fractions, booleans, null
            // and nested lists fail in the next branch.
            ShortText(pair[1], pairAt.Element(1), MaxParameterTextBytes);
        } else if (!pair[1].is_number_integer()) {
            json::Fail<BatchError>(pairAt.Element(1), "expected a text or a whole number, got " + json::DescribeKind(pair[1]));
        } else if (pair[1].is_number_unsigned() && pair[1].get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) {
            json::Fail<BatchError>(pairAt.Element(1), "is far too large");
        }
    }
    // Writes the checked list back as compact JSON, dropping the sender's spacing. dump throws on
    // text that isn't valid UTF-8, so the checks above have to come first.
    reported.Parameters = list.dump();
    return reported;
}

// {"at": ms, "token": "r4wv1d"} or {"at": ms, "adRevenue": {"source": ..., "revenue": 0.01, "currency": "USD", ...}}
ReportedEvent AttributionEvent(const json::Json& event, const json::Location& at, std::int64_t now) {
    static constexpr std::array<std::string_view, 3> Known{"at", "token", "adRevenue"};
    json::Object<BatchError>(event, at);
    if (auto unknown = json::detail::UnknownField(event, Known)) {
        json::Fail<BatchError>(at, *unknown);
    }
    ReportedEvent reported;
    reported.At = EventTime(event, at, now);
    const bool token = event.contains("token");
    // The two flags are equal when both fields are present or both are missing, so one comparison
    // refuses either case.
    if (token == event.contains("adRevenue")) {
        json::Fail<BatchError>(at, "must hold exactly one of \"token\" and \"adRevenue\"");
    }
    if (token) {
        // The token itself becomes the event's name, so it must keep to the rules for names.
        reported.Name = EventName(event["token"], at.Field("token"));
        // A token carries no parameters; the empty list keeps the field valid JSON.
        reported.Parameters = "[]";
        return reported;
    }
    static constexpr std::array<std::string_view, 6> RevenueFields{
        "source", "revenue", "currency", "adRevenueNetwork", "adRevenueUnit", "adRevenuePlacement"};
    const json::Location revenueAt = at.Field("adRevenue");
    const json::Json& revenue = json::Object<BatchError>(event["adRevenue"], revenueAt);
    if (auto unknown = json::detail::UnknownField(revenue, RevenueFields)) {
        json::Fail<BatchError>(revenueAt, *unknown);
    }
    if (!revenue.contains("source")) {
        json::Fail<BatchError>(revenueAt.Field("source"), "missing");
    }
    EventName(revenue["source"], revenueAt.Field("source"));
    // True when just one of the two is there: an amount without a currency can't be read, nor a
    // currency without an amount.
    if (revenue.contains("revenue") != revenue.contains("currency")) {
        json::Fail<BatchError>(revenueAt, "\"revenue\" and \"currency\" come together or not at all");
    }
    if (revenue.contains("revenue")) {
        // Called for its check that the amount is a number from 0 to 1000000; the value stays in
        // the object.
        json::Number<BatchError>(revenue["revenue"], revenueAt.Field("revenue"), 0, 1e6);
        const std::string currency = json::String<BatchError>(revenue["currency"], revenueAt.Field("currency"));
        // "USD" passes, while "usd" and "US" are refused.
        if (currency.size() != 3 || !std::all_of(currency.begin(), currency.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) {
            json::Fail<BatchError>(revenueAt.Field("currency"), "must be three upper-case letters, got " + json::Quoted(currency));
        }
    }
    for (const std::string_view field : {"adRevenueNetwork", "adRevenueUnit", "adRevenuePlacement"}) {
        const std::string key(field);
        // These three are optional, but when present they are held to the same limits as an
        // analytics parameter's text.
        if (revenue.contains(key)) {
            ShortText(revenue[key], revenueAt.Field(field), MaxParameterTextBytes);
        }
    }
    // All revenue events share this fixed name; the source and the amount are found in Parameters,
    // which here is an object and not a list of pairs.
    reported.Name = "adRevenue";
    reported.Parameters = revenue.dump();
    return reported;
}

} // namespace

EventBatch ReadEventBatch(const std::string& kind, const std::string& body, std::int64_t now) {
    const json::Location at{"request body", ""};
    try {
        const json::Json document = json::ParseText(body, at.File);
        json::Fields<BatchError> fields(document, at, {"batchId", "deviceId", "events"});
        EventBatch batch;
        batch.Kind = kind;
        // Pairs each required field with the member it fills, so both go through the same missing
        // and type checks.
        for (const auto& [field, target] : {std::pair{"batchId", &batch.Id}, std::pair{"deviceId", &batch.DeviceId}}) {
            if (!document.contains(field)) {
                json::Fail<BatchError>(at.Field(field), "missing");
            }
            *target = json::String<BatchError>(document[field], at.Field(field));
        }
        if (!IsBatchId(batch.Id)) {
            json::Fail<BatchError>(at.Field("batchId"), "must be 16 to 64 letters, digits or \"-\"");
        }
        if (auto problem = CustomIdProblem(batch.DeviceId)) {
            json::Fail<BatchError>(at.Field("deviceId"), *problem);
        }
        if (!document.contains("events")) {
            json::Fail<BatchError>(at.Field("events"), "missing");
        }
        const json::Json& events = json::Array<BatchError>(document["events"], at.Field("events"));
        // An empty batch is refused too, and the upper limit is applied before any event is read.
        if (events.empty() || events.size() > MaxEventsPerBatch) {
            json::Fail<BatchError>(at.Field("events"), "must hold 1 to " + std::to_string(MaxEventsPerBatch) + " events");
        }
        for (std::size_t i = 0; i < events.size(); ++i) {
            // Carries the event's index, so an error names the event that caused it.
            const json::Location eventAt = at.Field("events").Element(i);
            // Any kind other than "analytics" is read as attribution, so the caller has to settle
            // which kinds exist before calling.
            batch.Events.push_back(kind == "analytics" ? AnalyticsEvent(events[i], eventAt, now)
                                                       : AttributionEvent(events[i], eventAt, now));
        }
        return batch;
    } catch (const json::JsonError& error) {
        // Only JSON errors become a 400 with their message as the answer's text; other exceptions
        // pass through unchanged.
        throw ApiError(400, "invalid_event", error.what());
    }
}

} // namespace brimvale::server
