/*
 * Finds the root tag in the SVG text and reads its width and height attributes without parsing the
 * rest. Both must be usable, or no size is returned.
 */
#include "engine/render/SvgSize.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace brimvale::engine {

namespace {

// The value of `name="..."` in the tag, when it is a positive plain number, with or without px.
std::optional<float> PixelAttribute(std::string_view tag, std::string_view name)
{
    // A match counts only after whitespace and directly before an equals sign and a quote, so the
    // `width` inside `stroke-width` is passed over and the search goes on.
    for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const bool ownName = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1])) != 0;
        std::size_t i = at + name.size();
        if (!ownName || i + 1 >= tag.size() || tag[i] != '=' || (tag[i + 1] != '"' && tag[i + 1] != '\'')) {
            continue;
        }
        const char quote = tag[i + 1];
        const std::size_t end = tag.find(quote, i + 2);
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        std::string_view text = tag.substr(i + 2, end - i - 2);
        if (text.size() > 2 && text.substr(text.size() - 2) == "px") {
            text.remove_suffix(2);
        }
        float value = 0;
        const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The number must use up the whole text: "100%" and "10em" leave characters behind and are
        // refused, as are zero and negative values.
        if (error != std::errc() || stop != text.data() + text.size() || !std::isfinite(value) || value <= 0) {
            return std::nullopt;
        }
        return value;
    }
    return std::nullopt;
}

} // namespace

std::optional<Vec2> SvgDeclaredSize(std::string_view svg)
{
    const std::size_t open = svg.find("<svg");
    if (open == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t close = svg.find('>', open);
    if (close == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view tag = svg.substr(open, close - open);
    const auto width = PixelAttribute(tag, "width");
    const auto height = PixelAttribute(tag, "height");
    if (!width || !height) {
        return std::nullopt;
    }
    // A declared 99.2 by 40 becomes 100 by 40.
    return Vec2{std::ceil(*width), std::ceil(*height)};
}

} // namespace brimvale::engine
