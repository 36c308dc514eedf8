/*
 * Converts between UTF-8, code points and the encodings of text files, putting U+FFFD in place of
 * what is invalid. `DecodeTextFile` looks for a byte-order mark first, because UTF-16 and UTF-32
 * need ICU's converters; other contents take the path of decoding and encoding again.
 */
#include "platform/text/utf8.h"

#include <array>

#include <unicode/ucnv.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace platform {

std::u32string DecodeUtf8(std::string_view text) {
    const char* const bytes = text.data();
    const auto length = static_cast<std::int32_t>(text.size());
    std::u32string codePoints;
    for (std::int32_t at = 0; at < length;) {
        UChar32 codePoint = 0;
        // Moves `at` forward by at least one byte even on malformed input, so the loop ends.
        U8_NEXT_OR_FFFD(bytes, at, length, codePoint);  // NOLINT(bugprone-inc-dec-in-conditions)
        codePoints += static_cast<char32_t>(codePoint);
    }
    return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    std::string text;
    for (char32_t codePoint : codePoints) {
        // Must come before the append below, which does not check its input. Surrogates are
        // refused because UTF-8 has no form for them.
        if (codePoint > 0x10FFFF || U_IS_SURROGATE(codePoint)) codePoint = U'\uFFFD';
        std::array<char, U8_MAX_LENGTH> bytes{};
        std::size_t length = 0;
        U8_APPEND_UNSAFE(bytes, length, codePoint);
        text.append(bytes.data(), length);
    }
    return text;
}

std::string DecodeTextFile(std::string_view bytes) {
    const auto length = static_cast<std::int32_t>(bytes.size());
    std::int32_t markLength = 0;
    UErrorCode status = U_ZERO_ERROR;
    const char* const encoding = ucnv_detectUnicodeSignature(bytes.begin(), length, &markLength, &status);

    // The other signatures that ICU knows, such as that of UTF-7, can begin an ordinary text.
    const std::string_view name = encoding ? encoding : "";
    // A prefix is enough, as ICU's names end in the byte order, such as "UTF-16LE". Without a
    // signature the name is empty and the bytes count as UTF-8.
    if (!name.starts_with("UTF-16") && !name.starts_with("UTF-32")) return RepairUtf8(WithoutByteOrderMark(bytes));

    std::string text;
    // The mark is skipped so that it does not become a character of the text.
    icu::UnicodeString(bytes.begin() + markLength, length - markLength, encoding).toUTF8String(text);
    return text;
}

}  // namespace platform
