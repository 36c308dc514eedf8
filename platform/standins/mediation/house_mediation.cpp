/*
 * Plays an ad network from local templates, with one Unit of state for each format. Load leads to
 * Fetch, which waits for the set fault and reports from a worker; Show uses up the loaded ad, puts
 * its screen in the front layer and turns the screen's events into signals. The close of a screen
 * frees the place for a queued show. Banners take a path of their own: CreateBanner has to come
 * before the other banner calls have an effect, and KeepFresh reloads the banner once it exists.
 */
#include "platform/standins/mediation/house_mediation.h"

#include "platform/host/front_layer.h"
#include "platform/standins/mediation/house_ad.h"
#include "platform/standins/mediation/house_banner.h"
#include "platform/standins/mediation/mediation_debugger.h"
#include "platform/templates/template.h"
#include "platform/time/wall_clock.h"

namespace platform::standins {
namespace {

constexpr double kRefreshSeconds = 30;
constexpr double kNextShowSeconds = 0.5;
constexpr TimeSpan kAppOpenLife = TimeSpan::FromHours(4);

struct Product {
    const char* formatName;
    const char* templatePath;
};

Product ProductOf(AdFormat format) {
    // The rows follow the order of AdFormat, whose value is the index; a value past the last row
    // throws.
    constexpr auto kProducts = std::to_array<Product>({
        {"BANNER", "StandIns/Banner"},
        {"INTERSTITIAL", "StandIns/Interstitial"},
        {"REWARDED", "StandIns/RewardedVideo"},
        {"APP_OPEN", "StandIns/AppOpen"},
    });
    return kProducts.at(static_cast<std::size_t>(format));
}

}  // namespace

MediationNetwork& MediationNetwork::StandIn() {
    return PerRun<HouseMediation>();
}

Task<> HouseMediation::Start(std::function<void()> onInitialized) {
    co_await WaitForAnswer(initFault);
    // A failed start never calls back. A later successful one does, and each success calls its own
    // callback, but the refresh loop starts only with the first.
    if (initFault == Fault::Fail) co_return;
    if (!std::exchange(isInitialized_, true)) KeepFresh();
    co_await SwitchToWorker();
    onInitialized();
}

void HouseMediation::Load(AdFormat format, const std::string& unitId) {
    // The info is replaced whole, so its revenue is 0 again until the next impression.
    Edit(format).info = {.adUnitIdentifier = unitId, .adFormat = ProductOf(format).formatName, .networkName = "House"};
    Fetch(format);
}

Task<> HouseMediation::Fetch(AdFormat format) {
    Unit& unit = Edit(format);
    ++unit.requests;
    // A request during a load is counted but joins that load: two in a row give 2 requests and one
    // signal.
    if (std::exchange(unit.isLoading, true)) co_return;

    co_await WaitForAnswer(loadFault);
    unit.isLoading = false;
    unit.isLoaded = loadFault == Fault::None;
    unit.loadTime = Clock().UtcNow();
    // A reloaded banner is a new impression, which the next ShowBanner counts.
    if (format == AdFormat::Banner) isBannerPaid_ = false;
    SignalFromWorker(format, unit.isLoaded ? AdSignal::Loaded : AdSignal::LoadFailed);
}

Task<> HouseMediation::KeepFresh() {
    while (true) {
        co_await WaitUnscaledSeconds(kRefreshSeconds);
        if (banner_) Fetch(AdFormat::Banner);

        Unit& appOpen = Edit(AdFormat::AppOpen);
        // The ad stays loaded and only its time starts anew, so it remains ready and the signal
        // comes again after another four hours. The age is looked at once in each refresh round,
        // so the signal can come up to a round late.
        if (appOpen.isLoaded && Clock().UtcNow() - appOpen.loadTime >= kAppOpenLife) {
            appOpen.loadTime = Clock().UtcNow();
            SignalFromWorker(AdFormat::AppOpen, AdSignal::ExpiredReloaded);
        }
    }
}

bool HouseMediation::IsReady(AdFormat format, const std::string& unitId) const {
    return UnitOf(format).isLoaded && UnitOf(format).info.adUnitIdentifier == unitId;
}

void HouseMediation::Show(AdFormat format, const std::string& unitId) {
    if (adOnScreen_) {
        // One at a time, as on a phone: this one keeps its ad and comes when the one on the screen has gone.
        waitingShows_.push_back({format, unitId});
        return;
    }
    // Readiness is read before Drop clears it; the other way round no ad would ever show. The ad
    // is spent even when the show then fails or stays silent.
    const bool canShow = IsReady(format, unitId) && showFault == Fault::None;
    Drop(format);
    if (showFault == Fault::Silent) return;
    if (!canShow) {
        Signal(format, AdSignal::DisplayFailed);
        return;
    }

    // It takes the app's place, as the network's own screen does on a phone.
    adOnScreen_ =
        InFrontLayer([&] { return &Instantiate(ProductOf(format).templatePath).RequireComponent<HouseAd>(); });
    // What the screen tells reaches the app in the app's layer, as a phone hands the network's callbacks to the app.
    adOnScreen_->clicked.Add(*this, [this, format] {
        const LayerScope app(Layer::App);
        Signal(format, AdSignal::Clicked);
    });
    adOnScreen_->rewarded.Add(*this, [this, format] {
        const LayerScope app(Layer::App);
        Signal(format, AdSignal::RewardReceived);
    });
    adOnScreen_->closed.Add(*this, [this, format] {
        const LayerScope app(Layer::App);
        // Cleared before the signal, so that a listener that asks for the next ad on Hidden gets
        // the screen at once and is not queued behind an ad that has gone.
        adOnScreen_ = nullptr;
        Signal(format, AdSignal::Hidden);
        if (!waitingShows_.empty()) ShowNextLater();
    });
    // Its show and its revenue come before the app gives way to it.
    Signal(format, AdSignal::Displayed);
    CountImpression(format);
}

Task<> HouseMediation::ShowNextLater() {
    // Once the app has resumed and heard of the close, as on a phone.
    co_await WaitUnscaledSeconds(kNextShowSeconds);
    // The app may have shown another ad during the wait. The queue then stays as it is, and the
    // close of that ad starts this wait again.
    if (adOnScreen_ || waitingShows_.empty()) co_return;
    const auto [format, unitId] = waitingShows_.front();
    waitingShows_.pop_front();
    Show(format, unitId);
}

void HouseMediation::CreateBanner(const std::string& unitId, BannerEdge edge) {
    if (!banner_) {
        banner_ = &Instantiate(ProductOf(AdFormat::Banner).templatePath).RequireComponent<HouseBanner>();
        banner_->GetNode().SetActive(false);
        banner_->clicked.Add(*this, [this] {
            // The house banner has no page to open, so a tap reports the whole course at once:
            // clicked, expanded, collapsed.
            for (const AdSignal signal : {AdSignal::Clicked, AdSignal::Expanded, AdSignal::Collapsed}) {
                Signal(AdFormat::Banner, signal);
            }
        });
    }
    banner_->MoveTo(edge);
    Load(AdFormat::Banner, unitId);
}

void HouseMediation::SetBannerBackground(const std::string& unitId, Color color) {
    if (IsBanner(unitId)) banner_->SetBackground(color);
}

void HouseMediation::ShowBanner(const std::string& unitId) {
    // A banner that has not loaded stays hidden, and the call is not remembered: the app has to
    // ask again after the load.
    if (!IsBanner(unitId) || !UnitOf(AdFormat::Banner).isLoaded) return;
    banner_->GetNode().SetActive(true);
    if (!std::exchange(isBannerPaid_, true)) CountImpression(AdFormat::Banner);
}

void HouseMediation::HideBanner(const std::string& unitId) {
    if (IsBanner(unitId)) banner_->GetNode().SetActive(false);
}

bool HouseMediation::IsBanner(const std::string& unitId) const {
    // The check for the banner itself comes first, as the callers use it without another look.
    return banner_ && UnitOf(AdFormat::Banner).info.adUnitIdentifier == unitId;
}

void HouseMediation::ShowDebugger() {
    Instantiate("StandIns/MediationDebugger").RequireComponent<MediationDebugger>().Watch(*this);
}

void HouseMediation::CountImpression(AdFormat format) {
    Unit& unit = Edit(format);
    ++unit.impressions;
    // Set before the signal, since the listener gets this info. A change of the revenue field thus
    // counts from the next impression on.
    unit.info.revenue = revenue;
    format == AdFormat::Banner ? void(SignalFromWorker(format, AdSignal::RevenuePaid))
                               : Signal(format, AdSignal::RevenuePaid);
}

void HouseMediation::Signal(AdFormat format, AdSignal signal) const {
    if (listener_) listener_(format, signal, UnitOf(format).info);
}

Task<> HouseMediation::SignalFromWorker(AdFormat format, AdSignal signal) const {
    // Listener and info are copied before the switch, so the worker does not read members that the
    // main thread may change meanwhile.
    const Listener listener = listener_;
    const AdInfo info = UnitOf(format).info;
    co_await SwitchToWorker();
    if (listener) listener(format, signal, info);
}

}  // namespace platform::standins
