#include "platform/text/utf8.h"

#include <array>

#include <unicode/utf8.h>

namespace platform {

std::u32string DecodeUtf8(std::string_view text) {
    const char* const bytes = text.data();
    const auto length = static_cast<std::int32_t>(text.size());
    std::u32string code_points;
    for (std::int32_t at = 0; at < length;) {
        UChar32 code_point = 0;
        U8_NEXT_OR_FFFD(bytes, at, length, code_point);
        code_points += static_cast<char32_t>(code_point);
    }
    return code_points;
}

std::string EncodeUtf8(std::u32string_view code_points) {
    std::string text;
    for (char32_t code_point : code_points) {
        if (code_point > 0x10FFFF || U_IS_SURROGATE(code_point)) code_point = U'\uFFFD';
        std::array<char, U8_MAX_LENGTH> bytes{};
        std::size_t length = 0;
        U8_APPEND_UNSAFE(bytes, length, code_point);
        text.append(bytes.data(), length);
    }
    return text;
}

}  // namespace platform
