/*
 * Declares a dependency check whose outcome is set through a fault: Fail answers UnavailableOther,
 * Silent delays the answer.
 */
#pragma once

#include "platform/standins/cloud/cloud_services.h"
#include "platform/standins/fault.h"

namespace platform::standins {

class LocalCloudServices final : public CloudServices {
public:
    Fault fault = Fault::None;

    Task<DependencyStatus> CheckAndFixDependencies() override;
};

}  // namespace platform::standins
