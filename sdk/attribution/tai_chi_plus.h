#pragma once

#include <string_view>

#include "sdk/ads/ad_max_m.h"

/// Reports ad revenue to the cloud's analytics: each impression, and a running total whenever it reaches one US cent.
/// The total that is not reported yet outlasts the run.
namespace QK::TaiChiPlus {

inline constexpr std::string_view Prefs_TaichiTroasCache = "TaichiTroasCache_Fix";

void OnAdMaxRevenuePaid(const AdInfo& adInfo);
void TrackRawImpression(const AdInfo& adInfo);
void UpdateCumulativeRevenue(const AdInfo& adInfo);

/// The stored total, in US dollars; 0 when it is absent or damaged.
double GetCacheRevenue();
void CacheRevenue(double value);
/// Stores the present total.
void CacheRevenue();

}  // namespace QK::TaiChiPlus
