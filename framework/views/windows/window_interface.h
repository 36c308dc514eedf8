#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/view/view_interface.h"
#include "framework/data/preload/pre_load.h"
#include "platform/base/event.h"

namespace KDX {

/// How the window manager treats a window. A template gives the name.
enum class WinType : std::int16_t {
    AlwaysBackground = -1,  ///< The manager never shows or hides it.
    Full = 1,               ///< Covers the screen, and so hides the windows before it.
    Pop = 2,                ///< Lies over the last full window, and may hide the pop-up before it.
    Float = 3,              ///< Stays in front, and no full window hides it.
};

void ReadJson(WinType& type, const Json& json);

class IWindow : public virtual IView {
public:
    virtual WinType GetWinType() const = 0;
    virtual void SetWinType(WinType type) = 0;

    virtual void Show() = 0;
    /// For good, with its animation.
    virtual void Close() = 0;
    /// For the window manager: the window stays in its list.
    virtual void Hide() = 0;

    /// From the window's start on.
    virtual bool IsUIReady() const = 0;

    virtual bool TouchEnable() const = 0;
    virtual void SetTouchEnable(bool enable) = 0;
};

/// The window that asks whether to quit. The manager never hides it.
class IAppQuitWin : public virtual IWindow {
public:
    Event<IAppQuitWin*> OnQuitButtonClickEvent;
};

/// A window that shows the progress of loading. It is never asked for preload steps of its own.
class ILoading : public virtual IWindow {
public:
    virtual void SetLoadingType(LoadType type) = 0;
};

using PreLoadSteps = std::vector<std::shared_ptr<IPreLoad>>;

/// The service that runs a window's preload steps, in their order. An app that has such windows registers one.
class IWinPreLoad : public virtual Object {
public:
    virtual void Load(const PreLoadSteps& loader) = 0;
    /// When the window is destroyed.
    virtual void UnLoad(const PreLoadSteps& loader) = 0;
};

}  // namespace KDX
