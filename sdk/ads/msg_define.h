#pragma once

#include "platform/messaging/broadcaster.h"
#include "sdk/ads/ad_base.h"

namespace QK {

enum class AdSdkError {
    undefine = 0,
    fetch_remoteconfig_error = 1,  ///< The options are still not ready some twenty seconds after the scheduler's start.
    interstitial_show_nofill = 2,
    rewardvideo_show_nofill = 3,
    rewardinti_show_nofill = 4,
};

/// The SDK's topics on `Broadcasts()`. All are sent on the main thread.
namespace MsgDefine {

inline constexpr Topic<> MESSAGE_ADCONFIG_READY{"MESSAGE_ADCONFIG_READY"};
inline constexpr Topic<> MESSAGE_ADSDK_ADITEMS_READY{"MESSAGE_ADSDK_ADITEMS_READY"};
/// Every event of an adapter, before the scheduler reacts to it.
inline constexpr Topic<AdBase, AdBase::AdEvent> MESSAGE_ADSDK_EVENT{"MESSAGE_ADSDK_EVENT"};
inline constexpr Topic<AdSdkError> MESSAGE_ADSDK_ERROR_EVENT{"MESSAGE_ADSDK_ERROR_EVENT"};
/// A reward was earned for which no caller waits.
inline constexpr Topic<> MESSAGE_REWARDED_VIDEO_COMPLETE{"MESSAGE_REWARDED_VIDEO_COMPLETE"};

}  // namespace MsgDefine
}  // namespace QK
