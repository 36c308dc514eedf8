#pragma once

#include <memory>

#include "sdk/prelude.h"

namespace QK {

/// The steps of the SDK that the game reports in its own analytics. The game plugs itself in with `SetHostAnalytics`.
class HostAnalytics {
public:
    virtual ~HostAnalytics() = default;

    virtual void OnSdkStart() {}
    virtual void OnCloudServicesChecked(bool /*available*/) {}
    virtual void OnDailyRemindersBegin() {}
    virtual void OnDailyRemindersScheduled() {}
};

void SetHostAnalytics(std::unique_ptr<HostAnalytics> analytics);

/// One that does nothing, until the game has set its own.
HostAnalytics& GetHostAnalytics();

}  // namespace QK
