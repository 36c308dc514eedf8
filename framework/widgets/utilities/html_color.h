#pragma once

#include <optional>
#include <string_view>

#include "framework/prelude.h"
#include "platform/base/color.h"

namespace KDX {

/// "#" and 3, 4, 6 or 8 hexadecimal digits, or one of the common names in any case.
std::optional<Color> ParseHtmlColor(std::string_view text);

}  // namespace KDX
