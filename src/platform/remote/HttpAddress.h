#pragma once

#include <optional>
#include <string>

namespace brimvale::platform {

// An address split the way the HTTP client wants it: "http://127.0.0.1:8080/config.json" is
// the origin "http://127.0.0.1:8080" and the path "/config.json".
struct HttpAddress {
    std::string Origin;
    std::string Path;

    // None when the text is not an http:// or https:// address with a host.
    static std::optional<HttpAddress> Parse(const std::string& text);
};

} // namespace brimvale::platform
