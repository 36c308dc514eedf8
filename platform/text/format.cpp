#include "platform/text/format.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "platform/base/overloaded.h"
#include "platform/text/number_format.h"
#include "platform/text/strings.h"
#include "platform/text/utf8.h"

namespace platform {
namespace {

constexpr int kWidestItem = 10'000;

/// What stands before and after the first separator.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + 1)};
}

std::string Pad(const std::string& text, int width) {
    const std::string padding(std::max(0, std::abs(width) - static_cast<int>(CountCodePoints(text))), ' ');
    return width < 0 ? text + padding : padding + text;
}

/// `item` is what stands between a pair of braces.
std::string FormatItem(std::string_view item, std::span<const FormatArg> arguments) {
    const auto [head, specifier] = Cut(item, ':');
    const auto [indexText, widthText] = Cut(head, ',');
    const std::optional<int> index = ParseInt(indexText);
    const std::optional<int> width = widthText.empty() ? 0 : ParseInt(widthText);
    if (!index || !width || *width < -kWidestItem || *width > kWidestItem) {
        throw FormatError(fmt::format("Malformed format item {{{}}}", item));
    }
    if (*index < 0 || *index >= std::ssize(arguments)) throw FormatError(fmt::format("No argument for {{{}}}", item));
    return Pad(arguments[*index].ToString(specifier), *width);
}

}  // namespace

// Widened through its text, so that 0.1F is 0.1 and not 0.10000000149.
FormatArg::FormatArg(float value) : value_(ParseDouble(fmt::to_string(value)).value_or(value)) {}

std::string FormatArg::ToString(std::string_view specifier) const {
    return std::visit(Overloaded{
                          [](const std::string& text) { return text; },
                          [&](DateTime time) { return specifier.empty() ? time.ToString() : time.ToString(specifier); },
                          [&](auto number) { return FormatNumber(number, specifier); },
                      },
                      value_);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> arguments) {
    std::string text;
    for (std::string_view rest = pattern; !rest.empty();) {
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            text += rest[0];
            rest.remove_prefix(2);
        } else if (rest[0] == '{' || rest[0] == '}') {
            const std::size_t end = rest.find('}');
            if (end == 0 || end == std::string_view::npos) {
                throw FormatError(fmt::format("Unmatched brace in \"{}\"", pattern));
            }
            text += FormatItem(rest.substr(1, end - 1), arguments);
            rest.remove_prefix(end + 1);
        } else {
            text += rest[0];
            rest.remove_prefix(1);
        }
    }
    return text;
}

}  // namespace platform
