/*
 * Keeps the run's one analytics object, starting with the base class, whose methods do nothing.
 */
#include "sdk/startup/host_analytics.h"

#include "platform/host/services.h"

namespace QK {
namespace {

struct Plug {
    std::unique_ptr<HostAnalytics> analytics = std::make_unique<HostAnalytics>();
};

}  // namespace

void SetHostAnalytics(std::unique_ptr<HostAnalytics> analytics) {
    // Null brings back the do-nothing object. The previous one is destroyed, so references to it
    // must not be kept.
    PerRun<Plug>() = analytics ? Plug{std::move(analytics)} : Plug();
}

HostAnalytics& GetHostAnalytics() {
    return *PerRun<Plug>().analytics;
}

}  // namespace QK
