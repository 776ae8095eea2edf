#pragma once

#include <string>
#include <string_view>

namespace brimvale::server {

// The secret an operator sends as "Authorization: Bearer <token>" to the /admin operations.
// It comes from the server's environment (BRIMVALE_OPERATOR_TOKEN), never from the code, and
// is kept only as its SHA-256, compared in constant time so an answer's timing tells nothing of
// how much of a guess was right.
class OperatorToken {
public:
    // Empty: no operator operation is open.
    explicit OperatorToken(std::string_view token);

    bool Set() const { return !hash_.empty(); }
    // Whether an Authorization header carries this token.
    bool Admits(std::string_view authorization) const;

private:
    std::string hash_;
};

// Why a token may not be used: too short to resist guessing, or not printable ASCII. Nothing
// when it is good.
std::string OperatorTokenProblem(std::string_view token);

} // namespace brimvale::server
