/*
 * Decides whether a full-screen ad may appear, picks the adapter and starts the show.
 * Interstitials and both reward formats are drawn by weight among the loaded adapters, while an
 * open ad comes from the last loaded adapter in the list. Interstitials and open ads run as
 * coroutines that wait, may raise the ad-break overlay and then show; the reward formats show at
 * once. Each show first forbids resume ads, and `FireEvent` allows them again and answers the
 * stored callbacks when the adapter reports the outcome.
 */
#include <algorithm>
#include <limits>

#include "platform/base/console.h"
#include "platform/tasks/waits.h"
#include "platform/text/strings.h"
#include "platform/time/wall_clock.h"
#include "sdk/ads/ad_sdk.h"
#include "sdk/base/ad_utils.h"
#include "sdk/options/ad_config.h"
#include "sdk/rating/rate_controller.h"

namespace QK {
namespace {

constexpr double kAdBreakSeconds = 1;

/// The values of the option "resume_ad".
enum ResumeAd { kResumeInterstitial = 1, kResumeVideoIfReady = 2, kResumeOpenAd = 3 };

/// Draws one of several adapters, each with a chance in proportion to its weight.
class Lottery {
public:
    // Stores running totals, so each adapter owns the stretch between the previous limit and its
    // own. Weights 30, 0 and 70 give the limits 30, 30 and 100: ticket 29 falls to the first,
    // ticket 30 to the third, and the second cannot win.
    void Enter(AdBase& ad, int weight) {
        using Limits = std::numeric_limits<int>;
        // The sum is made in 64 bits and then clamped, because adding large weights as `int` could
        // overflow.
        total_ =
            static_cast<int>(std::clamp<std::int64_t>(std::int64_t{total_} + weight, Limits::min(), Limits::max()));
        entries_.push_back({total_, &ad});
    }

    int Total() const { return total_; }

    AdBase* Draw() const {
        const int ticket = AdUtils::GetRandomInt(total_);
        // Takes the first limit above the ticket, which relies on the entries staying in the order
        // they were entered. Without entries the result is null, whatever the ticket.
        const auto winner = std::ranges::find_if(entries_, [=](const Entry& entry) { return ticket < entry.limit; });
        return winner == entries_.end() ? nullptr : winner->ad;
    }

private:
    struct Entry {
        int limit;
        AdBase* ad;
    };

    std::vector<Entry> entries_;
    int total_ = 0;
};

const AdConfig& Config() {
    return *AdConfig::Instance();
}

}  // namespace

bool AdSdk::ShowSmartInterstitial(int times, const ProviderNames& exclude, Callback afterClose) {
    const AdConfig& config = Config();
    if (!config.showInterstitial) return false;

    // In cool-down mode a `show_cd` of 30 lets an ad through 30 seconds after the last show, and 0
    // or less lets every call through. Otherwise an interval of 3 lets calls 3, 6 and 9 through;
    // testing the interval for more than 0 first also avoids a division by zero.
    const bool isDue =
        config.full_mode == AdConfig::FULL_MODE_CD
            ? config.show_cd <= 0 || Clock().Now() - latelyShowIntiDT_ >= TimeSpan::FromSeconds(config.show_cd)
            : config.show_interval > 0 && times % config.show_interval == 0;
    // When no ad is due, `afterClose` is dropped without being run, and a callback stored earlier
    // stays in place.
    return isDue && ShowInterstitial(exclude, std::move(afterClose));
}

bool AdSdk::ShowInterstitial(const ProviderNames& exclude, Callback afterClose) {
    interstitialCloseCallback_ = std::move(afterClose);
    if (!MayShowUnasked(Config().showInterstitial)) return false;

    AdBase* const ad = GetShowInterstitialItem(exclude);
    if (!ad) {
        ReportNoFill(AdSdkError::interstitial_show_nofill);
        return false;
    }
    // The adapter is chosen now but shows after the delay, when its ad may have gone;
    // `AdMaxM::Show` reports that as a failed show.
    StartRoutine(DelayShowInterstitial(*ad));
    return true;
}

AdBase* AdSdk::GetShowInterstitialItem(const ProviderNames& exclude) const {
    Lottery lottery;
    for (const auto& [provider, ad] : adList_) {
        const bool isLoaded = ad->IsInterstitalLoaded();
        // A priority of 0 or less takes an adapter out of the draw altogether, as does its name in
        // `exclude`.
        if (isLoaded && ad->priorityInterstitial > 0 && std::ranges::count(exclude, provider) == 0) {
            lottery.Enter(*ad, ad->priorityInterstitial);
        }
        DebugLog("ad = {0}, IsInterstitalLoaded = {1}, InterstitalPriority = {2}, total = {3}", provider, isLoaded,
                 ad->priorityInterstitial, lottery.Total());
    }
    return lottery.Draw();
}

void AdSdk::ShowRewardedVideo(RewardCallback callback) {
    if (!isInited_ || !Config().showRewardedVideo) return;

    AdBase* const ad = PickLoaded(&AdBase::IsVideoLoaded, &AdBase::priorityVideo,
                                  " ad = {0}, IsVideoLoaded = {1}, priority = {2}, total = {3}");
    if (!ad) {
        ReportNoFill(AdSdkError::rewardvideo_show_nofill);
        return;
    }
    // Stored only once an adapter is found, so a call that finds no video does not displace a
    // callback that is still waiting.
    rewardedVideoCallback_ = std::move(callback);
    // Must precede the show: a full-screen ad can itself send the app to the background, and the
    // return should not bring another ad.
    SetShowResumeAdState(false);
    ad->ShowRewardedVideo();
}

bool AdSdk::IsVideoReady() const {
    return Config().showRewardedVideo && GetVideoReadyCount() > 0;
}

void AdSdk::ShowRewardInterstitial(RewardCallback callback) {
    // Stored before the checks, so that a format switched off and a missing ad can share the one
    // answer of false at the end. Once a show has started, the answer comes from the adapter's
    // events instead.
    rewardInterstitialCallback_ = std::move(callback);
    if (Config().showRVInti) {
        AdBase* const ad =
            PickLoaded(&AdBase::IsRVInterstitalLoaded, &AdBase::priorityRVInti,
                       "Show Reward Interstitial ad = {0}, IsRVInterstitalLoaded = {1}, priority = {2}, total = {3}");
        if (ad) {
            SetShowResumeAdState(false);
            ad->ShowRewardedInterstitial();
            return;
        }
        ReportNoFill(AdSdkError::rewardinti_show_nofill);
    }
    OnRewardInterstitialCallback(false);
}

bool AdSdk::IsRewardInterstitialReady() const {
    return Config().showRVInti && CountLoaded(&AdBase::IsRVInterstitalLoaded) > 0;
}

bool AdSdk::ShowOpenAd() {
    if (!MayShowUnasked(Config().showOpenAd)) return false;

    // Searches from the back, so with several open ads loaded the adapter listed last wins;
    // priorities play no part, and finding none raises no error.
    const auto last = std::find_if(adList_.rbegin(), adList_.rend(),
                                   [](const auto& entry) { return entry.second->IsOpenAdLoaded(); });
    if (last == adList_.rend()) return false;
    StartRoutine(DelayShowOpenAd(*last->second));
    return true;
}

bool AdSdk::IsRectangleReady() const {
    if (!Config().showRectangle) {
        DebugLog("IsRectangleReady is showRectangle: false");
        return false;
    }
    if (IsWaitingForRating()) {
        DebugLog("IsRectangleReady user not rated.");
        return false;
    }
    return CountLoaded(&AdBase::IsRectangleLoaded) > 0;
}

bool AdSdk::IsWaitingForRating() {
    return Config().adAfterRate && !RateController::Instance()->Rated();
}

int AdSdk::CountLoaded(LoadedTest isLoaded) const {
    return static_cast<int>(
        std::ranges::count_if(adList_, [=](const auto& entry) { return std::invoke(isLoaded, *entry.second); }));
}

// The member pointers let one routine serve both reward formats: the test decides who takes part,
// the priority field gives the weight.
AdBase* AdSdk::PickLoaded(LoadedTest isLoaded, int AdBase::* priority, std::string_view logPattern) const {
    Lottery lottery;
    for (const auto& [provider, ad] : adList_) {
        const bool loaded = std::invoke(isLoaded, *ad);
        const int weight = std::invoke(priority, *ad);
        if (loaded) lottery.Enter(*ad, weight);
        DebugLog(logPattern, provider, loaded, weight, lottery.Total());
    }
    return lottery.Draw();
}

void AdSdk::ReportNoFill(AdSdkError error) const {
    // Until the first request cycle is over, having no ad is normal and goes unreported.
    if (isRequestAd_) Broadcasts().Broadcast(MsgDefine::MESSAGE_ADSDK_ERROR_EVENT, error);
}

Routine AdSdk::DelayShowInterstitial(AdBase& ad) {
    // The option is an upper bound here, drawn at random; `DelayShowOpenAd` waits its full length.
    // `ad` stays valid across the waits because `adList_` owns the adapter.
    if (const int delay = Config().show_delay; delay > 0) co_await WaitSeconds(AdUtils::GetRandomInt(delay));
    co_await ShowAfterAdBreak(ad, [this, &ad] {
        ad.ShowInterstitial();
        // The cool-down of `ShowSmartInterstitial` counts from here, the moment of the show, not
        // from the close.
        latelyShowIntiDT_ = Clock().Now();
        DebugLog("ShowIntiCD lately : {0}", latelyShowIntiDT_);
    });
}

Routine AdSdk::DelayShowOpenAd(AdBase& ad) {
    co_await WaitSeconds(std::max(Config().show_delay, 0));
    co_await ShowAfterAdBreak(ad, [&ad] { ad.ShowOpenAd(); });
}

Routine AdSdk::ShowAfterAdBreak(AdBase& ad, Callback show) {
    const bool withBreak = IsShowAdBreak(ad);
    if (withBreak) {
        // The overlay goes up, gets a frame and then a second on screen before the ad starts. It
        // is taken down after the show call returns, without waiting for the ad to close.
        co_await SetAdBeakObjActive(true);
        co_await WaitSeconds(kAdBreakSeconds);
    }
    SetShowResumeAdState(false);
    // Whatever becomes of the ad, the overlay must not stay over the game.
    console::RunGuarded(show);
    if (withBreak) co_await SetAdBeakObjActive(false);
}

bool AdSdk::IsShowAdBreak(const AdBase& ad) {
    const std::string provider = ad.ToString();
    // A partial match is enough: the entry "max" covers the adapter whose name is "maxm".
    return std::ranges::any_of(Config().adBreaks, [&](const std::string& name) { return Contains(provider, name); });
}

Node* AdSdk::AdBreakObj() {
    // The overlay is built on first use and then kept. Without a factory or a canvas the result is
    // null, and the break passes with its waits but no overlay.
    if (adBreakObj_ || !adBreakItemCallback_ || !canvasGo_) return adBreakObj_;

    adBreakObj_ = adBreakItemCallback_();
    if (!adBreakObj_) return nullptr;
    adBreakObj_->SetParent(canvasGo_);
    adBreakObj_->SetLocalPosition(Vec3(0));
    adBreakObj_->SetLocalScale(Vec3(1));
    adBreakObj_->SetAsLastSibling();
    adBreakObj_->SetActive(false);
    return adBreakObj_;
}

Routine AdSdk::SetAdBeakObjActive(bool active) {
    if (Node* const overlay = AdBreakObj()) {
        overlay->SetActive(active);
        // Brought to the front each time, because siblings added since the last break would cover
        // it.
        if (active) overlay->SetAsLastSibling();
    }
    // Waits a frame even when there is no overlay, so callers get the same timing either way.
    co_await WaitNextFrame();
}

void AdSdk::SetShowResumeAdState(bool value) {
    canShowResumeAd_ = value;
    DebugLog("SetShowResumeAdState:{0}", value);
}

void AdSdk::OnPause() {
    pauseDT_ = Clock().Now();
}

void AdSdk::OnResume() {
    const AdConfig& config = Config();
    // `video_menu` is the least time away, in minutes: with 2, a return after 90 seconds brings
    // nothing, while one after 2 minutes may bring an ad.
    if (!canShowResumeAd_ || Clock().Now() - pauseDT_ < TimeSpan::FromMinutes(config.video_menu)) return;

    // The video mode falls back to an interstitial when no video is ready, which is why its value
    // appears in the next branch too.
    if (config.adResume == kResumeVideoIfReady && IsVideoReady()) {
        ShowRewardedVideo();
    } else if (config.adResume == kResumeInterstitial || config.adResume == kResumeVideoIfReady) {
        // The argument types are spelled out because bare braces would also fit the overload that
        // takes a campaign.
        ShowInterstitial(ProviderNames(), Callback());
    } else if (config.adResume == kResumeOpenAd) {
        ShowOpenAd();
    }
}

}  // namespace QK
