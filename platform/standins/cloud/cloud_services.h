#pragma once

#include <string_view>

#include "platform/standins/service.h"
#include "platform/tasks/task.h"

namespace platform::standins {

enum class DependencyStatus { Available, UnavailableOther };

inline std::string_view NameOf(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "UnavailableOther";
}

/// The ground that cloud analytics, crash reports, push messages and the remote configuration stand on.
class CloudServices {
public:
    static CloudServices& StandIn();
    virtual ~CloudServices() = default;

    /// Answers once, on any thread.
    virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;
};

}  // namespace platform::standins
