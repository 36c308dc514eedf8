#include "framework/core/helpers/json_utils.h"

#include "platform/text/format.h"

namespace KDX::JsonUtils {

std::string FromBase64(std::string_view base64) {
    auto bytes = DecodeBase64(base64);
    if (!bytes) throw FormatError("the text is not valid Base64");
    return std::move(*bytes);
}

}  // namespace KDX::JsonUtils
