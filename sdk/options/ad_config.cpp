/*
 * Turns the option strings of a remote config provider into the typed members that the rest of the
 * SDK reads. Init sets defaults, stores the providers and starts the Start routine, which picks a
 * provider, polls it until it is ready and then runs the Parse methods. These get their pairs
 * through GetOpts, which splits texts such as "a=1;b=0". The members hold defaults until ready is
 * set and the broadcast goes out.
 */
#include "sdk/options/ad_config.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/tasks/waits.h"
#include "platform/text/strings.h"
#include "sdk/ads/ad_sdk.h"
#include "sdk/ads/msg_define.h"
#include "sdk/base/ad_utils.h"
#include "sdk/base/enum_name.h"
#include "sdk/base/qk_log.h"
#include "sdk/options/default_config.h"

namespace QK {
namespace {

constexpr double kPollSeconds = 1;
// With a second between polls, the fallback comes after about ten seconds.
constexpr int kPollsBeforeFallback = 10;
constexpr int kDefaultAdultAge = 18;

// Just the value 1 switches an option on. A missing key, 0 or 2 leaves it off, unlike in
// EnabledNames, where 2 counts as enabled.
bool IsOn(const OptionMap& opts, std::string_view key) {
    return AdConfig::GetOptAsInt(opts, key, 0) == 1;
}

/// The keys whose state is not 0.
std::vector<std::string> EnabledNames(const OptionMap& opts, std::string_view logName) {
    std::vector<std::string> names;
    for (const auto& [name, value] : opts) {
        // "a=1;b=0;c=2" gives a and c.
        const int state = AdUtils::ParserInt(value, 0);
        kLog.Debug("OnInit {0} = {1}, state: {2}", logName, name, state);
        if (state != 0) names.push_back(name);
    }
    return names;
}

// Runs a typed read of the provider and turns a std::exception into a warning and the fallback.
// Other thrown types pass through.
template <class T>
T ReadOr(T fallback, std::string_view what, const auto& read) {
    try {
        return read();
    } catch (const std::exception& failure) {
        kLog.Warning("get {0} failed:{1}", what, failure.what());
        return fallback;
    }
}

}  // namespace

REFLECT(AdConfig) {
    type.Base<Component>();
}

// "a=1;=2;b;a=x=y" gives the single pair a and "x=y": "=2" has no key, "b" has no "=", and the
// second a overwrites the first.
OptionMap AdConfig::ParserParams2Dict(std::string_view paramStr) {
    OptionMap opts;
    for (const std::string& piece : Split(paramStr, ';')) {
        const std::size_t equals = piece.find('=');
        if (equals != std::string::npos && equals > 0) opts[piece.substr(0, equals)] = piece.substr(equals + 1);
    }
    return opts;
}

// For "a=1;=2;b;a=x=y" this gives ("a", "1") and ("", "2"). The last piece splits into three parts
// and is dropped, where ParserParams2Dict would keep it.
std::vector<std::pair<std::string, std::string>> AdConfig::ParserParams(std::string_view paramStr) {
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const std::string& piece : Split(paramStr, ';')) {
        if (const auto parts = Split(piece, '='); parts.size() == 2) pairs.emplace_back(parts[0], parts[1]);
    }
    return pairs;
}

int AdConfig::GetOptAsInt(const OptionMap& opts, std::string_view key, int defaultVal) {
    // A missing key reaches the parser as an empty text together with defaultVal, so the parser
    // deals with missing and malformed values alike.
    return AdUtils::ParserInt(GetOptAsString(opts, key, ""), defaultVal);
}

double AdConfig::GetOptAsDoublt(const OptionMap& opts, std::string_view key, int defaultVal) {
    return AdUtils::ParserDouble(GetOptAsString(opts, key, ""), defaultVal);
}

std::string AdConfig::GetOptAsString(const OptionMap& opts, std::string_view key, std::string_view defaultVal) {
    const auto found = opts.find(std::string(key));
    return found == opts.end() ? std::string(defaultVal) : found->second;
}

void AdConfig::Init(Providers remotes) {
    // The flag is set before anything else, so a second call neither swaps the providers nor
    // starts a second routine.
    if (std::exchange(isInit_, true)) return;
    SetDefaultValue();
    SetAvailableRemotes(std::move(remotes));
    StartRoutine(Start());
}

void AdConfig::SetDefaultValue() {
    showBanner = showInterstitial = showRewardedVideo = showRectangle = false;
    show_delay = 0;
    video_menu = kDefaultMinutesAway;
    show_interval = 3;
}

OptionMap AdConfig::GetOpts(std::string_view key) const {
    // An empty map makes the reads that follow take their defaults, so callers need no check of
    // their own.
    return RemoteConfigReady() ? ParserParams2Dict(remoteConfig_->GetValue(key)) : OptionMap();
}

double AdConfig::DoubleValue(std::string_view key, double defVal) const {
    if (!RemoteConfigReady()) return defVal;
    return ReadOr(defVal, "DoubleValue", [&] { return remoteConfig_->DoubleValue(key); });
}

int AdConfig::IntVal(std::string_view key, int defValue) const {
    const double value = DoubleValue(key, defValue);
    // Converting a double outside the range of int is undefined, hence the check. 2.9 becomes 2,
    // while 3e9 gives defValue, as does NaN, for which the comparison is false.
    return std::abs(value) <= std::numeric_limits<int>::max() ? static_cast<int>(value) : defValue;
}

bool AdConfig::BoolValue(std::string_view key, bool defVal) const {
    if (!RemoteConfigReady()) return defVal;
    return ReadOr(defVal, "BoolValue", [&] { return remoteConfig_->BoolValue(key); });
}

std::string AdConfig::StringValue(std::string_view key, std::string_view defValue) const {
    if (!RemoteConfigReady()) return std::string(defValue);
    return ReadOr(std::string(defValue), "StringValue", [&] { return remoteConfig_->StringValue(key); });
}

Routine AdConfig::Start() {
    QKLog::IntegrationLog("Init...AdConfig...");
    ChooseProvider();
    remoteConfig_->Init();

    // The fallback does not end the loop by itself. If the shipped defaults fail to load, the old
    // provider stays and polling goes on for as long as it is not ready.
    for (int poll = 1; !remoteConfig_->Ready(); ++poll) {
        QKLog::IntegrationLog("Init...AdConfig, remoteConfig not ready.");
        co_await WaitSeconds(kPollSeconds);
        if (poll == kPollsBeforeFallback) FallBackOnDefaults();
    }

    // Parsing has to wait for the loop, because GetOpts returns nothing before the provider is
    // ready.
    ParseProviderLists();
    ParseAppOptions();
    ParseAdOptions();
    ParsePacingOptions();
    ParseAgeOptions();
    kIntegrationLog.Info("Init...AdConfig, remoteConfig config ready. moed:{0}", NameOf(remoteConfig_->GetMode()));
    // Set ahead of the broadcast, so that listeners who check it find the members filled.
    ready = true;
    Broadcasts().Broadcast(MsgDefine::MESSAGE_ADCONFIG_READY);
}

void AdConfig::ChooseProvider() {
    const RemoteMode mode = AdSdk::REMOTECONFIG_MODE();
    kIntegrationLog.Info("Init...AdConfig, Mode: {0}", NameOf(mode));
    // The first provider of the wanted mode wins. Without a match DefaultConfig steps in, so
    // remoteConfig_ is never null when Start goes on to use it.
    const auto match = std::ranges::find(availableRemotes_, mode, &RemoteConfigProvider::GetMode);
    if (match != availableRemotes_.end()) {
        remoteConfig_ = *match;
        return;
    }
    QKLog::IntegrationLog("Init...AdConfig, remoteConfig is empty, set local config.");
    remoteConfig_ = std::make_shared<DefaultConfig>();
}

void AdConfig::FallBackOnDefaults() {
    auto defaults = std::make_shared<DefaultConfig>();
    defaults->Init();
    // remoteConfig_ is replaced only by defaults that did load. A remote provider that gets ready
    // after the swap is no longer asked.
    if (!defaults->Ready()) return;
    QKLog::IntegrationLog("Init...AdConfig, local config ready.");
    remoteConfig_ = std::move(defaults);
}

// The three lists hold names alone: a state such as 2 enables a name just as 1 does, and the
// number is then dropped.
void AdConfig::ParseProviderLists() {
    const OptionMap plain = GetOpts("ad_provider");
    kLog.Debug("ad_provider opts count: {0}", plain.size());
    providers = EnabledNames(plain, "ad provider");

    const OptionMap mediated = GetOpts("adm_provider");
    kLog.Debug("adm_provider mediation_opts count: {0}", mediated.size());
    mediation_providers = EnabledNames(mediated, "mediation provider");

    const OptionMap breaks = GetOpts("ad_break");
    adBreaks = EnabledNames(breaks, "ad break");
    kLog.Debug("ad_break count: {0}", breaks.size());
}

void AdConfig::ParseAppOptions() {
    const OptionMap opts = GetOpts("app_opts");
    // force_redirect and resume_ad keep their number, while the two switches below are on for 1
    // alone.
    force_redirect = GetOptAsInt(opts, "force_redirect", 0);
    redirect_url = GetOptAsString(opts, "redirect_url", "");
    adSwitchMenu = IsOn(opts, "switch_menu");
    adAfterRate = IsOn(opts, "ad_after_rate");
    adResume = GetOptAsInt(opts, "resume_ad", 0);
    kLog.Debug("app_opts count: {0}", opts.size());
}

void AdConfig::ParseAdOptions() {
    const OptionMap opts = GetOpts("ad_opts");
    showBanner = IsOn(opts, "banner_on");
    showInterstitial = IsOn(opts, "full_on");
    showRewardedVideo = IsOn(opts, "rewardedvideo_on");
    showRVInti = IsOn(opts, "rvfull_on");
    showRectangle = IsOn(opts, "rect_on");
    showOpenAd = IsOn(opts, "open_on");
    skip_version = GetOptAsString(opts, "skip_version", "");
    // The two retry options fall back on their current values, the numbers after them on
    // constants.
    retry_times = GetOptAsInt(opts, "retry_times", retry_times);
    retry_interval = GetOptAsInt(opts, "retry_interval", retry_interval);
    mediation = GetOptAsInt(opts, "mediation", MEDIATION_CLOSE);
    mediation2 = GetOptAsInt(opts, "mediation2", MEDIATION_CLOSE);
    bannerType = GetOptAsInt(opts, "banner_type", BANNER_TYPE_ADAPTIVE);
    kLog.Debug("ad_opts count: {0}", opts.size());
}

void AdConfig::ParsePacingOptions() {
    const OptionMap opts = GetOpts("full_opts_extra");
    // Without the key this is 10, the same value that SetDefaultValue gives it.
    video_menu = GetOptAsInt(opts, "video_menu", kDefaultMinutesAway);
    show_delay = GetOptAsInt(opts, "delay", 0);
    show_interval = GetOptAsInt(opts, "times", 0);
    show_cd = GetOptAsInt(opts, "cd", 0);
    full_mode = GetOptAsInt(opts, "full_mode", FULL_MODE_TIMES);
    kLog.Debug("full_opts_extra count: {0}", opts.size());
}

void AdConfig::ParseAgeOptions() {
    const OptionMap opts = GetOpts("age_opts");
    // The member is 0 until this runs, and 18 afterwards if the key is missing.
    forChildAge = GetOptAsInt(opts, "forchild", kDefaultAdultAge);
    kLog.Debug("age_opts count: {0}", opts.size());
}

}  // namespace QK
