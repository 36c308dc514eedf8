#pragma once

#include <functional>
#include <string>

#include "platform/base/color.h"
#include "platform/standins/service.h"

namespace platform::standins {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };

enum class AdSignal {
    Loaded,
    LoadFailed,
    Displayed,
    DisplayFailed,
    Clicked,
    Hidden,
    RevenuePaid,
    RewardReceived,   ///< Rewarded ads only.
    Expanded,         ///< Banners only.
    Collapsed,        ///< Banners only.
    ExpiredReloaded,  ///< App-open ads only.
};

enum class BannerEdge { Top, Bottom };

struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string networkName;
    std::string placement;
    /// In US dollars.
    double revenue = 0;
};

/// An ad network. Call it on the main thread; it calls back on any.
class MediationNetwork {
public:
    using Listener = std::function<void(AdFormat, AdSignal, const AdInfo&)>;

    static MediationNetwork& StandIn();
    virtual ~MediationNetwork() = default;

    virtual bool HasUserConsent() const = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetMuted(bool muted) = 0;
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual void SetListener(Listener listener) = 0;

    // The full-screen formats. A loaded ad shows once.
    virtual void Load(AdFormat format, const std::string& unitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
    virtual void Show(AdFormat format, const std::string& unitId) = 0;

    /// The banner starts hidden, and from then on reloads by itself.
    virtual void CreateBanner(const std::string& unitId, BannerEdge edge) = 0;
    virtual void SetBannerBackground(const std::string& unitId, Color color) = 0;
    virtual void ShowBanner(const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;

    virtual void ShowDebugger() = 0;
};

}  // namespace platform::standins
