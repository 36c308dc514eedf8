#pragma once

#include <string>
#include <string_view>

#include "platform/base/json.h"
#include "sdk/prelude.h"

namespace QK {

/// An event's parameters, in the order in which they were added.
using EventValues = nlohmann::ordered_map<std::string, std::string>;

/// A service that analytics events go to. A provider overrides what its service can take.
class AnalyticsAbstract {
public:
    /// The kind of a provider; as an event's audience, `Undefine` is all of them.
    enum class Mode { Undefine = 0, Facebook = 1, GA = 2, Firebase = 3, Umeng = 4, Huawei = 5, Thinking = 6 };

    virtual ~AnalyticsAbstract() = default;

    virtual void Init() {}
    virtual Mode GetMode() const { return Mode::Undefine; }

    virtual void OnEvent(std::string_view /*eventName*/) {}
    virtual void OnEvent(std::string_view /*eventName*/, float /*value*/) {}
    virtual void OnEvent(std::string_view /*eventName*/, const EventValues& /*values*/) {}
    virtual void OnAdEvent(std::string_view /*adForm*/, std::string_view /*adAction*/, std::string_view /*adType*/) {}
    virtual void OnRecommendEvent(std::string_view /*eventName*/, std::string_view /*value*/) {}
    virtual void OnBusinessEvent(std::string_view /*itemId*/, std::string_view /*currency*/, int /*amount*/,
                                 double /*price*/, std::string_view /*receipt*/) {}

    virtual void StartLevel(std::string_view /*level01*/, std::string_view /*level02*/) {}
    virtual void FinishLevel(std::string_view /*level01*/, std::string_view /*level02*/, int /*score*/) {}
    virtual void FinishLevel(std::string_view /*level01*/, std::string_view /*level02*/) {}
    virtual void FailLevel(std::string_view /*level01*/, std::string_view /*level02*/) {}

    virtual void SetCustomDimension01(std::string_view /*tag*/) {}
    virtual void SetCustomDimension02(std::string_view /*tag*/) {}
    virtual void SetCustomDimension03(std::string_view /*tag*/) {}

    virtual void OnPause() {}
    virtual void OnResume() {}

protected:
    bool isReady = false;
};

}  // namespace QK
