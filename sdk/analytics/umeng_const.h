/*
 * Holds event names as compile-time constants for ads, permissions and a return from a
 * notification. The views point at string literals, which live as long as the program, so they can
 * be stored or passed on without a copy.
 */
#pragma once

#include <string_view>

/// The event names for a provider of the kind `Umeng`.
namespace QK::UmengConst {

inline constexpr std::string_view EX_NO_VIDEO = "ex_no_video";
inline constexpr std::string_view PERMISSION_ACCEPT = "permission_accept";
inline constexpr std::string_view PERMISSION_REJECT = "permission_reject";
// The text is what identifies an event to its receiver, so changing a value makes it a different
// event there, even though the code still compiles.
inline constexpr std::string_view AD_INTERSTITIAL_OPEN = "ad_interstitial_open";
inline constexpr std::string_view AD_INTERSTITIAL_FAIL = "ad_interstitial_fail";
inline constexpr std::string_view AD_INTERSTITIAL_LOADED = "ad_interstitial_loaded";
inline constexpr std::string_view AD_REWARDVIDEO_OPEN = "ad_rewardvideo_open";
inline constexpr std::string_view AD_REWARDVIDEO_FAIL = "ad_rewardvideo_fail";
inline constexpr std::string_view AD_REWARDVIDEO_FINISH = "ad_rewardvideo_finish";
inline constexpr std::string_view AD_REWARDVIDEO_LOADED = "ad_rewardvideo_loaded";
inline constexpr std::string_view AD_INTERSTITIAL_REQUEST = "ad_interstitial_request";
inline constexpr std::string_view AD_REWARDVIDEO_REQUEST = "ad_rewardvideo_request";
// Banners have a request, a load and a failure, but no name for being opened.
inline constexpr std::string_view AD_BANNER_REQUEST = "ad_banner_request";
inline constexpr std::string_view AD_BANNER_LOADED = "ad_banner_loaded";
inline constexpr std::string_view AD_BANNER_FAIL = "ad_banner_fail";
inline constexpr std::string_view AD_NATIVE_SHOW = "ad_native_show";
inline constexpr std::string_view AD_NATIVE_CLICK = "ad_native_click";
inline constexpr std::string_view BACK_FROM_NOTIFICATION = "back_from_notification";

}  // namespace QK::UmengConst
