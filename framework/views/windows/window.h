#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/views/hooked_view.h"
#include "framework/views/loading/view_loading.h"
#include "framework/views/windows/window_interface.h"
#include "framework/views/windows/window_manager.h"

namespace platform {
class Animator;
class Image;
}  // namespace platform

namespace KDX {

/// In the order of a window's life; it is alive before `WILL_CLOSE`. The base never sets `SHOW_END`.
enum class WindowStatus { NOT_INIT, SHOW, SHOW_END, HIDE, WILL_CLOSE, UN_INIT };

/// The states of a window's animator.
enum class WindowsAnimatorName { Open, Close };

std::vector<std::string_view> EnumNames(WindowsAnimatorName);

namespace ViewTheadExtentions {

/// Until the window begins to close, or is destroyed.
[[nodiscard]] Task<> WaitClose(Handle<IWindow> window);

}  // namespace ViewTheadExtentions

/// A screen or dialog of an app. It puts itself under the root and into the window manager's list, which shows and
/// hides it; the app only opens and closes it. For one with data and logic, see `WindowOf`.
///
/// With an `Animator` on its node it plays the states "Open" and "Close", whose clips must end with a call of
/// "OnAnimatorComplate" that has the state's name as its argument.
class Window : public HookedView<>, public virtual IWindow {
public:
    /// A template's name, as for `ViewUtils::LoadView`. None: the class's own, see `ViewUtils::GetWindowResName`.
    using ResName = std::optional<std::string>;
    using Args = std::vector<Value>;

    static void Describe(TypeBuilder<Window>& type);

    // Opening and finding windows.

    /// Closes `closeWin`, then brings the live `T` forward or loads a new one. A new window with preload steps stays
    /// hidden until they end. Throws when it cannot be loaded, and when it has steps but the app no `IWinPreLoad`.
    template <std::derived_from<Window> T>
    static Handle<T> OpenWin(const ResName& name = {}, IWindow* closeWin = nullptr, const Args& args = {}) {
        return static_cast<T*>(&OpenWinHandler(TypeOf<T>(), name, closeWin, args));
    }

    /// Opens the window, and ends once that begins to close.
    template <std::derived_from<Window> T>
    static Task<> ShowAndWaitClose(const ResName& name = {}, const Args& args = {}) {
        return ViewTheadExtentions::WaitClose(OpenWin<T>(name, nullptr, args));
    }

    /// Goes back to the live `T`, closing the windows after it; `showPops` spares those up to the next full window.
    /// Without a live one it loads one, which must be a full window.
    template <std::derived_from<Window> T>
    static void GoToWindow(const ResName& name = {}, bool showPops = false) {
        GoToWindow(TypeOf<T>(), name, showPops);
    }

    template <class T>
    static Handle<T> Get() {
        return WindowManager::Instance().Get<T>();
    }

    template <class T>
    static bool Has(const ResName& name = {}) {
        return WindowManager::Instance().Get<T>(name) != nullptr;
    }

    /// Snapshots of the manager's list, hidden windows included.
    static std::vector<Window*> GetAllWindows();
    static std::vector<Window*> GetAllWindows(WinType winType);
    static IAppQuitWin* GetQuitWin();
    static void CloseAllFloatWin();

    /// See `MvcvmObjectDebugInfo`.
    static void StartMemoryRecord();
    static void ReportMemory();

    // Showing and closing. Each does nothing in a status that it does not fit.

    void Show() override;
    void Hide() final;
    void Close() final { Close(true); }
    virtual void Close(bool playAnimation);

    bool Alive() const final { return status_ < WindowStatus::WILL_CLOSE; }
    bool IsClose() const { return !Alive(); }
    /// From the end of its first entrance on.
    bool IsShowComplete() const { return isShowComplete_ && (isAdapted_ || !adaptive_); }
    /// Whether it is the last listed window that does not float.
    bool IsTop() const { return isTop_; }
    bool IsUIReady() const final { return isUIReady_; }

    /// Ends too when the window closes or is destroyed.
    [[nodiscard]] Task<> WaitUIReady();

    /// Runs the action after that much game time, unless the window has begun to close by then.
    void DelayOnWin(float second, std::function<void()> action);

    WinType GetWinType() const final { return winType_; }
    void SetWinType(WinType type) final { winType_ = type; }
    /// Whether it is fitted to the screen when it starts.
    bool Adaptive() const { return adaptive_; }
    /// Whether opening its class again brings this window forward instead of making another.
    virtual bool OnlyOne() const { return true; }
    /// Whether the pop-up before this window is hidden while it shows.
    virtual bool HideBackgroundPopWinOnPopWinShow() const { return true; }

    /// With false the pointer passes through the window.
    bool TouchEnable() const final;
    void SetTouchEnable(bool enable) final;
    /// With false an invisible layer over the content catches the pointer.
    void SetTouch(bool touch);

    /// Whether a repaint is pending.
    bool IsDirt() const { return isDirt_; }
    void SetDirt(bool dirt) { isDirt_ = dirt; }

    // Children.

    /// The view that takes the window's children: the one that the template names, or else the child "Content".
    IView* WinContent() const { return content_; }
    void SetUIViewName(std::string name) { GetNode().SetName(std::move(name)); }

    /// Puts the view under the content, or under the window when there is none.
    void AddAsync(IView* view);
    /// Makes a root of the child; nothing is destroyed.
    void Remove(IView* child);

    /// Loads a view and puts it directly under the window. Null when the window is gone by then.
    template <class T>
    Task<Handle<T>> AddAsync(std::string uiPath = {}) {
        const Handle<Window> window(this);
        const Handle<T> view = co_await ViewUtils::LoadViewAsync<T>(std::move(uiPath));
        if (ViewUtils::AddChildSync(window, view)) co_return view;
        view->Transform().Destroy();
        co_return nullptr;
    }

    template <class T>
    Handle<T> AddSync(std::string_view name, int subIndex) {
        const Handle<T> view = ViewUtils::AddChildSync<T>(this, name);
        view->Transform().SetSiblingIndex(subIndex);
        return view;
    }

    /// Runs `OnBeforeDestroy`, the first time only.
    void BeforeDestroy() final;

    Event<> OnShowCompleteEvent;
    /// When a close begins: the window is no longer alive, but still listed.
    Event<> OnCloseEvent;

protected:
    Window() = default;

    WindowStatus GetWindowStatus() const { return status_; }

    // An override of any of these calls it.
    void OnCreate() override;
    void OnEnable() override { OnEnableForceSetAnimatorState(); }
    void OnStart() override;
    void OnBeforePain() override;
    /// Repaints when that is pending.
    void OnUpdate() override;
    virtual void OnAnimatorComplate(WindowsAnimatorName actionName);
    virtual void HandleShowComplete();
    virtual void HandleCloseComplete();

    /// Handles the child "CloseBtn". A window without one describes this method with `DisableUIEventAttribute`.
    virtual void CloseBtn_ClickHandler() { Close(true); }

    /// What must be loaded before the window shows. A window that is opened as a plain `Window` is not asked.
    virtual PreLoadSteps PreInitTasks(const Args& /*args*/) { return {}; }
    /// A step for `PreInitTasks`. Each function runs on the main thread, and only while this window exists.
    std::shared_ptr<IPreLoad> MakeAsyncInit(std::function<void()> loader, std::function<void()> unLoader = nullptr);

    virtual void OnPain() {}
    virtual void OnEnableForceSetAnimatorState() {}
    virtual void OnPauseStatusChanged(bool /*isPause*/) {}
    virtual void OnTopChanged(bool /*isTop*/) {}
    /// Each time that it has come on top, once its first entrance has ended.
    virtual void OnTopedAndShow() {}

    // For an app's own use: the framework calls neither.
    virtual void PreInit() {}
    virtual void OnResetOrderLayer(int /*orderInLayerIndex*/) {}

private:
    friend class WindowManager;

    static Window& OpenWinHandler(const Type& type, const ResName& name, IWindow* willCloseOpener, const Args& args);
    static void GoToWindow(const Type& type, const ResName& name, bool showPops);
    void ShowAfter(PreLoadSteps steps);
    void EndPreload();

    void OnDestroy() final;
    void HandleDestroy();

    void ToShow();
    void BeginEntrance();
    Routine CompleteShowNextFrame();
    void HandleHide(bool playAnimation);
    /// Null unless the node's animator has that state.
    Animator* AnimatorFor(WindowsAnimatorName state) const;
    void OnClipEnded(const Value& stateName);

    void SetIsTop(bool isTop);
    Routine SetOnTop(bool isTop);
    Image& MakeTouchLayer();

    WinType winType_ = WinType::Full;
    bool adaptive_ = true;
    Handle<IView> content_;

    WindowStatus status_ = WindowStatus::NOT_INIT;
    bool isAdapted_ = false;
    bool isUIReady_ = false;
    bool isPreloading_ = false;
    bool isShowComplete_ = false;
    bool isTop_ = false;
    bool isDirt_ = true;
    bool isTornDown_ = false;
    bool isDestroyed_ = false;
    RoutineHandle entrance_;
    Handle<Image> touchLayer_;
    Event<> onDestroyEvent_;
};

}  // namespace KDX
