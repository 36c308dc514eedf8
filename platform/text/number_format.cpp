/*
 * Writes numbers by .NET-style specifiers, either a letter with a precision or a drawn pattern
 * such as "#,##0.0#". `ParseStandard` tells the two apart, and both kinds can be turned into a
 * `Picture`, from which `Draw` makes the text. Draw works on one string of rounded digits and
 * places the decimal point by counting from its right end. General, round-trip, padded and
 * hexadecimal forms bypass it and go to fmt.
 */
#include "platform/text/number_format.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "platform/text/format.h"
#include "platform/text/strings.h"

namespace platform {
namespace {

/// A letter with up to two digits, such as "F1".
struct Standard {
    char letter = 'G';
    std::optional<int> precision;
};

/// How to write a number in decimal. Every specifier but G, R and X comes down to this.
struct Picture {
    int minWholeDigits = 1;
    int minDecimals = 0;
    int maxDecimals = 0;
    bool grouped = false;
    std::string_view prefix;
    std::string_view suffix;  ///< A '%' in either scales the number by a hundred.
};

// None means that the specifier is to be read as a custom one, not that it is wrong. "f1" gives F
// with 1; "F" gives no precision, as `ParseInt` finds no number in an empty text; "#,##0" fails
// the letter test.
std::optional<Standard> ParseStandard(std::string_view specifier) {
    if (specifier.empty()) return Standard{};
    const auto letter = static_cast<unsigned char>(specifier[0]);
    const std::string_view digits = specifier.substr(1);
    if (!std::isalpha(letter) || digits.size() > 2 || digits.find_first_not_of("0123456789") != digits.npos) {
        return std::nullopt;
    }
    return Standard{static_cast<char>(std::toupper(letter)), ParseInt(digits)};
}

Picture PictureOf(Standard standard) {
    const int decimals = standard.precision.value_or(2);
    switch (standard.letter) {
        case 'F': return {1, decimals, decimals};
        case 'N': return {1, decimals, decimals, true};
        case 'P': return {1, decimals, decimals, true, "", "%"};
        default: throw FormatError(fmt::format("The specifier {} does not suit the number", standard.letter));
    }
}

/// Reads a custom specifier such as "#,##0.0#", with any text around it.
Picture PictureOf(std::string_view custom) {
    const std::size_t first = custom.find_first_of("0#.");
    if (first == std::string_view::npos) throw FormatError(fmt::format("No digits in the specifier {}", custom));
    // `find_first_not_of` gives npos when the digits run to the end, so the minimum makes that the
    // specifier's length.
    const std::size_t end = std::min(custom.find_first_not_of("0#.,", first), custom.size());

    const std::string_view digits = custom.substr(first, end - first);
    const std::string_view whole = digits.substr(0, digits.find('.'));
    // Without a point, `whole` is everything and the start is capped at the end, which leaves no
    // decimals; `substr` throws for a start beyond it.
    const std::string_view decimals = digits.substr(std::min(whole.size() + 1, digits.size()));
    // "#,##0.0#" gives at least one whole digit, one to two decimals, and grouping. A '#' asks for
    // no digit of its own: "#.##" writes 0.5 as ".5".
    return {.minWholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
            .minDecimals = static_cast<int>(std::ranges::count(decimals, '0')),
            .maxDecimals = static_cast<int>(decimals.size()),
            .grouped = Contains(whole, ","),
            .prefix = custom.substr(0, first),
            .suffix = custom.substr(end)};
}

/// The digits of `magnitude` times ten to the `shift`, rounded to a whole number; none for zero.
std::string ScaledDigits(long double magnitude, int shift) {
    // Lifts a half that binary holds slightly too low, such as 1.005, by less than the gap between two doubles.
    constexpr long double kNudge = 1 + 0x1p-53L;
    const long double exact = magnitude * std::pow(10.0L, shift);
    // 1.005 to two decimals is about 100.49999999999999 here, and the nudge lifts it to the half,
    // so it rounds to 101. Whole values skip the nudge, as it could raise one as large as 2^53 by
    // 1.
    const long double rounded = exact == std::floor(exact) ? exact : std::round(exact * kNudge);
    return rounded == 0 ? "" : fmt::format("{:.0f}", rounded);
}

std::string Draw(long double number, const Picture& picture) {
    const bool percent = Contains(picture.prefix, "%") || Contains(picture.suffix, "%");
    const std::string significant = ScaledDigits(std::abs(number), picture.maxDecimals + (percent ? 2 : 0));
    const auto length = static_cast<std::size_t>(picture.minWholeDigits) + picture.maxDecimals;
    // Pads with zeros on the left so that there are at least `maxDecimals` digits, which the cut
    // below relies on. 0.05 as "F1" has the digits "1", padded to "01" and written "0.1".
    const std::string digits = std::string(length - std::min(length, significant.size()), '0') + significant;

    std::string whole = digits.substr(0, digits.size() - picture.maxDecimals);
    std::string decimals = digits.substr(whole.size());
    while (std::ssize(decimals) > picture.minDecimals && decimals.back() == '0') decimals.pop_back();
    if (picture.grouped) {
        // Works from right to left, so an insertion does not shift the places still to come:
        // 1234567 gets a comma at 4, then at 1. Stopping above 0 avoids a leading comma.
        for (auto at = std::ssize(whole) - 3; at > 0; at -= 3) whole.insert(at, ",");
    }
    // No minus for what rounds to zero: -0.001 as "F2" is "0.00".
    return fmt::format("{}{}{}{}{}{}", number < 0 && !significant.empty() ? "-" : "", picture.prefix, whole,
                       decimals.empty() ? "" : ".", decimals, picture.suffix);
}

}  // namespace

std::string FormatNumber(std::int64_t number, std::string_view specifier) {
    const std::optional<Standard> standard = ParseStandard(specifier);
    if (!standard) return Draw(number, PictureOf(specifier));

    const int digits = std::max(standard->precision.value_or(1), 1);
    switch (standard->letter) {
        case 'G':
        case 'R': return fmt::to_string(number);
        // The width counts the minus sign, so a negative number gets one more: -5 as "D3" is
        // "-005".
        case 'D': return fmt::format("{:0{}}", number, digits + (number < 0 ? 1 : 0));
        case 'X': {
            // Negative numbers are written in two's complement, in 32 bits if they fit an `int`
            // and else in 64: -1 is "ffffffff", not sixteen digits.
            const std::uint64_t bits = std::in_range<int>(number) ? static_cast<std::uint32_t>(number) : number;
            const std::string hex = fmt::format("{:0{}x}", bits, digits);
            // The case comes from the specifier itself, since `ParseStandard` has already raised
            // the letter to upper case.
            return specifier[0] == 'X' ? ToUpper(hex) : hex;
        }
        default: return Draw(number, PictureOf(*standard));
    }
}

std::string FormatNumber(double number, std::string_view specifier) {
    if (std::isnan(number)) return "NaN";
    if (std::isinf(number)) return number < 0 ? "-Infinity" : "Infinity";

    const std::optional<Standard> standard = ParseStandard(specifier);
    if (!standard) return Draw(number, PictureOf(specifier));
    if (standard->letter != 'G' && standard->letter != 'R') return Draw(number, PictureOf(*standard));
    // A missing precision compares as less than 0, so plain "G" and "G0" both go on to the
    // shortest form that reads back as the same number.
    if (standard->precision > 0) return fmt::format("{:.{}G}", number, *standard->precision);
    // The test for zero also catches negative zero, which would otherwise keep its sign.
    return number == 0 ? "0" : Replace(fmt::to_string(number), "e", "E");
}

}  // namespace platform
