#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/base/math.h"
#include "platform/base/scene_changes.h"

namespace platform {

enum class OperatingSystem { Android, Ios, Desktop, Editor };

constexpr std::string_view NameOf(OperatingSystem system) {
    constexpr std::string_view kNames[] = {"Android", "iOS", "Desktop", "Editor"};
    return kNames[static_cast<int>(system)];
}

enum class Orientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

/// The device's screen, which canvases, safe areas and the pointer read. Every change goes through a setter that
/// marks it, so that the scenes are laid out and drawn afresh; nothing needs to look for one.
class DeviceScreen {
public:
    DeviceScreen() = default;
    /// In pixels.
    explicit DeviceScreen(Vec2 size) : size_(size) {}
    DeviceScreen(const DeviceScreen&) = default;
    /// Through the setters, so that it marks as they do.
    DeviceScreen& operator=(const DeviceScreen& other) {
        SetSize(other.size_);
        SetSafeArea(other.safeArea_);
        SetDpi(other.dpi_);
        return *this;
    }
    ~DeviceScreen() = default;

    /// In pixels. World space is this screen, with the origin at its bottom-left corner.
    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size) { AssignAndMark(size_, size); }

    /// The part of the screen that no notch covers; the whole screen unless one was set.
    Rect SafeArea() const { return safeArea_.IsEmpty() ? Rect::FromMinMax({0, 0}, size_) : safeArea_; }
    /// An empty rectangle stands for the whole screen.
    void SetSafeArea(Rect area) { AssignAndMark(safeArea_, area); }

    float Dpi() const { return dpi_; }
    void SetDpi(float dpi) { AssignAndMark(dpi_, dpi); }

private:
    Vec2 size_{540, 960};
    Rect safeArea_;
    float dpi_ = 96;
};

/// What the app can know of the machine that it runs on. The host fills it in once; tests may change it.
struct DeviceInfo {
    OperatingSystem system = OperatingSystem::Android;

    DeviceScreen screen;
    /// How the device is held; a desktop cannot tell.
    Orientation orientation = Orientation::Unknown;

    /// A BCP 47 tag, such as "en-US" or "zh-Hant-TW".
    std::string locale = "en-US";
    /// Random, and the same for as long as the data folder is kept.
    std::string uniqueId = "00000000000000000000000000000000";

    std::string appName = "Zazevovu";
    std::string appId = "com.zazevovu.solitaire";
    std::string appVersion = "1.0.0";
    bool isDebugBuild = false;

    std::filesystem::path assetFolder;
    /// Where the app keeps its own files.
    std::filesystem::path dataFolder;

    Orientation ScreenOrientation() const {
        return screen.Size().x > screen.Size().y ? Orientation::LandscapeLeft : Orientation::Portrait;
    }
};

}  // namespace platform
