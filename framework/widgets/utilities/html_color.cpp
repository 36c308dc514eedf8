/*
 * Looks a text up among the color names first, then widens short hexadecimal forms so that
 * Color::Parse gets two digits per channel. Whatever Color::Parse makes of the result is returned.
 */
#include "framework/widgets/utilities/html_color.h"

#include <string>
#include <utility>

#include "platform/text/strings.h"

namespace KDX {
namespace {

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"aqua", "#00FFFF"},    {"black", "#000000"},    {"blue", "#0000FF"},      {"brown", "#A52A2A"},
    {"cyan", "#00FFFF"},    {"darkblue", "#00008B"}, {"fuchsia", "#FF00FF"},   {"gray", "#808080"},
    {"green", "#008000"},   {"grey", "#808080"},     {"lightblue", "#ADD8E6"}, {"lime", "#00FF00"},
    {"magenta", "#FF00FF"}, {"maroon", "#800000"},   {"navy", "#000080"},      {"olive", "#808000"},
    {"orange", "#FFA500"},  {"purple", "#800080"},   {"red", "#FF0000"},       {"silver", "#C0C0C0"},
    {"teal", "#008080"},    {"white", "#FFFFFF"},    {"yellow", "#FFFF00"},
};

// Five characters, counting the "#".
constexpr std::size_t kLongestShortForm = std::string_view("#RGBA").size();

}  // namespace

std::optional<Color> ParseHtmlColor(std::string_view text) {
    for (const auto& [name, digits] : kNamedColors) {
        if (EqualsIgnoringCase(text, name)) return Color::Parse(digits);
    }
    // Long forms, and texts that are neither a known name nor start with "#", go to Color::Parse
    // unchanged.
    if (!text.starts_with('#') || text.size() > kLongestShortForm) return Color::Parse(text);

    std::string doubled = "#";
    // Each digit is written twice: "#1AF" becomes "#11AAFF", and "#F80C" becomes "#FF8800CC".
    for (const char digit : text.substr(1)) doubled.append(2, digit);
    return Color::Parse(doubled);
}

}  // namespace KDX
