/*
 * Gives the analytics code one shared set of texts for event names, ad forms, ad actions and error
 * names. The texts are what the providers receive, so changing one splits its reports from those
 * sent under the old text. Only the error names are not sent as they stand, but are first built
 * into a longer key.
 */
#pragma once

#include <string>
#include <string_view>

#include "sdk/ads/msg_define.h"

/// The names that the SDK's events and their parameters go by.
namespace QK::EventDefine {

// The form of an ad event. The Firebase provider uses it as the event's name.
inline constexpr std::string_view ADInterstitial = "ADInterstitial";
inline constexpr std::string_view ADBanner = "ADBanner";
inline constexpr std::string_view ADRewardVideo = "ADRewardVideo";

// The action that goes with a form. For Firebase it names the parameter, so a banner click is the
// event "ADBanner" with the parameter "Click", whose value is the adapter's text.
inline constexpr std::string_view AdActionRequest = "Request";
inline constexpr std::string_view AdActionLoaded = "Loaded";
inline constexpr std::string_view AdActionOpen = "Open";
inline constexpr std::string_view AdActionFail = "Fail";
inline constexpr std::string_view AdActionFinished = "Finished";
inline constexpr std::string_view AdActionClick = "Click";

inline constexpr std::string_view AD_RECOMMEND_QUIT = "AD_RECOMMEND_QUIT";
inline constexpr std::string_view AD_RECOMMEND_ICON = "AD_RECOMMEND_ICON";
inline constexpr std::string_view AD_RECOMMEND_INTERSTITIAL = "AD_RECOMMEND_INTERSTITIAL";

// Days 1 to 7 each have a name, and after them only 14, 30, 60 and 90.
inline constexpr std::string_view Game_Day_1 = "day1_login";
inline constexpr std::string_view Game_Day_2 = "day2_login";
inline constexpr std::string_view Game_Day_3 = "day3_login";
inline constexpr std::string_view Game_Day_4 = "day4_login";
inline constexpr std::string_view Game_Day_5 = "day5_login";
inline constexpr std::string_view Game_Day_6 = "day6_login";
inline constexpr std::string_view Game_Day_7 = "day7_login";
inline constexpr std::string_view Game_Day_14 = "day14_login";
inline constexpr std::string_view Game_Day_30 = "day30_login";
inline constexpr std::string_view Game_Day_60 = "day60_login";
inline constexpr std::string_view Game_Day_90 = "day90_login";

// The first completed game has a name of its own, and the numbered ones start at 2.
inline constexpr std::string_view First_Game_Start = "First_Game_Start";
inline constexpr std::string_view First_Game_Complete = "First_Game_Complete";
inline constexpr std::string_view Game_Complete_2 = "Game_Complete_2";
inline constexpr std::string_view Game_Complete_3 = "Game_Complete_3";
inline constexpr std::string_view Game_Complete_5 = "Game_Complete_5";
inline constexpr std::string_view Game_Complete_10 = "Game_Complete_10";
inline constexpr std::string_view Game_Complete_15 = "Game_Complete_15";
inline constexpr std::string_view Game_Complete_20 = "Game_Complete_20";
inline constexpr std::string_view Game_Complete_30 = "Game_Complete_30";

// "Click" and "Finished" read the same as the ad actions above, but "Show" differs from their
// "Open".
inline constexpr std::string_view RVEvent_Click = "Click";
inline constexpr std::string_view RVEvent_Show = "Show";
inline constexpr std::string_view RVEvent_Close = "Close";
inline constexpr std::string_view RVEvent_Watch = "Watch";
inline constexpr std::string_view RVEvent_Finished = "Finished";

// SdkErrorEventKey puts "SdkError:" in front of these.
inline constexpr std::string_view SdkError_Remoteconfig_Fetch = "Remoteconfig_Fetch";
inline constexpr std::string_view SdkError_ShowInti_Nofill = "ShowInti_Nofill";
inline constexpr std::string_view SdkError_ShowRewardVideo_Nofill = "ShowRewardVideo_Nofill";

/// Empty for an error that is not reported.
std::string SdkErrorEventKey(AdSdkError error);

}  // namespace QK::EventDefine
