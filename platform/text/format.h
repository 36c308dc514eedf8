#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "platform/time/date_time.h"

namespace platform {

class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value that `Format` can write. It converts implicitly from each of the types.
class FormatArg {
public:
    template <std::same_as<bool> Bool>
    FormatArg(Bool value) : value_(std::string(value ? "True" : "False")) {}

    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    FormatArg(Integer value) : value_(static_cast<std::int64_t>(value)) {}

    FormatArg(char value) : value_(std::string(1, value)) {}
    FormatArg(float value);
    FormatArg(double value) : value_(value) {}
    FormatArg(const char* value) : value_(std::string(value)) {}
    FormatArg(std::string_view value) : value_(std::string(value)) {}
    FormatArg(std::string value) : value_(std::move(value)) {}
    FormatArg(DateTime value) : value_(value) {}

    std::string ToString(std::string_view specifier = {}) const;

private:
    std::variant<std::string, std::int64_t, double, DateTime> value_;
};

/// `Format` for arguments that are counted at run time.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> arguments);

/// Composite formatting, as the sheets and templates use it: "{index[,width][:specifier]}", with "{{" and "}}" for
/// the braces themselves. A negative width pads on the right. The result is the same in every locale.
///
/// | specifier        | example   | result                                   |
/// |------------------|-----------|------------------------------------------|
/// | none             | 0.1F      | 0.1 (the shortest text that reads back)  |
/// | D2, X4           | 7         | 07, 0007 (integers only)                 |
/// | F1, N0, P1       | 1234.56   | 1234.6, 1,235, 123,456.0%                |
/// | 00, 0.0#, #,##0  | 1234.5    | 1235, 1234.5, 1,235                      |
/// | a date's pattern |           | see `DateTime::ToString`                 |
///
/// Halves round away from zero. Booleans are "True" and "False". A malformed pattern throws `FormatError`.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
    return FormatList(pattern, std::array<FormatArg, sizeof...(Args)>{FormatArg(arguments)...});
}

/// One value, as "{0:specifier}" writes it.
inline std::string ToText(const FormatArg& value, std::string_view specifier = {}) {
    return value.ToString(specifier);
}

}  // namespace platform
