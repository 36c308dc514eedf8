/*
 * Answers the dependency check from the fault flag, after the usual wait.
 */
#include "platform/standins/cloud/local_cloud_services.h"

namespace platform::standins {

CloudServices& CloudServices::StandIn() {
    return PerRun<LocalCloudServices>();
}

Task<DependencyStatus> LocalCloudServices::CheckAndFixDependencies() {
    co_await WaitForAnswer(fault);
    // Read before the switch, so that the worker thread does not touch the flag.
    const bool available = fault == Fault::None;
    co_await SwitchToWorker();
    co_return available ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
}

}  // namespace platform::standins
