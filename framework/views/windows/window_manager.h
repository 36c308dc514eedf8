#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/views/windows/window_interface.h"
#include "platform/reflection/reflect.h"

namespace KDX {

class Window;

/// The list of the live windows, in the order in which they were opened or last shown. In the application loop after
/// a change it decides, by their kinds, which of them show and which is on top.
class WindowManager : public Core::Singleton<WindowManager>, public virtual Object {
public:
    /// A window is known by the file name of its template, whatever the folder and the extension. None matches all.
    using ResName = std::optional<std::string>;

    WindowManager();

    /// Moves a window that is listed already. Always true.
    bool AddToEnd(Window& win);
    void Remove(const Window& win);
    /// Closes the last window, unless it is the only one.
    void Pop();
    /// For the application's exit: tears every window down, and stops following the application.
    void Clear();

    /// A snapshot, good until the end of the frame.
    std::vector<Window*> GetAllWindows() const;

    // Each gives null when there is no such window. Only the first finds one that has just begun to close.
    IAppQuitWin* GetQuitWin() const;
    IWindow* LastFullWin() const;
    /// The last full or pop-up window.
    IWindow* LastWin() const;
    /// The first of that class and name.
    Window* Get(const Type& type, const ResName& name) const;

    template <class T>
    T* Get(const ResName& name = {}) const {
        return dynamic_cast<T*>(Get(TypeOf<T>(), name));
    }

    /// Moves a listed window to the end without asking for a check.
    void SetLast(Window* win);

    template <class T>
    void SetLast(const ResName& name = {}) {
        SetLast(Get(TypeOf<T>(), name));
    }

    /// Whether the next loop checks the list.
    bool IsDirt = true;
    /// With false, all before the last full window is hidden and all else shown, and no window is told that it is on
    /// top.
    bool autoShowFullWinFrontPopWindows = true;

private:
    std::vector<Window*> LiveWindows() const;
    void LoopCheck();
    void PauseHandler(bool isPause) const;
    static void ApplyPlainRule(const std::vector<Window*>& windows, int lastFull);
    static void ApplyFullAndPopRule(const std::vector<Window*>& windows, int lastFull);

    std::vector<Handle<Window>> winQueue_;
};

}  // namespace KDX
