/*
 * Compares the object registry at two moments and reports what was left behind. Start_Record has
 * to run before ReportAsync, since the registry keeps the record between the two static calls. The
 * overlay line from GetDebugInfo is a plain count and ignores the settings that gate the other
 * two.
 */
#include "framework/widgets/debug/mvcvm_object_debug_info.h"

#include "framework/core/log/log.h"
#include "framework/core/objects/mvcvm_object_manager.h"
#include "framework/views/application.h"
#include "platform/base/console.h"

namespace KDX {
namespace {

constexpr std::string_view kWinName = "No Win";

bool IsRecordingWanted() {
    return Application::IsDebugPlayer() || Application::IsShowDebugInfoOnScreen();
}

}  // namespace

void MvcvmObjectDebugInfo::Start_Record() {
    if (!IsRecordingWanted()) return;
    MvcvmObjectManager& registry = MvcvmObjectManager::Instance();
    registry.StartRecord();
    Log::Info("记录时对象数量:{0}", registry.Count());
}

void MvcvmObjectDebugInfo::ReportAsync() {
    if (!IsRecordingWanted()) return;
    MvcvmObjectManager& registry = MvcvmObjectManager::Instance();
    const auto leaks = registry.GetLeakMemory();
    Log::Info("记录时对象数量:{0} ,泄露对象数量:{1}", registry.Count(), leaks.size());
    // The counts go to the log either way; the console gets an error only when something was left.
    if (leaks.empty()) return;

    std::string report = Format("============= open win {0} memory leaks:{1} ========== \r\n ", kWinName, leaks.size());
    for (const auto& leak : leaks) report += leak->MvcvmObjectName() + "\n\r";
    console::Error(report);
}

std::vector<std::string> MvcvmObjectDebugInfo::GetDebugInfo() const {
    return {Format("[ MVCVM ] Total object:{0} \n\r ", MvcvmObjectManager::Instance().Count())};
}

}  // namespace KDX
