#pragma once

#include "framework/core/engine_singleton.h"
#include "framework/widgets/debug/debug_info.h"

namespace KDX {

/// Counts the registered objects, and reports those that were left behind.
class MvcvmObjectDebugInfo : public EngineSingleton<MvcvmObjectDebugInfo>, public IDebugInfo {
public:
    // Both do nothing unless the settings ask for a debug player or for the frame rate.

    /// Notes which objects are registered now.
    static void Start_Record();
    /// Logs those that have come since and are still there.
    static void ReportAsync();

    std::vector<std::string> GetDebugInfo() const override;
};

}  // namespace KDX
