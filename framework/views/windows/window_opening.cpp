// The static side of `Window`, and its preloading.

#include <algorithm>

#include "framework/core/services/ioc.h"
#include "framework/core/tasks/engine_thread.h"
#include "framework/data/preload/load_func.h"
#include "framework/views/windows/window.h"
#include "framework/widgets/debug/mvcvm_object_debug_info.h"

namespace KDX {
namespace {

// Both parameters are copies kept by the coroutine, so the lambda may refer to them across the
// wait. If the window is gone by the time the UI thread gets here, the loader is not called.
Task<Handle<Window>> RunStep(Handle<Window> window, std::function<void()> loader) {
    co_await EngineThread::RunOnUIThread([&] {
        if (window && loader) loader();
    });
    co_return window;
}

void ReturnTo(Window& target, bool showPops) {
    std::vector<Window*> later = Window::GetAllWindows();
    // The target has to be in the list, or the + 1 would step beyond its end. GoToWindow takes it
    // from the manager, which ensures that.
    later.erase(later.begin(), std::ranges::find(later, &target) + 1);
    std::erase_if(later, [](const Window* window) { return window->GetWinType() == WinType::AlwaysBackground; });

    // With Pop, Pop, Full, Pop after the target and showPops set, the first two stay and the last
    // two are closed. Without showPops all four are closed.
    const auto firstClosed = showPops ? std::ranges::find(later, WinType::Full, &Window::GetWinType) : later.begin();
    std::for_each(firstClosed, later.end(), [](Window* window) { window->Close(); });
    target.Show();
    // Showing has moved the target to the end of the list, where it would hide its pop-ups again.
    std::for_each(later.begin(), firstClosed, [](Window* window) {
        window->Show();
        // Adding them one by one puts them behind the target in their former order. One that did
        // not survive being shown is left out.
        if (window->Alive()) WindowManager::Instance().AddToEnd(*window);
    });
}

}  // namespace

Window& Window::OpenWinHandler(const Type& type, const ResName& name, IWindow* willCloseOpener, const Args& args) {
    // Closed before the search below, which passes over closing windows, so an opener of the same
    // class is not taken for the window to reuse.
    if (willCloseOpener) willCloseOpener->Close();

    WindowManager& manager = WindowManager::Instance();
    if (Window* const live = manager.Get(type, name); live && live->OnlyOne()) {
        manager.SetLast(live);
        // The order of the nodes has to follow the order of the list, which the line before has
        // changed.
        live->GetNode().SetAsLastSibling();
        live->Show();
        return *live;
    }

    // A new window shows itself.
    auto& window =
        dynamic_cast<Window&>(*ViewUtils::LoadView(type, name.value_or(ViewUtils::GetWindowResName(type)), false));
    window.SetVisible(true);
    if (&type == &TypeOf<Window>() || dynamic_cast<ILoading*>(&window)) return window;
    // The window is loaded by now, so if its steps cannot be made or started it is closed before
    // the error reaches the caller.
    try {
        if (PreLoadSteps steps = window.PreInitTasks(args); !steps.empty()) window.ShowAfter(std::move(steps));
    } catch (...) {
        window.Close(false);
        throw;
    }
    return window;
}

void Window::ShowAfter(PreLoadSteps steps) {
    const auto runner = IoC::Resolve<IWinPreLoad>();
    isPreloading_ = true;
    SetVisible(false);

    // As the last step it runs after the window's own: steps A and B become A, B, EndPreload. The
    // bare this is guarded by RunStep, which checks the window's handle before the call.
    steps.push_back(MakeAsyncInit([this] { EndPreload(); }));
    // The handler holds its own copy of the steps, which keeps them until the window is destroyed.
    // It is added before Load, so a window destroyed during loading unloads them too.
    onDestroyEvent_.Add(*this, [runner, steps] { runner->UnLoad(steps); });
    runner->Load(steps);
}

void Window::EndPreload() {
    isPreloading_ = false;
    if (!Alive()) return;
    SetDirt(true);  // Whatever it has painted so far lacked what the steps brought.
    SetVisible(true);
    Show();
}

std::shared_ptr<IPreLoad> Window::MakeAsyncInit(std::function<void()> loader, std::function<void()> unLoader) {
    // Either function may be empty: RunStep skips an empty loader, and the second lambda an empty
    // unLoader.
    return std::make_shared<AsyncLoadFunc<Window>>(
        [window = Handle(this), loader = std::move(loader)] { return RunStep(window, loader); },
        [unLoader = std::move(unLoader)](Window& /*window*/) {
            if (unLoader) unLoader();
        });
}

void Window::GoToWindow(const Type& type, const ResName& name, bool showPops) {
    // An open window is found by its class alone; the name matters only when a new one has to be
    // loaded.
    if (Window* const live = WindowManager::Instance().Get(type, std::nullopt)) return ReturnTo(*live, showPops);

    auto& window = dynamic_cast<Window&>(*ViewUtils::LoadWindow(type, false, name));
    if (window.GetWinType() == WinType::Full) return window.SetVisible(true);
    // The kind is known only once the window is loaded, so one of the wrong kind is closed again.
    window.Close(false);
    Log::Error("Go to window must full window.");
}

std::vector<Window*> Window::GetAllWindows() {
    return WindowManager::Instance().GetAllWindows();
}

std::vector<Window*> Window::GetAllWindows(WinType winType) {
    std::vector<Window*> windows = GetAllWindows();
    std::erase_if(windows, [winType](const Window* window) { return window->GetWinType() != winType; });
    return windows;
}

IAppQuitWin* Window::GetQuitWin() {
    return WindowManager::Instance().GetQuitWin();
}

void Window::CloseAllFloatWin() {
    // This walks a copy, so a Close that changes the manager's list does not upset the loop.
    for (Window* window : GetAllWindows(WinType::Float)) window->Close(true);
}

void Window::StartMemoryRecord() {
    MvcvmObjectDebugInfo::Start_Record();
}

void Window::ReportMemory() {
    MvcvmObjectDebugInfo::ReportAsync();
}

}  // namespace KDX
