/*
 * Splits, joins, trims, converts and parses UTF-8 text. Splitting, joining and parsing work on
 * bytes, while changes of case go through ICU's UTF-16 strings and back. `Replace` is built from
 * `Split` and `Join`, and the number parsers share one template, so a change to either base
 * reaches them all.
 */
#include "platform/text/strings.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <unicode/locid.h>
#include <unicode/stringoptions.h>
#include <unicode/unistr.h>

namespace platform {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // `std::from_chars` takes a minus but no plus, so one plus is dropped here. "+-5" keeps its
    // plus and is refused.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number number{};
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Reading must stop exactly at the end, which refuses "12px". The last test is for
    // floating-point types, where `std::from_chars` accepts "inf" and "nan".
    if (error != std::errc() || stop != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces emptyPieces) {
    std::vector<std::string> pieces;
    while (true) {
        // An empty separator would be found at 0 without end; instead the whole text is one piece.
        const std::size_t end = separator.empty() ? std::string_view::npos : text.find(separator);
        const std::string_view piece = text.substr(0, end);
        // "a,,b," gives "a", "", "b" and "" when empty pieces are kept, and "a" and "b" when they
        // are dropped.
        if (!piece.empty() || emptyPieces == EmptyPieces::Keep) pieces.emplace_back(piece);
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + separator.size());
    }
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces emptyPieces) {
    return Split(text, std::string_view(&separator, 1), emptyPieces);
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    // An empty view that still points into `text`, as the result does in the other case.
    if (first == std::string_view::npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // What `to` brings in is not searched again, and an empty `from` leaves the text as it is,
    // since `Split` then returns it whole.
    return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) {
    std::string lower;
    return icu::UnicodeString::fromUTF8(text).toLower(icu::Locale::getRoot()).toUTF8String(lower);
}

// The result can differ in length from the text: "ß" becomes "SS".
std::string ToUpper(std::string_view text) {
    std::string upper;
    return icu::UnicodeString::fromUTF8(text).toUpper(icu::Locale::getRoot()).toUTF8String(upper);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Compares by full case folding rather than by lower case, so "ß" equals "ss".
    return icu::UnicodeString::fromUTF8(a).caseCompare(icu::UnicodeString::fromUTF8(b), U_FOLD_CASE_DEFAULT) == 0;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

}  // namespace platform
