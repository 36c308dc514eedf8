#pragma once

#include <string>
#include <string_view>

namespace platform {

/// A malformed sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

/// What is no code point becomes U+FFFD.
std::string EncodeUtf8(std::u32string_view codePoints);

inline std::size_t CountCodePoints(std::string_view text) {
    return DecodeUtf8(text).size();
}

/// The text with U+FFFD in place of each malformed sequence.
inline std::string RepairUtf8(std::string_view text) {
    return EncodeUtf8(DecodeUtf8(text));
}

/// The longest start of `text` of at most `maxBytes` that ends on a code point's boundary. The result points into
/// `text`.
inline std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    std::size_t end = maxBytes;
    // Back over the continuation bytes, 10xxxxxx, of the sequence that the cut would split.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U) --end;
    return text.substr(0, end);
}

/// The start of `text` of at most `maxBytes`, as `Utf8Prefix` gives it, and "…" after it where it was cut: for a log
/// line or a message that shows a text from outside, which may be of any size.
inline std::string Utf8ShortStart(std::string_view text, std::size_t maxBytes) {
    const std::string_view start = Utf8Prefix(text, maxBytes);
    return start.size() < text.size() ? std::string(start) + "…" : std::string(start);
}

/// The result points into `text`.
inline std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

/// A text file's contents as valid UTF-8. They count as UTF-8 unless a byte-order mark says UTF-16 or UTF-32.
std::string DecodeTextFile(std::string_view bytes);

}  // namespace platform
