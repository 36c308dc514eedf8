#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/scene_singleton.h"
#include "sdk/options/option_string.h"
#include "sdk/options/remote_config_provider.h"

namespace QK {

/// The remote options. It picks a provider, waits for it, falling back on the shipped defaults at the tenth poll,
/// fills its members once and broadcasts `MsgDefine::MESSAGE_ADCONFIG_READY`. docs/ads.md lists the keys.
class AdConfig final : public Singleton<AdConfig> {
public:
    using Providers = std::vector<std::shared_ptr<RemoteConfigProvider>>;

    static constexpr int MEDIATION_CLOSE = 0;
    static constexpr int MEDIATION_ADMOB = 1;
    static constexpr int FULL_MODE_TIMES = 0;
    static constexpr int FULL_MODE_CD = 1;
    static constexpr int BANNER_TYPE_ADAPTIVE = 0;
    static constexpr int BANNER_TYPE_STANDARD = 1;
    static constexpr int BANNER_TYPE_SMART = 2;

    static void Describe(TypeBuilder<AdConfig>& type);

    /// A pair's value runs from its first "=". Pieces without a key are dropped; a repeated key keeps its first place
    /// and its last value.
    static OptionMap ParserParams2Dict(std::string_view paramStr);
    /// Only the pieces with exactly one "=", repeats and empty keys included.
    static std::vector<std::pair<std::string, std::string>> ParserParams(std::string_view paramStr);

    static int GetOptAsInt(const OptionMap& opts, std::string_view key, int defaultVal);
    static double GetOptAsDoublt(const OptionMap& opts, std::string_view key, int defaultVal);
    static std::string GetOptAsString(const OptionMap& opts, std::string_view key, std::string_view defaultVal);

    /// Only the first call counts.
    void Init(Providers remotes);
    void SetDefaultValue();
    void SetAvailableRemotes(Providers remotes) { availableRemotes_ = std::move(remotes); }

    bool RemoteConfigReady() const { return remoteConfig_ && remoteConfig_->Ready(); }

    /// The pairs of a top-level key; none until the provider is ready.
    OptionMap GetOpts(std::string_view key) const;

    // The provider's typed values of a top-level key; the default until it is ready, and when it fails.
    double DoubleValue(std::string_view key, double defVal) const;
    int IntVal(std::string_view key, int defValue) const;
    bool BoolValue(std::string_view key, bool defVal) const;
    std::string StringValue(std::string_view key, std::string_view defValue) const;
    bool HasKey(std::string_view key) const { return RemoteConfigReady() && remoteConfig_->HasKey(key); }

    /// Whether the members below have been filled.
    bool ready = false;

    std::vector<std::string> providers;
    std::vector<std::string> mediation_providers;
    std::vector<std::string> adBreaks;

    // "app_opts"
    int rate_pop = 0;
    int force_redirect = 0;
    std::string redirect_url;
    bool adSwitchMenu = false;
    bool adAfterRate = false;
    int adResume = 0;

    // "ad_opts"
    bool showBanner = false;
    bool showInterstitial = false;
    bool showRewardedVideo = false;
    bool showRVInti = false;
    bool showRectangle = false;
    bool showOpenAd = false;
    std::string skip_version;
    int retry_times = 0;
    int retry_interval = 0;
    int mediation = MEDIATION_CLOSE;
    int mediation2 = MEDIATION_CLOSE;
    int bannerType = BANNER_TYPE_ADAPTIVE;

    // "full_opts_extra"
    int video_menu = kDefaultMinutesAway;
    int show_delay = 0;
    int show_interval = 3;
    int show_cd = 0;
    int full_mode = FULL_MODE_TIMES;

    // "age_opts"
    int forChildAge = 0;

private:
    static constexpr int kDefaultMinutesAway = 10;

    Routine Start();
    void ChooseProvider();
    void FallBackOnDefaults();

    void ParseProviderLists();
    void ParseAppOptions();
    void ParseAdOptions();
    void ParsePacingOptions();
    void ParseAgeOptions();

    bool isInit_ = false;
    std::shared_ptr<RemoteConfigProvider> remoteConfig_;
    Providers availableRemotes_;
};

}  // namespace QK
