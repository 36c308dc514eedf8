/*
 * Reads the promotion's addresses from the options, starts SelfAd with them and shows its
 * campaigns in one interstitial window. ShowInterstitial without arguments picks the campaign by
 * the screen's orientation and passes it to the overload, which finds or creates the window.
 * Failure to pick one and the closing of the window are reported through SafeCallback.
 */
#include "sdk/promotion/self_ad_wrapper.h"

#include "platform/base/console.h"
#include "sdk/ads/ad_sdk.h"
#include "sdk/base/utils.h"
#include "sdk/options/ad_config.h"
#include "sdk/promotion/self_ad.h"
#include "sdk/promotion/self_ad_interstitial.h"

namespace QK {
namespace {

bool MayPromote() {
    const bool allowed = AdSdk::Instance()->IsShowSelfAd();
    if (!allowed) kLog.Debug("AdSdk.Instance.IsShowSelfAd() : {0}", allowed);
    return allowed;
}

}  // namespace

void SelfAdWrapper::Init(Node* canvas, EventCallback callback) {
    AdSelfBase::Init(canvas, std::move(callback));
    ChangeParent(canvas);

    const OptionMap opts = AdConfig::Instance()->GetOpts("own_opts");
    const std::string confUrl = AdConfig::GetOptAsString(opts, "conf", "");
    const std::string iconUrl = AdConfig::GetOptAsString(opts, "icon_url", "");
    const std::string picUrl = AdConfig::GetOptAsString(opts, "pic_url", "");
    console::Info("AdSdk selfad wrapper Init confUrl: " + confUrl);
    console::Info("AdSdk selfad wrapper Init iconUrl: " + iconUrl);
    console::Info("AdSdk selfad wrapper Init picUrl: " + picUrl);
    SelfAd::Instance()->Init(confUrl, iconUrl, picUrl);
}

void SelfAdWrapper::ChangeParent(Node* node) {
    AdSelfBase::ChangeParent(node);
    // Inactive children count too, as a window may wait hidden under the canvas. A null node
    // clears the handle, and the next showing then creates a window.
    uiInterstitial_ = node ? node->GetComponentInChildren<SelfAdInterstitial>(Search::IncludeInactive) : nullptr;
}

bool SelfAdWrapper::IsInterstitalLoaded() const {
    return SelfAd::Instance()->InterstitialReady(true);
}

void SelfAdWrapper::ShowInterstitial() {
    QKLog::Debug("SelfAdWrapper ShowInterstitial");
    // No permission and no ready campaign both end as null, so either one is reported as a failed
    // showing.
    const CampaignPtr campaign =
        MayPromote() ? SelfAd::Instance()->GetInterstitial(Utils::IsScreenPortrait()) : nullptr;
    if (campaign) {
        ShowInterstitial(campaign, "Interstitial");
    } else {
        SafeCallback(AdEvent::interstitial_show_failed);
    }
}

void SelfAdWrapper::ShowInterstitial(const CampaignPtr& campaign, std::string_view tracking) {
    // Asked again because this overload can be called directly with a campaign. A refusal here
    // sends no event.
    if (!MayPromote()) return;
    if (!campaign) {
        console::Info("adUnit == null!!!!");
        return;
    }
    // A closed window is replaced by a new one; an open one is used again with the new campaign.
    if (!uiInterstitial_ || uiInterstitial_->IsClosed()) {
        QKLog::Debug("uiInterstitial == null create one!");
        uiInterstitial_ = &QKFloatDialog::Create<SelfAdInterstitial>(goParent, "QKAdsWindow");
    }
    uiInterstitial_->SetAd(campaign, std::string(tracking));
    uiInterstitial_->Show(true);
    // WhileAlive drops the event if this adapter is gone by the time the window closes.
    uiInterstitial_->ShowAdInterstitial(WhileAlive(*this, [this] { SafeCallback(AdEvent::interstitial_closed); }));
}

}  // namespace QK
