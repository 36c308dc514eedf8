/*
 * Keeps the windows in one ordered list and settles, in the application loop, which of them are
 * shown. Adding or removing a window only raises IsDirt; LoopCheck lowers it, takes the windows
 * that are not background ones and hands them to one of two rules. In both rules a later window
 * covers an earlier one, so the order of the list decides the outcome. The searches for an open
 * window go through LiveWindows, which leaves out those that are closing.
 */
#include "framework/views/windows/window_manager.h"

#include <algorithm>
#include <functional>

#include "framework/views/application.h"
#include "framework/views/windows/window.h"
#include "platform/base/console.h"

namespace KDX {
namespace {

bool IsFull(const Window* window) {
    return window->GetWinType() == WinType::Full;
}

bool IsFullOrPop(const Window* window) {
    return IsFull(window) || window->GetWinType() == WinType::Pop;
}

/// -1 when none matches.
int LastIndexOf(const std::vector<Window*>& windows, bool (*matches)(const Window*)) {
    // With three windows and a match at index 1, rend() is two steps past the match, and 2 - 1
    // gives 1. Without a match the distance is 0, which gives -1.
    return static_cast<int>(windows.rend() - std::find_if(windows.rbegin(), windows.rend(), matches)) - 1;
}

Window* LastOf(const std::vector<Window*>& windows, bool (*matches)(const Window*)) {
    const int index = LastIndexOf(windows, matches);
    return index < 0 ? nullptr : windows[index];
}

void HideUnlessQuitWindow(Window& window) {
    if (!dynamic_cast<IAppQuitWin*>(&window)) window.Hide();
}

}  // namespace

WindowManager::WindowManager() {
    Application::Instance().OnLoopEvent.Add(*this, &WindowManager::LoopCheck);
    Application::Instance().OnPauseEvent.Add(*this, &WindowManager::PauseHandler);
}

bool WindowManager::AddToEnd(Window& win) {
    // Removing first keeps a window from being listed twice, and it also raises IsDirt for a
    // window that is new.
    Remove(win);
    winQueue_.emplace_back(&win);
    return true;
}

void WindowManager::Remove(const Window& win) {
    std::erase(winQueue_, &win);
    IsDirt = true;
}

void WindowManager::Pop() {
    if (const std::vector<Window*> windows = LiveWindows(); windows.size() > 1) windows.back()->Close();
}

void WindowManager::Clear() {
    // The list is emptied before the teardown, so a window that removes itself on the way does not
    // disturb this loop.
    for (Window* window : std::exchange(winQueue_, {})) {
        if (MvcmvObjectExtentions::IsExpired(window)) continue;
        console::RunGuarded([window] { window->BeforeDestroy(); });
        MvcmvObjectExtentions::SetExpired(*window, true);
    }
    Application::Instance().OnLoopEvent.Remove(*this);
    Application::Instance().OnPauseEvent.Remove(*this);
}

std::vector<Window*> WindowManager::GetAllWindows() const {
    return {winQueue_.begin(), winQueue_.end()};
}

std::vector<Window*> WindowManager::LiveWindows() const {
    std::vector<Window*> windows = GetAllWindows();
    std::erase_if(windows, std::mem_fn(&Window::IsClose));
    return windows;
}

IAppQuitWin* WindowManager::GetQuitWin() const {
    for (Window* window : winQueue_) {
        if (auto* const quitWindow = dynamic_cast<IAppQuitWin*>(window)) return quitWindow;
    }
    return nullptr;
}

IWindow* WindowManager::LastFullWin() const {
    return LastOf(LiveWindows(), IsFull);
}

IWindow* WindowManager::LastWin() const {
    return LastOf(LiveWindows(), IsFullOrPop);
}

Window* WindowManager::Get(const Type& type, const ResName& name) const {
    for (Window* window : LiveWindows()) {
        // A name is reduced to its node name before the comparison, and is read only when there is
        // one.
        if (type.IsInstance(*window) && (!name || window->UIViewName() == ViewUtils::NodeNameOf(*name))) return window;
    }
    return nullptr;
}

void WindowManager::SetLast(Window* win) {
    // A window that is not listed is not added.
    if (std::erase(winQueue_, win) > 0) winQueue_.emplace_back(win);
}

void WindowManager::PauseHandler(bool isPause) const {
    for (Window* window : GetAllWindows()) {
        // A handler called earlier in this loop may have ended a later window of the snapshot,
        // hence the test.
        if (window->Alive()) window->OnPauseStatusChanged(isPause);
    }
}

void WindowManager::LoopCheck() {
    // The flag falls before the work, so a change made while windows are shown or hidden is
    // checked in the next loop and not lost.
    if (!std::exchange(IsDirt, false)) return;

    std::vector<Window*> windows = GetAllWindows();
    // Background windows go before the index is taken, as lastFull must count in the same list
    // that the rule receives.
    std::erase_if(windows, [](const Window* window) { return window->GetWinType() == WinType::AlwaysBackground; });
    const int lastFull = LastIndexOf(windows, IsFull);
    autoShowFullWinFrontPopWindows ? ApplyFullAndPopRule(windows, lastFull) : ApplyPlainRule(windows, lastFull);
}

void WindowManager::ApplyPlainRule(const std::vector<Window*>& windows, int lastFull) {
    // Without a full window lastFull is -1, so every window here is shown.
    for (int i = 0; i < std::ssize(windows); ++i) i < lastFull ? windows[i]->Hide() : windows[i]->Show();
}

// Take Full A, Float F, Full B, Pop P, Pop Q, where lastFull is 2. Q is on top and shown, P is
// hidden only if Q asks for that, B is shown, F is left as it is and A is hidden.
void WindowManager::ApplyFullAndPopRule(const std::vector<Window*>& windows, int lastFull) {
    const Window* const top = LastOf(windows, IsFullOrPop);
    const Window* above = nullptr;  // The next window that does not float.
    // From the back, so that the window above is known before the one it may cover.
    for (int i = static_cast<int>(windows.size()) - 1; i >= 0; --i) {
        Window& window = *windows[i];
        const WinType kind = window.GetWinType();
        const bool isCovered =
            i < lastFull || (kind == WinType::Pop && above && above->HideBackgroundPopWinOnPopWinShow());

        window.SetIsTop(&window == top);
        if (!isCovered) {
            window.Show();
        } else if (kind != WinType::Float) {
            HideUnlessQuitWindow(window);
        }
        if (kind != WinType::Float) above = &window;
    }

    // Floating windows from before the last full one are moved in front of it. Going upwards keeps
    // their order among themselves.
    for (int i = 0; i < lastFull; ++i) {
        if (windows[i]->GetWinType() == WinType::Float) windows[i]->GetNode().SetAsLastSibling();
    }
}

}  // namespace KDX
