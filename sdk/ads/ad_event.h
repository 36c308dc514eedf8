#pragma once

#include <string_view>
#include <vector>

namespace QK {

/// What an adapter reports. Listeners rely on the numbers, so new events go last.
enum class AdEvent {
    banner_request = 0,
    banner_loaded,
    banner_failed,
    banner_click,
    banner_show,  ///< Sent by the scheduler itself.

    interstitial_request = 5,
    interstitial_loaded,
    interstitial_failed,
    interstitial_opened,
    interstitial_click,
    interstitial_closed,
    interstitial_show_success,
    interstitial_show_failed,

    rewardvideo_request = 13,
    rewardvideo_loaded,
    rewardvideo_failed,
    rewardvideo_click,
    rewardvideo_opened,
    rewardvideo_finished,  ///< The reward was earned. Comes before `rewardvideo_closed`.
    rewardvideo_show_failed,
    rewardvideo_closed,

    rvinterstitial_request = 21,
    rvinterstitial_loaded,
    rvinterstitial_failed,
    rvinterstitial_click,
    rvinterstitial_opened,
    rvinterstitial_show_failed,
    rvinterstitial_finished,
    rvinterstitial_closed,

    openad_request = 29,
    openad_loaded,
    openad_failed,
    openad_opened,
    openad_click,
    openad_closed,
    openad_show_success,
    openad_show_failed,

    rectangle_request = 37,
    rectangle_loaded,
    rectangle_failed,

    mediation_inited = 40,
};

std::vector<std::string_view> EnumNames(AdEvent);

}  // namespace QK
