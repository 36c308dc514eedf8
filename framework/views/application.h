#pragma once

#include <atomic>
#include <cstdint>
#include <string_view>

#include "framework/core/engine_version.h"
#include "framework/core/singleton.h"
#include "platform/base/event.h"
#include "platform/base/handle.h"

namespace platform {
class Canvas;
class Component;
}  // namespace platform

namespace KDX {

class AppSetting;

/// Where the frame loop, pauses and the exit reach the framework's services. The root component drives it; in an
/// app without one it is alive but raises nothing. For the main thread only.
class Application : public Core::Singleton<Application> {
public:
    static constexpr std::string_view Version = KDXEngineVersion::Version;
    static constexpr std::int64_t BuildCode = KDXEngineVersion::BuildCode;

    static bool IsMobilePlatform();
    static bool IsEditor();

    static AppSetting& GetAppSetting();
    static bool IsDebugPlayer();
    static bool IsShowDebugInfoOnScreen();
    static bool EnableLog();
    static bool EnableTestUI();

    /// Until `OnExit`.
    bool IsAlive() const { return isAlive_; }
    /// Null before `OnInit`.
    Handle<Component> GetUIRoot() const { return uiRoot_; }
    /// The engine draws without cameras: this is the canvas on the root's node, as found by the first call.
    Handle<Canvas> UICamera();

    /// Asks whoever listens to `OnSetQuitEvent` to start quitting.
    void SetQuit() const { OnSetQuitEvent.Raise(); }
    /// Hands the quit window, if one is open, to the root's `ExitApp`. Throws without a `UIRoot`.
    static void Quit();

    // For the root component.

    /// Registers the log sink and the asset loader, unless the app has brought its own.
    void OnInit(Component& root);
    void OnLoop() const { OnLoopEvent.Raise(); }
    void OnPause(bool pause) const { OnPauseEvent.Raise(pause); }
    void OnFocus(bool focus) const { OnFocusEvent.Raise(focus); }
    void OnAppExitKeyDown() const { OnExitAppKeyDownEvent.Raise(); }
    void OnExit();

    Event<> OnLoopEvent;
    Event<bool> OnFocusEvent;
    Event<bool> OnPauseEvent;
    Event<> OnExitAppKeyDownEvent;
    Event<> OnSetQuitEvent;
    Event<> OnExitEvent;

private:
    Handle<Component> uiRoot_;
    Handle<Canvas> uiCamera_;
    std::atomic<bool> isAlive_ = true;
};

}  // namespace KDX
