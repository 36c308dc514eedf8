#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "framework/core/scene_singleton.h"
#include "sdk/ads/msg_define.h"
#include "sdk/analytics/analytics_abstract.h"
#include "sdk/analytics/ga_custom_dimension.h"

namespace QK {

/// Hands every analytics event to the providers. Events that come before `Init` wait for it, in order.
class AnalyticsManager final : public Singleton<AnalyticsManager> {
public:
    using Mode = AnalyticsAbstract::Mode;
    using Providers = std::vector<std::shared_ptr<AnalyticsAbstract>>;
    using ValidEventNameDelegate = std::function<bool(std::string_view eventName)>;

    static constexpr Topic<> MESSAGE_ANALYTICS_INIT{"MESSAGE_ANALYTICS_INIT"};
    static constexpr std::string_view Tag = "[QK.ANALYTICS]";
    static constexpr std::string_view PrefsKey_CustomDimension = "QK_CustomDimension";
    static constexpr std::string_view PrefsKey_IsTablet = "QK_IsTablet";
    // In seconds.
    static constexpr int GameTimeMore20m = 1200;
    static constexpr int GameTimeMore30m = 1800;
    static constexpr int GameTimeMore40m = 2400;

    static void Describe(TypeBuilder<AnalyticsManager>& type);

    /// "a=1,b=2".
    static std::string DictionaryToStr(const EventValues& values);

    /// Only the first call counts.
    void Init(Providers items);
    Providers GetAnalyticsItems(Mode mode) const;
    /// Providers of that kind get only the events whose names the filter accepts.
    void SetModeValidEventNameDelegate(Mode mode, ValidEventNameDelegate del);

    void OnEvent(std::string_view eventName, Mode mode = Mode::Undefine);
    void OnEvent(std::string_view eventName, float value, Mode mode = Mode::Undefine);
    /// The text goes in one parameter that is named like the event.
    void OnEvent(std::string_view eventName, std::string_view value, Mode mode);
    void OnEvent(std::string_view eventName, EventValues values, Mode mode = Mode::Undefine);

    // These go to every provider at once, past the queue and the filters.
    void OnAdRecommendEvent(std::string_view eventName, std::string_view packageName);
    void StartLevel(std::string_view level01, std::string_view level02 = {});
    void FailLevel(std::string_view level01, std::string_view level02 = {});
    void FinishLevel(std::string_view level01, std::string_view level02 = {});
    void FinishLevel(std::string_view level01, std::string_view level02, int score);
    void BusinessEvent(std::string_view itemId, std::string_view currency, int amount, double price,
                       std::string_view receipt);

    // With `save` the tag is stored at the next pause, and applied again in later runs.
    void SetCustomDimension01(std::string_view tag, bool save);
    void SetCustomDimension02(std::string_view tag, bool save);
    void SetCustomDimension03(std::string_view tag, bool save);

    /// Reports the kind of device, once per install.
    void LogIsTablet();
    /// Reports each mark of play time that this run has passed, once.
    void LogGameTimeSpan();

    bool isReady = false;

private:
    struct EventCache {
        std::string eventName;
        std::variant<std::monostate, EventValues, float> parameters;
        Mode mode;
    };

    void OnCreate() override;
    void OnAppPause(bool paused) override;

    void Enqueue(EventCache event);
    void FlushEventCache();
    void SendEvent(const EventCache& cache) const;
    void OnAdEvent(const AdBase& ad, AdEvent adEvent);
    void OnAdSdkErrorEvent(AdSdkError error);
    void LoadCustomDimension();
    GaCustomDimension& DimensionsToSave();

    Providers analyticsList_;
    std::map<Mode, ValidEventNameDelegate> eventNameDelegates_;
    std::vector<EventCache> eventCacheList_;
    GaCustomDimension customDimension_;
    bool saveCustomDimension_ = false;
    bool logGameTimeMore20m_ = true;
    bool logGameTimeMore30m_ = true;
    bool logGameTimeMore40m_ = true;
};

}  // namespace QK
