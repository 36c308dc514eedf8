#pragma once

#include <string_view>
#include <vector>

namespace platform {

// clang-format off
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

inline constexpr Ease kDefaultEase = Ease::OutQuad;

std::vector<std::string_view> EnumNames(Ease);

/// Exactly 0 at 0 and exactly 1 at 1; in between, some curves overshoot.
float ApplyEase(Ease ease, float progress);

}  // namespace platform
