// The members of DateTime that write and read patterns.

#include <algorithm>
#include <charconv>
#include <map>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "platform/time/date_time.h"
#include "platform/time/month_names.h"

namespace platform {
namespace {

constexpr std::string_view kFieldLetters = "yMdHhmsft";

/// A run of one field letter, or literal text.
struct Token {
    // Points into the pattern, which must outlive the token.
    std::string_view text;
    bool isField = false;
};

std::vector<Token> Tokenize(std::string_view pattern) {
    std::vector<Token> tokens;
    while (!pattern.empty()) {
        std::size_t length = 1;
        if (pattern[0] == '\'') {
            // Here `length` is the closing quote's index, or the pattern's size if there is none,
            // in which case the rest is literal. For "'at' HH" it is 3, the text is "at", and the
            // increment steps over the quote.
            length = std::min(pattern.find('\'', 1), pattern.size());
            tokens.push_back({pattern.substr(1, length - 1)});
            ++length;
        } else {
            // A run that reaches the end gives npos, which `substr` and the minimum below both cut
            // to what is left.
            length = pattern.find_first_not_of(pattern[0]);
            tokens.push_back({pattern.substr(0, length), kFieldLetters.find(pattern[0]) != std::string_view::npos});
        }
        pattern.remove_prefix(std::min(length, pattern.size()));
    }
    return tokens;
}

std::string FormatField(DateTime time, std::string_view field, std::string_view locale) {
    const std::size_t width = field.size();
    const auto padded = [width](int value) { return fmt::format("{:0{}}", value, width); };
    switch (field[0]) {
        case 'y': return padded(width <= 2 ? time.Year() % 100 : time.Year());
        case 'M':
            if (width <= 2) return padded(time.Month());
            return width == 3 ? AbbreviatedMonthName(time.Month(), locale) : MonthName(time.Month(), locale);
        case 'd': return padded(time.Day());
        case 'H': return padded(time.Hour());
        // Maps 0 to 12, 12 to 12 and 13 to 1.
        case 'h': return padded((time.Hour() + 11) % 12 + 1);
        case 'm': return padded(time.Minute());
        case 's': return padded(time.Second());
        // All seven digits of the second's fraction, cut rather than rounded: with "fff",
        // 0.1239999 seconds is "123".
        case 'f': return fmt::format("{:07}", time.Ticks() % TimeSpan::kTicksPerSecond).substr(0, width);
        // Only 't' is left of the field letters; a single one gives "A" or "P".
        default: return std::string(time.Hour() < 12 ? "AM" : "PM").substr(0, width);
    }
}

/// Takes the field's digits off the text: as many as it has letters, or up to two for a single letter.
std::optional<int> TakeNumber(std::string_view& text, std::string_view field) {
    // The limit lets fields stand side by side: "yyyyMMdd" reads "20240305" as 2024, 3 and 5. A
    // single "M" takes "3" as well as "12".
    const std::string_view digits = text.substr(0, std::max<std::size_t>(field.size(), 2));
    // Unsigned, so that `std::from_chars` refuses a minus sign.
    unsigned value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    const auto length = static_cast<std::size_t>(end - digits.data());
    if (error != std::errc() || length < field.size()) return std::nullopt;
    text.remove_prefix(length);
    return static_cast<int>(value);
}

}  // namespace

std::string DateTime::ToString(std::string_view pattern, std::string_view locale) const {
    std::string text;
    for (const Token& token : Tokenize(pattern)) {
        text += token.isField ? FormatField(*this, token.text, locale) : std::string(token.text);
    }
    return text;
}

std::optional<DateTime> DateTime::ParseExact(std::string_view text, std::string_view pattern) {
    // Fields that the pattern leaves out keep these values, so a time alone falls on 0001-01-01.
    // The keys are also the list of fields that can be read: h, t and f are not among them and
    // make the parse fail.
    std::map<char, int> fields{{'y', 1}, {'M', 1}, {'d', 1}, {'H', 0}, {'m', 0}, {'s', 0}};
    for (const Token& token : Tokenize(pattern)) {
        if (token.isField) {
            const std::optional<int> number = TakeNumber(text, token.text);
            if (!number || !fields.contains(token.text[0])) return std::nullopt;
            // Two-digit years count from 2000: "99" is 2099. If a field occurs twice, the later
            // one holds.
            fields[token.text[0]] = token.text == "yy" ? 2000 + *number : *number;
        } else {
            if (!text.starts_with(token.text)) return std::nullopt;
            text.remove_prefix(token.text.size());
        }
    }
    if (!text.empty()) return std::nullopt;

    try {
        // The constructor checks the ranges, so February 30 ends up as none here.
        return DateTime(fields['y'], fields['M'], fields['d'], fields['H'], fields['m'], fields['s']);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    for (const std::string date : {"yyyy-M-d", "yyyy/M/d", "M/d/yyyy"}) {
        // The first pattern that fits the whole text wins. The date forms do not compete, since
        // "yyyy" needs four digits: "3/4/2024" fits only "M/d/yyyy" and is March 4. The capital T
        // is no field letter and is matched as it stands, after each of the three date forms.
        for (const char* const time : {"", " H:m:s", " H:m", "TH:m:s"}) {
            if (const auto parsed = ParseExact(text, date + time)) return parsed;
        }
    }
    return std::nullopt;
}

}  // namespace platform
