#pragma once

namespace QK::Version {

inline constexpr int ADSDK_VERSION = 3070;

}  // namespace QK::Version
