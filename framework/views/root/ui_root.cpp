/*
 * Ties the application's run to the life of one scene node. Creating the node starts everything
 * through OnInitEnv, each update runs the application's loop and then looks at the back key, and
 * destroying the node ends the application. Quitting takes a detour: the key only asks the
 * application to quit, and HandleQuit, which listens for that, does it.
 */
#include "framework/views/root/ui_root.h"

#include "framework/core/log/log.h"
#include "framework/views/application.h"
#include "framework/views/windows/window.h"
#include "framework/widgets/debug/show_debug_info.h"
#include "platform/input/event_system.h"
#include "platform/text/strings.h"
#include "platform/time/frame_clock.h"

namespace KDX {
namespace {

constexpr int kFullFrameRate = 60;
constexpr int kThriftyFrameRate = 30;

}  // namespace

REFLECT(UIRoot) {
    type.Name("KDX.Engine.UI.UIRoot");
    type.Base<HookedView<>, IChildrenControler>();
    type.Field("IsDesignerMode", &UIRoot::IsDesignerMode);
    type.Field("EnableKeyEvent", &UIRoot::EnableKeyEvent);
}

Handle<UIRoot> UIRoot::Current() {
    return dynamic_cast<UIRoot*>(Application::Instance().GetUIRoot().Get());
}

void UIRoot::AddAsync(IView* child) {
    ViewUtils::AddAsync(this, child);
}

void UIRoot::Remove(IView* child) {
    ViewUtils::RemoveChild(this, child);
}

void UIRoot::HandleQuit() {
    Log::Info("打开退出界面，由于没有设定，直接退出");
    Application::Instance().Quit();
}

void UIRoot::ExitApp(IAppQuitWin* /*win*/) {
    RequestQuit();
}

void UIRoot::OnCreate() {
    HookedView::OnCreate();
    OnInitEnv();
}

void UIRoot::OnUpdate() {
    Application::Instance().OnLoop();
    HandleKeyDown();
}

void UIRoot::OnAppPause(bool paused) {
    // To the engine, losing the focus and pausing are one thing.
    Application::Instance().OnFocus(!paused);
    Application::Instance().OnPause(paused);
}

void UIRoot::OnDestroy() {
    BeforeDestroy();
    HookedView::OnDestroy();
    // Taken off before OnExit, so that a quit request during the exit cannot reach this root.
    Application::Instance().OnSetQuitEvent.Remove(*this);
    Application::Instance().OnExit();
}

void UIRoot::OnInitEnv() {
    // Loaded first, because the frame rate, the debug display and the first window all depend on
    // these settings.
    Setting().LoadKey(true);
    SetFPS(Setting());
    Application::Instance().OnInit(*this);
    Application::Instance().OnSetQuitEvent.Add(*this, &UIRoot::HandleQuit);
    // A window puts itself under the application's root, so this must follow OnInit, which is
    // given that root.
    ShowMainWin();
}

void UIRoot::ShowMainWin() const {
    if (IsDesignerMode && Application::IsEditor()) return;
    const std::string loading = Setting().LoadingWin();
    // A name no longer than the template extension counts as none, so a setting that holds just
    // the extension opens the main window.
    Window::OpenWin<Window>(Trim(loading).size() > kTemplateExtension.size() ? loading : Setting().GameMainWin());
}

void UIRoot::HandleKeyDown() {
    if (EnableKeyEvent && Input().WasKeyReleased(kBackKey)) Application::Instance().SetQuit();
}

void UIRoot::SetFPS(const AppSetting& setting) {
    if (Application::IsMobilePlatform() || setting.SimulateMobileDevicesFPS) {
        Time().SetTargetFrameRate(setting.MobilPowerOptimize ? kThriftyFrameRate : kFullFrameRate);
    }
    if (setting.ShowFPS) GetNode().GetOrAddComponent<ShowDebugInfo>();
}

}  // namespace KDX
