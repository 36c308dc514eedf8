#pragma once

#include "framework/views/root/ui_root.h"
#include "framework/views/windows/i18_window.h"

namespace KDX {

/// The base of the window that asks whether to quit.
template <class TData>
class AppQuitWinBase : public I18Window<TData>, public IAppQuitWin {
protected:
    /// For the quit button: hands this window to the root's `ExitApp`.
    void ExitApp() { OnQuitButtonClickEvent.Raise(this); }

    void OnBeforePain() override {
        I18Window<TData>::OnBeforePain();
        quitRequests_ =
            OnQuitButtonClickEvent.Subscribe([](IAppQuitWin* window) { UIRoot::Current()->ExitApp(window); });
    }

    void OnBeforeDestroy() override {
        quitRequests_.Cancel();
        I18Window<TData>::OnBeforeDestroy();
    }

private:
    Subscription quitRequests_;
};

}  // namespace KDX
