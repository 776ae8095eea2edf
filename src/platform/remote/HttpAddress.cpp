/*
 * Cuts an http or https address into origin and path at the first slash after the scheme's "://".
 */
#include "platform/remote/HttpAddress.h"

namespace brimvale::platform {

std::optional<HttpAddress> HttpAddress::Parse(const std::string& text)
{
    const auto scheme = text.find("://");
    if (scheme == std::string::npos) {
        return std::nullopt;
    }
    const std::string name = text.substr(0, scheme);
    if (name != "http" && name != "https") {
        return std::nullopt;
    }
    const auto hostStart = scheme + 3;
    const auto slash = text.find('/', hostStart);
    if (slash == hostStart || hostStart >= text.size()) {
        return std::nullopt;
    }
    HttpAddress address;
    address.Origin = text.substr(0, slash);
    address.Path = slash == std::string::npos ? "/" : text.substr(slash);
    return address;
}

} // namespace brimvale::platform
