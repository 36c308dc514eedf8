/*
 * Collects named events until the providers are set up, then sends each one to the providers of
 * its mode whose name filter accepts it. Every named event takes the same path: it is appended to
 * the waiting list, and the list is flushed in order once isReady is set. Ad, level, purchase and
 * tag calls skip that path and loop over the provider list directly, so before Init they reach no
 * provider. Tags can also be kept in customDimension_, which is read at creation, replayed by Init
 * and written back at a pause.
 */
#include "sdk/analytics/analytics_manager.h"

#include <algorithm>
#include <array>

#include "platform/base/overloaded.h"
#include "platform/text/strings.h"
#include "platform/time/frame_clock.h"
#include "sdk/analytics/event_define.h"
#include "sdk/base/enum_name.h"
#include "sdk/base/qk_prefs.h"
#include "sdk/base/utils.h"

namespace QK {
namespace {

using namespace EventDefine;

constexpr QKLog::Channel kAnalyticsLog(AnalyticsManager::Tag);

struct AdReport {
    AdEvent event;
    std::string_view form;
    std::string_view action;
};

// The ad events that are passed on, each with the form and action it goes out under. OnAdEvent
// ignores an event that has no row, so a new kind needs one here. A shown banner and an opened
// interstitial share the action "Open".
constexpr auto kAdReports = std::to_array<AdReport>({
    {AdEvent::banner_request, ADBanner, AdActionRequest},
    {AdEvent::banner_loaded, ADBanner, AdActionLoaded},
    {AdEvent::banner_failed, ADBanner, AdActionFail},
    {AdEvent::banner_click, ADBanner, AdActionClick},
    {AdEvent::banner_show, ADBanner, AdActionOpen},
    {AdEvent::interstitial_request, ADInterstitial, AdActionRequest},
    {AdEvent::interstitial_loaded, ADInterstitial, AdActionLoaded},
    {AdEvent::interstitial_failed, ADInterstitial, AdActionFail},
    {AdEvent::interstitial_opened, ADInterstitial, AdActionOpen},
    {AdEvent::interstitial_click, ADInterstitial, AdActionClick},
    {AdEvent::rewardvideo_request, ADRewardVideo, AdActionRequest},
    {AdEvent::rewardvideo_loaded, ADRewardVideo, AdActionLoaded},
    {AdEvent::rewardvideo_failed, ADRewardVideo, AdActionFail},
    {AdEvent::rewardvideo_click, ADRewardVideo, AdActionClick},
    {AdEvent::rewardvideo_opened, ADRewardVideo, AdActionOpen},
    {AdEvent::rewardvideo_finished, ADRewardVideo, AdActionFinished},
});

}  // namespace

REFLECT(AnalyticsManager) {
    type.Base<Component>();
}

std::string AnalyticsManager::DictionaryToStr(const EventValues& values) {
    std::vector<std::string> entries;
    for (const auto& [key, value] : values) entries.push_back(Format("{0}={1}", key, value));
    return Join(entries, ",");
}

void AnalyticsManager::Init(Providers items) {
    if (isReady) return;
    analyticsList_ = std::move(items);
    for (const auto& provider : analyticsList_) provider->Init();
    // The providers are initialised by now, and the queue is flushed only further down, so they
    // get the stored tags before the events that waited.
    LoadCustomDimension();
    Broadcasts().AddListener(MsgDefine::MESSAGE_ADSDK_EVENT, *this, &AnalyticsManager::OnAdEvent);
    Broadcasts().AddListener(MsgDefine::MESSAGE_ADSDK_ERROR_EVENT, *this, &AnalyticsManager::OnAdSdkErrorEvent);
    // Set before the broadcast, so that a listener which logs an event during it flushes the whole
    // queue, with the older events first. The flush below then finds nothing left.
    isReady = true;
    Broadcasts().Broadcast(MESSAGE_ANALYTICS_INIT);
    FlushEventCache();
}

AnalyticsManager::Providers AnalyticsManager::GetAnalyticsItems(Mode mode) const {
    // A copy, so that narrowing it to one mode leaves the manager's own list whole. A mode that no
    // provider has gives an empty list.
    Providers items = analyticsList_;
    if (mode != Mode::Undefine) std::erase_if(items, [mode](const auto& item) { return item->GetMode() != mode; });
    return items;
}

void AnalyticsManager::SetModeValidEventNameDelegate(Mode mode, ValidEventNameDelegate del) {
    eventNameDelegates_[mode] = std::move(del);
}

void AnalyticsManager::OnEvent(std::string_view eventName, Mode mode) {
    kAnalyticsLog.Debug("OnEvent eventName :{0}", eventName);
    Enqueue({std::string(eventName), {}, mode});
}

void AnalyticsManager::OnEvent(std::string_view eventName, float value, Mode mode) {
    kAnalyticsLog.Debug("OnEvent eventName :{0} ,value :{1}", eventName, value);
    Enqueue({std::string(eventName), value, mode});
}

void AnalyticsManager::OnEvent(std::string_view eventName, std::string_view value, Mode mode) {
    // The event "Level" with the value "3" goes out as "Level" with the parameter Level=3.
    OnEvent(eventName, EventValues{{std::string(eventName), std::string(value)}}, mode);
}

void AnalyticsManager::OnEvent(std::string_view eventName, EventValues values, Mode mode) {
    kAnalyticsLog.Debug("OnEvent eventName :{0}", eventName);
    Enqueue({std::string(eventName), std::move(values), mode});
}

void AnalyticsManager::Enqueue(EventCache event) {
    // The event joins the list even when the manager is ready, so it cannot overtake events that
    // are still waiting.
    eventCacheList_.push_back(std::move(event));
    if (isReady) FlushEventCache();
}

void AnalyticsManager::FlushEventCache() {
    // The member list is emptied before the first event is sent. An event that a provider logs
    // while it handles another thus lands in a new list, and can neither disturb this loop nor
    // cause an event to be sent twice.
    for (const EventCache& event : std::exchange(eventCacheList_, {})) SendEvent(event);
}

void AnalyticsManager::SendEvent(const EventCache& cache) const {
    for (const auto& provider : GetAnalyticsItems(cache.mode)) {
        // The filter is looked up by the provider's own mode, not by the event's, so it also holds
        // for events meant for all. A mode with no filter, or with an empty one, takes every name.
        const auto filter = eventNameDelegates_.find(provider->GetMode());
        if (filter != eventNameDelegates_.end() && filter->second && !filter->second(cache.eventName)) continue;
        // The generic branch serves both the number and the map, and overload resolution picks the
        // matching OnEvent. An event without parameters takes the first branch, which wins because
        // it is not a template.
        std::visit(Overloaded{[&](std::monostate) { provider->OnEvent(cache.eventName); },
                              [&](const auto& parameters) { provider->OnEvent(cache.eventName, parameters); }},
                   cache.parameters);
    }
}

// Bypasses the queue and the name filters. No queue is needed, as Init subscribes this method only
// after the providers are in place.
void AnalyticsManager::OnAdEvent(const AdBase& ad, AdEvent adEvent) {
    kAnalyticsLog.Debug("OnAdEvent :{0}", NameOf(adEvent));
    const auto* const report = std::ranges::find(kAdReports, adEvent, &AdReport::event);
    if (report == kAdReports.end()) return;

    const std::string adType = ad.ToString();
    kAnalyticsLog.Debug("OnAdEvent adForm:{0},adAction:{1},adType:{2}", report->form, report->action, adType);
    for (const auto& provider : analyticsList_) provider->OnAdEvent(report->form, report->action, adType);
}

void AnalyticsManager::OnAdSdkErrorEvent(AdSdkError error) {
    // Goes through the queue and filters like any named event. An error without a key ends here.
    if (const std::string key = SdkErrorEventKey(error); !key.empty()) OnEvent(key);
}

void AnalyticsManager::OnAdRecommendEvent(std::string_view eventName, std::string_view packageName) {
    // The providers get the name without its dots, so "a.b" becomes "ab".
    const std::string value = Replace(packageName, ".", "");
    for (const auto& provider : analyticsList_) provider->OnRecommendEvent(eventName, value);
}

void AnalyticsManager::StartLevel(std::string_view level01, std::string_view level02) {
    kAnalyticsLog.Debug("StartLevel level01:{0} ,level02:{1}", level01, level02);
    for (const auto& provider : analyticsList_) provider->StartLevel(level01, level02);
}

void AnalyticsManager::FailLevel(std::string_view level01, std::string_view level02) {
    for (const auto& provider : analyticsList_) provider->FailLevel(level01, level02);
}

void AnalyticsManager::FinishLevel(std::string_view level01, std::string_view level02) {
    for (const auto& provider : analyticsList_) provider->FinishLevel(level01, level02);
}

void AnalyticsManager::FinishLevel(std::string_view level01, std::string_view level02, int score) {
    kAnalyticsLog.Debug("FinishLevel level01:{0} ,level02:{1},score:{2}", level01, level02, score);
    for (const auto& provider : analyticsList_) provider->FinishLevel(level01, level02, score);
}

void AnalyticsManager::BusinessEvent(std::string_view itemId, std::string_view currency, int amount, double price,
                                     std::string_view receipt) {
    // The receipt is proof of purchase, and stays out of the log.
    kAnalyticsLog.Debug("BusinessEvent itemId:{0},amount:{1},currency:{2}", itemId, amount, currency);
    for (const auto& provider : analyticsList_) provider->OnBusinessEvent(itemId, currency, amount, price, receipt);
}

// The providers get the tag at once, and saving it is a separate step. Before Init there are none
// to get it, so such a tag reaches them only if it was saved, when Init replays the stored ones.
// The other two dimensions work alike.
void AnalyticsManager::SetCustomDimension01(std::string_view tag, bool save) {
    kAnalyticsLog.Debug("SetCustomDimension01 tag:{0}", tag);
    for (const auto& provider : analyticsList_) provider->SetCustomDimension01(tag);
    if (save) DimensionsToSave().SetCustomDimension01(tag);
}

void AnalyticsManager::SetCustomDimension02(std::string_view tag, bool save) {
    kAnalyticsLog.Debug("SetCustomDimension02 tag:{0}", tag);
    for (const auto& provider : analyticsList_) provider->SetCustomDimension02(tag);
    if (save) DimensionsToSave().SetCustomDimension02(tag);
}

void AnalyticsManager::SetCustomDimension03(std::string_view tag, bool save) {
    kAnalyticsLog.Debug("SetCustomDimension03 tag:{0}", tag);
    for (const auto& provider : analyticsList_) provider->SetCustomDimension03(tag);
    if (save) DimensionsToSave().SetCustomDimension03(tag);
}

// Changes to the stored tags must go through here, since this sets the flag that makes the next
// pause write them.
GaCustomDimension& AnalyticsManager::DimensionsToSave() {
    saveCustomDimension_ = true;
    return customDimension_;
}

// Read this early so that a tag which is set before `Init` joins the stored ones instead of replacing them.
void AnalyticsManager::OnCreate() {
    customDimension_ = QKPrefs::LoadFromJson<GaCustomDimension>(PrefsKey_CustomDimension).value_or(GaCustomDimension());
}

void AnalyticsManager::LoadCustomDimension() {
    // These tags come from the stored set, so saving them again would only cause a needless write
    // at the next pause.
    for (const std::string& tag : customDimension_.customDimension01) SetCustomDimension01(tag, false);
    for (const std::string& tag : customDimension_.customDimension02) SetCustomDimension02(tag, false);
    for (const std::string& tag : customDimension_.customDimension03) SetCustomDimension03(tag, false);
}

void AnalyticsManager::OnAppPause(bool paused) {
    for (const auto& provider : analyticsList_) paused ? provider->OnPause() : provider->OnResume();
    // The pause is tested first, so a resume leaves the flag as it is. Clearing the flag in the
    // same step means that a later pause without new tags writes nothing.
    if (paused && std::exchange(saveCustomDimension_, false)) {
        QKPrefs::SaveJsonData(PrefsKey_CustomDimension, customDimension_);
    }
}

void AnalyticsManager::LogIsTablet() {
    if (QKPrefs::GetOnceFlag(PrefsKey_IsTablet)) return;
    // Safe to log before Init, as the event waits in the queue.
    OnEvent(Utils::IsTabletDevice() ? "Tablet" : "Phone");
    QKPrefs::SaveBool(PrefsKey_IsTablet, true);
}

void AnalyticsManager::LogGameTimeSpan() {
    // Until Init the marks stay owed. If the first call after it comes at 1900 seconds, the marks
    // of 1200 and 1800 are both reported then, and that of 2400 stays owed.
    if (!isReady) return;
    const auto logOnce = [this](bool& isOwed, int seconds, std::string_view eventName) {
        // The time must be tested first. The exchange clears the flag, so in the other order the
        // first call would use up a mark that has not been reached.
        if (Time().Now() >= seconds && std::exchange(isOwed, false)) OnEvent(eventName);
    };
    logOnce(logGameTimeMore20m_, GameTimeMore20m, "GameTimeMore20Min");
    logOnce(logGameTimeMore30m_, GameTimeMore30m, "GameTimeMore30Min");
    logOnce(logGameTimeMore40m_, GameTimeMore40m, "GameTimeMore40Min");
}

}  // namespace QK
