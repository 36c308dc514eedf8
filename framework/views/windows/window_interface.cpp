/*
 * Turns JSON into a window kind, given by name or by number, so both "Full" and 1 yield
 * WinType::Full.
 */
#include "framework/views/windows/window_interface.h"

#include <algorithm>
#include <array>

#include "platform/reflection/read_context.h"

namespace KDX {

void ReadJson(WinType& type, const Json& json) {
    static constexpr std::array<std::pair<const char*, WinType>, 4> kNames{{
        {"AlwaysBackground", WinType::AlwaysBackground},
        {"Full", WinType::Full},
        {"Pop", WinType::Pop},
        {"Float", WinType::Float},
    }};
    const auto found = std::ranges::find_if(
        kNames, [&](const auto& entry) { return json == entry.first || json == static_cast<int>(entry.second); });
    // An end iterator must not get past this check, because the next line dereferences it.
    ExpectJson(found != kNames.end(), json, "AlwaysBackground, Full, Pop or Float");
    type = found->second;
}

}  // namespace KDX
