#include "framework/views/application.h"

#include "framework/core/log/console_log.h"
#include "framework/core/services/ioc.h"
#include "framework/data/loading/player_loader.h"
#include "framework/data/settings/app_setting.h"
#include "framework/views/adapter_utils.h"
#include "framework/views/root/ui_root.h"
#include "framework/views/windows/window_manager.h"
#include "platform/host/device.h"
#include "platform/ui/canvas/canvas.h"

namespace KDX {
namespace {

template <class Interface, class Implementation>
void RegisterWhenNo() {
    if (!IoC::Exist<Interface>()) IoC::Register<Implementation>();
}

void LogBanner(Vec2 design) {
    const DeviceInfo& device = Device();
    Log::Info("KDX GameFramework: V{0}", KDXEngineVersion::Version);
    Log::Info("Build code:{0}", KDXEngineVersion::BuildCode);
    Log::Info("Build time:{0}", KDXEngineVersion::BuildTime);
    Log::Info("Design:{0} Device Screen:{1}X{2}", Format("({0:F2}, {1:F2})", design.x, design.y),
              device.screen.Size().x, device.screen.Size().y);
    Log::Info("data Path:{0}", device.assetFolder.string());
    Log::Info("persistent Data Path:{0}", device.dataFolder.string());
}

}  // namespace

bool Application::IsMobilePlatform() {
    return Device().system == OperatingSystem::Android || Device().system == OperatingSystem::Ios;
}

bool Application::IsEditor() {
    return Device().system == OperatingSystem::Editor;
}

AppSetting& Application::GetAppSetting() {
    return AppSetting::Default();
}

bool Application::IsDebugPlayer() {
    return GetAppSetting().IsDebugPlayer;
}

bool Application::IsShowDebugInfoOnScreen() {
    return GetAppSetting().ShowFPS;
}

bool Application::EnableLog() {
    return GetAppSetting().EnableLog;
}

bool Application::EnableTestUI() {
    return GetAppSetting().EnableTestUI;
}

Handle<Canvas> Application::UICamera() {
    if (!uiCamera_) uiCamera_ = &uiRoot_->GetNode().RequireComponent<Canvas>();
    return uiCamera_;
}

void Application::Quit() {
    UIRoot::Current()->ExitApp(WindowManager::Instance().GetQuitWin());
}

void Application::OnInit(Component& root) {
    uiRoot_ = &root;
    RegisterWhenNo<ILog, ConsoleLog>();
    RegisterWhenNo<IPlayerLoader, PlayerLoader>();

    const AppSetting& setting = GetAppSetting();
    Log::Enable(setting.EnableLog);
    LogBanner(setting.Design);
    AdapterUtils::SetDesign(static_cast<int>(setting.Design.x), static_cast<int>(setting.Design.y));
}

void Application::OnExit() {
    isAlive_ = false;
    WindowManager::Instance().Clear();
    OnExitEvent.Raise();
    Log::Info("KDX GameApp exit.");
}

}  // namespace KDX
