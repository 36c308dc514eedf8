#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/base/math.h"

namespace platform {

enum class OperatingSystem { Android, Ios, Desktop, Editor };

constexpr std::string_view NameOf(OperatingSystem system) {
    constexpr std::string_view kNames[] = {"Android", "iOS", "Desktop", "Editor"};
    return kNames[static_cast<int>(system)];
}

enum class Orientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

/// What the app can know of the machine that it runs on. The host fills it in once; tests may change it.
struct DeviceInfo {
    OperatingSystem system = OperatingSystem::Android;

    /// In pixels. World space is this screen, with the origin at its bottom-left corner.
    Vec2 screenSize{540, 960};
    /// The part of the screen that no notch covers; the whole screen when left empty.
    Rect safeArea;
    float dpi = 96;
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
        return screenSize.x > screenSize.y ? Orientation::LandscapeLeft : Orientation::Portrait;
    }
    Rect SafeArea() const { return safeArea.IsEmpty() ? Rect::FromMinMax({0, 0}, screenSize) : safeArea; }
};

}  // namespace platform
