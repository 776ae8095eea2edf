#pragma once

#include <stdexcept>
#include <string>

namespace brimvale::server {

// A refused request: the HTTP status, a stable code clients can test ("name_taken") and a
// message for people naming what was wrong. Answered as {"error": {"code": ..., "message": ...}}.
class ApiError : public std::runtime_error {
public:
    ApiError(int status, std::string code, const std::string& message)
        : std::runtime_error(message), status_(status), code_(std::move(code)) {}

    int Status() const { return status_; }
    const std::string& Code() const { return code_; }

private:
    int status_;
    std::string code_;
};

} // namespace brimvale::server
