/*
 * Reports every paid impression to cloud analytics under two event names, and adds its revenue to
 * a total that is sent and reset on reaching a threshold. The total sits in a per-run object
 * behind a mutex, starts from the stored value and is stored again after each addition. Until
 * FirebaseReady is set, impression events are dropped, while the total goes on growing and is sent
 * later.
 */
#include "sdk/attribution/tai_chi_plus.h"

#include <charconv>
#include <cmath>
#include <mutex>

#include <fmt/format.h>

#include "platform/standins/cloud/cloud_analytics.h"
#include "platform/text/strings.h"
#include "sdk/base/qk_prefs.h"
#include "sdk/startup/ad_logic_manager.h"

namespace QK::TaiChiPlus {
namespace {

using Parameters = std::vector<standins::EventParameter>;

constexpr double kReportedTotal = 0.01;

struct Total {
    Total() : revenueSave(GetCacheRevenue()) { kLog.Debug("TaiChiPlus Cache Total_Ads_Revenue_001:{0}", revenueSave); }

    std::mutex revenueLock;
    double revenueSave;
};

bool CanReport() {
    return AdLogicManager::Instance()->FirebaseReady;
}

void Report(std::string_view event, const AdInfo& adInfo, const Parameters& amount) {
    Parameters parameters{{"ad_platform", "AppLovin"},
                          {"ad_source", adInfo.networkName},
                          {"ad_format", adInfo.adFormat},
                          {"ad_unit_name", adInfo.adUnitIdentifier}};
    parameters.insert(parameters.end(), amount.begin(), amount.end());
    standins::Service<standins::CloudAnalytics>().LogEvent(event, parameters);
}

}  // namespace

void OnAdMaxRevenuePaid(const AdInfo& adInfo) {
    TrackRawImpression(adInfo);
    UpdateCumulativeRevenue(adInfo);
}

void TrackRawImpression(const AdInfo& adInfo) {
    if (!CanReport()) return;
    const Parameters amount{{"currency", "USD"}, {"value", adInfo.revenue}};
    Report("ad_impression", adInfo, amount);
    Report("Ad_Impression_Revenue", adInfo, amount);
}

void UpdateCumulativeRevenue(const AdInfo& adInfo) {
    Total& total = PerRun<Total>();
    const std::scoped_lock lock(total.revenueLock);
    total.revenueSave += adInfo.revenue;
    kLog.Debug("[Revenue] Add: {0}, Total: {1}", adInfo.revenue, total.revenueSave);

    // With 0.004 stored, a payment of 0.007 makes 0.011, which passes 0.01. The whole 0.011 is
    // sent and counting restarts at 0, with no remainder carried over. While reporting is not
    // possible the total stays as it is and is tested again at the next payment.
    if (total.revenueSave >= kReportedTotal && CanReport()) {
        Report("Total_Ads_Revenue_001", adInfo, {{"value", total.revenueSave}, {"currency", "USD"}});
        kLog.Debug("TaiChiPlus LogEvent Total_Ads_Revenue_001! curRevenue:{0}", total.revenueSave);
        total.revenueSave = 0;
    }
    // Stored even after a reset, or the next run would load and report the same revenue again.
    // This overload takes no lock; the one without arguments locks the same non-recursive mutex
    // and must not be called here.
    CacheRevenue(total.revenueSave);
}

double GetCacheRevenue() {
    const std::string stored = QKPrefs::GetString(Prefs_TaichiTroasCache);
    // Unlike `ParseDouble` this reads "NaN" and "Infinity", which are worth an error line.
    const std::string_view text = Trim(stored);
    double value = 0;
    // The number has to fill the whole text: "0.5x" gives 0 without an error line. An empty text
    // passes, as nothing is left to read, and value keeps its initial 0.
    if (std::from_chars(text.begin(), text.end(), value).ptr != text.end()) return 0;
    if (std::isfinite(value) && value >= 0) return value;

    // Reached by text that reads as a number but cannot be a total: negative, infinite or NaN.
    kLog.Error("[Revenue] Cache data corrupted: {0}", stored);
    return 0;
}

void CacheRevenue(double value) {
    // Writes the shortest text that reads back as the same double, so storing and loading loses no
    // revenue.
    const std::string text = fmt::to_string(value);
    kLog.Debug("TaiChiPlus CacheRevenue:{0}", text);
    QKPrefs::SaveString(Prefs_TaichiTroasCache, text);
}

void CacheRevenue() {
    Total& total = PerRun<Total>();
    const std::scoped_lock lock(total.revenueLock);
    CacheRevenue(total.revenueSave);
}

}  // namespace QK::TaiChiPlus
