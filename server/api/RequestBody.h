#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/json/StrictJson.h"

namespace brimvale::server {

// A request's JSON body read as strictly as the game reads its data files: one object, no
// repeated keys, no unknown fields, each field of the right kind. Every mistake throws ApiError
// 400 "invalid_request" with the field named, e.g.
//   request body: field "value": expected a whole number from -2147483648 to 2147483647, got a string
class RequestBody {
public:
    RequestBody(const std::string& text, std::initializer_list<std::string_view> known);

    std::string NeedString(std::string_view name) const;
    std::int64_t NeedWholeNumber(std::string_view name, std::int64_t low, std::int64_t high) const;
    std::int64_t WholeNumber(std::string_view name, std::int64_t fallback, std::int64_t low, std::int64_t high) const;
    bool Flag(std::string_view name, bool fallback) const;

private:
    engine::json::Json document_;
    engine::json::Location at_;
};

} // namespace brimvale::server
