#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class EmptyPieces { Keep, Drop };

/// An empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator,
                               EmptyPieces emptyPieces = EmptyPieces::Keep);
std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces emptyPieces = EmptyPieces::Keep);

std::string Join(std::span<const std::string> pieces, std::string_view separator);

/// Without the ASCII white space at either end. The result points into `text`.
std::string_view Trim(std::string_view text);

/// Replaces every occurrence, from left to right.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// By Unicode's rules, the same in every locale.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// Decimal numbers with an optional sign and white space around them. None for anything else, for what the type
/// cannot hold, and for "inf" and "nan". The decimal point is always '.'.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// "true" or "false", in any case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace platform
