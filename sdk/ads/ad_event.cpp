/*
 * Supplies the text names of the ad events, in the order of their numbers.
 */
#include "sdk/ads/ad_event.h"

namespace QK {

// The argument only selects the overload; its value is ignored. The enum runs from 0 to 40 without
// gaps and the list has 41 entries, so a name's index equals its event's number: index 13 is
// "rewardvideo_request". A new event needs its name at the same place, or later names shift. The
// views point at string literals, so they outlive the returned vector.
std::vector<std::string_view> EnumNames(AdEvent) {
    return {"banner_request",
            "banner_loaded",
            "banner_failed",
            "banner_click",
            "banner_show",
            "interstitial_request",
            "interstitial_loaded",
            "interstitial_failed",
            "interstitial_opened",
            "interstitial_click",
            "interstitial_closed",
            "interstitial_show_success",
            "interstitial_show_failed",
            "rewardvideo_request",
            "rewardvideo_loaded",
            "rewardvideo_failed",
            "rewardvideo_click",
            "rewardvideo_opened",
            "rewardvideo_finished",
            "rewardvideo_show_failed",
            "rewardvideo_closed",
            "rvinterstitial_request",
            "rvinterstitial_loaded",
            "rvinterstitial_failed",
            "rvinterstitial_click",
            "rvinterstitial_opened",
            "rvinterstitial_show_failed",
            "rvinterstitial_finished",
            "rvinterstitial_closed",
            "openad_request",
            "openad_loaded",
            "openad_failed",
            "openad_opened",
            "openad_click",
            "openad_closed",
            "openad_show_success",
            "openad_show_failed",
            "rectangle_request",
            "rectangle_loaded",
            "rectangle_failed",
            "mediation_inited"};
}

}  // namespace QK
