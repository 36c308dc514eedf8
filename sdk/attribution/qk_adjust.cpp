/*
 * Links the game to the attribution service: starts it, logs its answers, and forwards ad clicks
 * and ad revenue. Init starts the service and then registers two broadcast listeners, whose static
 * handlers pick a token from QKAdjustKey or pass the paid amount on. Both TrackEvent overloads
 * refuse an empty name first, so a click whose token is not configured ends in an error line
 * instead of a request.
 */
#include "sdk/attribution/qk_adjust.h"

#include "sdk/ads/msg_define.h"

namespace QK {
namespace {

using standins::AttributionConfig;
using standins::AttributionService;

constexpr QKLog::Channel kAdjustLog("[QK.Adjust]");

AttributionService& Attribution() {
    return standins::Service<AttributionService>();
}

// The returned function captures the two views, not copies of their text, so both must outlive the
// service's use of it. String literals, as Init passes them, do.
AttributionConfig::Report LogAs(std::string_view name, std::string_view detailLabel = " Message: ") {
    return [=](const std::string& detail) {
        kAdjustLog.Debug("{0}", name);
        // A detail gets a second line of its own, such as "EventSuccessCallback Message: ok"; an
        // empty one leaves just the name.
        if (!detail.empty()) kAdjustLog.Debug("{0}{1}{2}", name, detailLabel, detail);
    };
}

void LogAttribution(const standins::Attribution& attribution) {
    const auto log = [](std::string_view label, const std::string& value) {
        // Empty values are left out, so an attribution with nothing but a network gives the
        // heading and one line.
        if (!value.empty()) kAdjustLog.Debug("{0}: {1}", label, value);
    };
    kAdjustLog.Debug("Attribution changed!");
    log("Tracker name", attribution.trackerName);
    log("Tracker token", attribution.trackerToken);
    log("Network", attribution.network);
    log("Campaign", attribution.campaign);
    log("Adgroup", attribution.adgroup);
    log("Creative", attribution.creative);
    log("Click label", attribution.clickLabel);
}

bool CheckEventName(std::string_view eventName) {
    if (eventName.empty()) kAdjustLog.Error("trackEvent error! eventName is empty.");
    return !eventName.empty();
}

}  // namespace

REFLECT(QKAdjust) {
    type.Base<Component>();
}

void QKAdjust::Init() {
    // The app token is read once, here. The SDK settings have to exist by now, or
    // QKAdjustKey::Get() supplies an empty token.
    Attribution().Start({
        .appToken = QKAdjustKey::Get().app_id,
        .environment = AttributionConfig::Environment::Production,
        .suppressLog = true,
        .onEventSuccess = LogAs("EventSuccessCallback"),
        .onEventFailure = LogAs("EventFailureCallback"),
        .onSessionSuccess = LogAs("SessionSuccessCallback"),
        .onSessionFailure = LogAs("SessionFailureCallback"),
        .onDeferredDeeplink = LogAs("DeferredDeeplinkCallback", ": "),
        .onAttributionChanged = LogAttribution,
    });
    // Listening begins after the start, so that no ad event is forwarded to a service that has not
    // been started.
    Broadcasts().AddListener(MsgDefine::MESSAGE_ADSDK_EVENT, *this, OnAdEvent);
    Broadcasts().AddListener(AdMaxM::Msg_AdAdMax_OnPaidEvent, *this, OnAdMaxPaidEvent);
}

void QKAdjust::TrackEvent(std::string_view eventName) {
    if (!CheckEventName(eventName)) return;
    kAdjustLog.Debug("trackEvent: {0}", eventName);
    Attribution().TrackEvent(eventName, {});
}

void QKAdjust::TrackEvent(std::string_view eventName, const Parameters* callbackParam) {
    if (!CheckEventName(eventName)) return;
    // Only a null pointer is refused; an empty set of parameters is still sent. For an event
    // without parameters use the other overload.
    if (!callbackParam) {
        kLog.Debug("TrackEventWithCallback eventName:{0} callbackParam is null", eventName);
        return;
    }
    Attribution().TrackEvent(eventName, *callbackParam);
}

void QKAdjust::SetPushToken(std::string_view pushToken) {
    kAdjustLog.Debug("SetPushToken: ");
    Attribution().SetPushToken(pushToken);
}

bool QKAdjust::IsUninstallDetectionPayload(const standins::PushData& data) {
    // Compares the whole payload, so a message that carries this pair and further keys does not
    // count.
    return data == standins::PushData{{"adjust_purpose", "uninstall detection"}};
}

void QKAdjust::OnAdEvent(const AdBase& /*ad*/, AdEvent adEvent) {
    // Only clicks are tracked; other ad events fall through to the default. The token is looked up
    // again at each click.
    switch (adEvent) {
        case AdEvent::banner_click: TrackEvent(QKAdjustKey::Get().banner_tap); break;
        case AdEvent::interstitial_click: TrackEvent(QKAdjustKey::Get().interstitial_tap); break;
        case AdEvent::rewardvideo_click: TrackEvent(QKAdjustKey::Get().video_tap); break;
        default: break;
    }
}

// The amount is handed on unconverted and labelled as US dollars. The unit is taken from the ad
// info, not from the first argument.
void QKAdjust::OnAdMaxPaidEvent(const std::string& /*unitId*/, const AdInfo& adInfo) {
    Attribution().TrackAdRevenue({
        .source = "applovin_max_sdk",
        .revenue = adInfo.revenue,
        .currency = "USD",
        .network = adInfo.networkName,
        .unit = adInfo.adUnitIdentifier,
        .placement = adInfo.placement,
    });
}

}  // namespace QK
