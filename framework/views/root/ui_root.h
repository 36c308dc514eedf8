#pragma once

#include "framework/data/settings/app_setting.h"
#include "framework/views/hooked_view.h"

namespace KDX {

class IAppQuitWin;

/// A view that takes other views in and lets them go.
class IChildrenControler : public virtual Object {
public:
    /// Puts the child under this view as soon as both are alive.
    virtual void AddAsync(IView* child) = 0;
    /// Destroys the child, when it is below this view.
    virtual void Remove(IView* child) = 0;
};

/// The base of an app's one root component, on the node that carries the canvas for all windows. It starts the
/// framework, opens the first window, drives the `Application` and ends it.
class UIRoot : public HookedView<>, public IChildrenControler {
public:
    static void Describe(TypeBuilder<UIRoot>& type);

    /// The one that has started the application; null before that.
    static Handle<UIRoot> Current();
    static AppSetting& Setting() { return AppSetting::Default(); }

    void AddAsync(IView* child) override;
    void Remove(IView* child) override;

    /// What the back key leads to.
    void HandleQuit();
    /// Ends the run. An override may rather show `win`, the quit window, which is null when none is open.
    virtual void ExitApp(IAppQuitWin* win);

    /// In the editor, keeps the first window from opening.
    bool IsDesignerMode = false;
    /// Whether the back key is handled.
    bool EnableKeyEvent = true;

protected:
    UIRoot() = default;

    // An override of any of these calls it.
    void OnCreate() override;
    void OnUpdate() override;
    void OnAppPause(bool paused) override;
    void OnDestroy() override;

    /// The whole start-up, ending with `ShowMainWin`. An override registers the app's own services before it calls
    /// this.
    virtual void OnInitEnv();
    /// Opens the settings' loading window or, when they name none, the main window.
    void ShowMainWin() const;
    /// Once a frame.
    virtual void HandleKeyDown();

private:
    void SetFPS(const AppSetting& setting);
};

}  // namespace KDX
