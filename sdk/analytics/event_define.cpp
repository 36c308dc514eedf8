/*
 * Builds the event name for an SDK error, such as "SdkError:ShowInti_Nofill" for an interstitial
 * without fill.
 */
#include "sdk/analytics/event_define.h"

namespace QK::EventDefine {

std::string SdkErrorEventKey(AdSdkError error) {
    constexpr std::string_view kPattern = "SdkError:{0}";
    switch (error) {
        case AdSdkError::fetch_remoteconfig_error: return Format(kPattern, SdkError_Remoteconfig_Fetch);
        case AdSdkError::interstitial_show_nofill: return Format(kPattern, SdkError_ShowInti_Nofill);
        case AdSdkError::rewardvideo_show_nofill: return Format(kPattern, SdkError_ShowRewardVideo_Nofill);
        // Both undefine and rewardinti_show_nofill end here, and so go unreported.
        default: return {};
    }
}

}  // namespace QK::EventDefine
