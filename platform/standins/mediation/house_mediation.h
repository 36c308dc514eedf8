#pragma once

#include <array>
#include <deque>
#include <utility>

#include "platform/base/handle.h"
#include "platform/standins/fault.h"
#include "platform/standins/mediation/mediation_network.h"
#include "platform/time/date_time.h"

namespace platform::standins {

class HouseAd;
class HouseBanner;

/// A network that only has our own pictures, in the templates below StandIns/. It serves one ad unit for each
/// format. Like a real one it reports its start, its loads and a banner's revenue from another thread; a full-screen
/// ad reports its show and its revenue as it comes, before the app gives way to it. Full-screen ads show one at a
/// time: one asked for while another is up waits for it to go.
class HouseMediation final : public MediationNetwork, public Object {
public:
    /// What is known of one format.
    struct Unit {
        AdInfo info;
        bool isLoading = false;
        bool isLoaded = false;
        DateTime loadTime;
        int requests = 0;
        int impressions = 0;
    };

    Fault initFault = Fault::None;
    Fault loadFault = Fault::None;
    Fault showFault = Fault::None;
    /// What each impression pays, in US dollars.
    double revenue = 0.004;

    bool HasUserConsent() const override { return hasUserConsent_; }
    void SetHasUserConsent(bool consent) override { hasUserConsent_ = consent; }
    void SetMuted(bool muted) override { isMuted_ = muted; }
    void Initialize(std::function<void()> onInitialized) override { Start(std::move(onInitialized)); }
    void SetListener(Listener listener) override { listener_ = std::move(listener); }

    void Load(AdFormat format, const std::string& unitId) override;
    bool IsReady(AdFormat format, const std::string& unitId) const override;
    void Show(AdFormat format, const std::string& unitId) override;

    void CreateBanner(const std::string& unitId, BannerEdge edge) override;
    void SetBannerBackground(const std::string& unitId, Color color) override;
    void ShowBanner(const std::string& unitId) override;
    void HideBanner(const std::string& unitId) override;

    void ShowDebugger() override;

    bool IsInitialized() const { return isInitialized_; }
    bool IsMuted() const { return isMuted_; }
    const Unit& UnitOf(AdFormat format) const { return units_[static_cast<std::size_t>(format)]; }

    /// Loses the loaded ad without a word, as a network may.
    void Drop(AdFormat format) { Edit(format).isLoaded = false; }

private:
    Unit& Edit(AdFormat format) { return units_[static_cast<std::size_t>(format)]; }
    bool IsBanner(const std::string& unitId) const;

    Task<> Start(std::function<void()> onInitialized);
    Task<> Fetch(AdFormat format);
    /// Refreshes the banner and replaces a stale app-open ad.
    Task<> KeepFresh();
    void CountImpression(AdFormat format);
    /// Shows the first ad that waited for the screen, soon after the last one has gone.
    Task<> ShowNextLater();

    void Signal(AdFormat format, AdSignal signal) const;
    Task<> SignalFromWorker(AdFormat format, AdSignal signal) const;

    std::array<Unit, 4> units_;
    Listener listener_;
    Handle<HouseAd> adOnScreen_;
    std::deque<std::pair<AdFormat, std::string>> waitingShows_;
    Handle<HouseBanner> banner_;
    bool isBannerPaid_ = false;
    bool isInitialized_ = false;
    bool hasUserConsent_ = false;
    bool isMuted_ = false;
};

}  // namespace platform::standins
