#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/prelude.h"
#include "platform/base/math.h"
#include "platform/reflection/type.h"

namespace KDX {

enum class PlayerScreen { Portrait, PortraitUpsideDown, LandscapeRight, LandscapeLeft, AutoRotation };
enum class MobileFPS { Normal = 1, Hight = 2 };

/// The framework's settings, its folder conventions and the key of its stored data.
class AppSetting {
public:
    /// The heading under which an editor groups a setting.
    struct HeaderAttribute : Marker {
        explicit HeaderAttribute(std::string name) : Name(std::move(name)) {}
        const std::string Name;
    };

    static constexpr std::size_t EKSize = 16;

    static void Describe(TypeBuilder<AppSetting>& type);

    /// The run's settings: those of the resource "Setting" over the defaults below. The first call, and each forced
    /// one, reads them and derives the key; make those on the main thread. The reference is good for the whole run.
    static AppSetting& Default(bool forceReLoad = false);
    /// Settings from the text of a "Setting" asset. Throws a `KDXException` when it gives no "KeySalt": a key
    /// derived from the default zeros would read none of the data written under the real one.
    static AppSetting Parse(std::string_view text);

    /// Derives the key from the shipped seed file and the salt. Throws a `KDXException` without a seed.
    void LoadKey(bool forceReLoad);
    /// The data key; empty before `LoadKey`. Never log it.
    const std::string& EK() const { return ek_; }
    std::string EKBaseString() const;

    // Diagnostics.
    bool IsDebugPlayer = false;
    bool EnableLog = false;
    bool AudioLog = false;
    bool SaveDataLog = false;
    bool DataDirtLog = false;
    bool SetUIValueLog = false;
    bool ShowFPS = false;
    bool EnableTestUI = false;

    // The screen.
    Vec2 Design{720, 1280};
    KDX::PlayerScreen PlayerScreen = KDX::PlayerScreen::Portrait;
    /// Applies the frame-rate rule of mobile devices everywhere.
    bool SimulateMobileDevicesFPS = false;
    /// 30 frames a second instead of 60, where that rule applies.
    bool MobilPowerOptimize = true;
    bool IsZhForceBold = true;

    // Start-up.
    float DelayLoadInSecond = 0.5F;
    /// The names of templates, with their extension.
    std::string LoadingWin() const;
    std::string GameMainWin() const;
    /// Only ever true in the editor.
    bool OnEditorEntryGameDeleteUserData() const;

    // Patches. Without the server's address there are none.
    std::string Cdn;
    bool OnPatchErrorEntryGame = false;
    std::vector<std::string> AotAsm{"KDX.Game"};
    bool CRLRunttimeEnable() const { return !AotAsm.empty(); }

    // The build.
    std::vector<std::string> AllScenes{"Assets/KDXGameApp/GameScenes/Main.json"};
    std::string GameAsmNamespace = "KDXGame";
    bool IsBusinessPlayer = true;
    bool backNativeOutput = false;

    // The data key. Data written with one seed and salt cannot be read with another.
    std::string LicenseFileName = "LicenseKey.txt";
    std::array<std::uint8_t, EKSize> KeySalt{};
    bool IsUsedEncrptyFileFlag = false;

    // Names.
    static constexpr std::string_view gameProjectDirName = "KDXGameApp";
    static constexpr std::string_view SoundDirName = "Sound";
    static constexpr std::string_view UITextureDirName = "UITextures";
    static constexpr std::string_view GenerateSpriteAtlasDir = "GenerateUITexturesAtlas";
    static constexpr std::string_view I18LocalJsonName = "local";
    /// The folder of the bundles, both among the shipped assets and in the data folder.
    static constexpr std::string_view Patch2PlayerDirName = "dres";

    // The paths by which the loader knows assets.
    static std::string GameAppDir() { return "Assets/KDXGameApp/"; }
    static std::string GetGameDynamicsResDirNoEndSplit() { return GameAppDir() + "GameDynamicRes"; }
    static std::string GameDynamicsResDir() { return GetGameDynamicsResDirNoEndSplit() + "/"; }
    static std::string GameConfigureDirName() { return GameDynamicsResDir() + "Configure/json/"; }
    static std::string GameI18InJsonName() { return GameConfigureDirName() + "zh-cn.json"; }
    static std::string UITextureRoot() { return GameDynamicsResDir().append(UITextureDirName); }
    static std::string Emoji() { return GameDynamicsResDir() + "/Emoji"; }
    static std::string UIViewsViewsRoot() { return GameDynamicsResDir() + "UIViews/"; }
    static std::string GameViewsDir() { return UIViewsViewsRoot() + "Windows/"; }
    static std::string SoundRoot() { return GameDynamicsResDir().append(SoundDirName) + "/"; }

    // The paths of an app's project, for its tools.
    static std::string GameScriptDirName() { return GameAppDir() + "GameScripts/"; }
    static std::string JsonObjectOutName() { return GameScriptDirName() + "Data/GameJsonConfigure.h"; }
    static std::string I18ObjectOutName() { return GameScriptDirName() + "Data/GameI18Data.h"; }
    static std::string Path() { return GameAppDir() + "Resources/Setting.asset"; }

private:
    std::string loadingWin_ = "Loading/LoadingWin";
    std::string gameMainWin_ = "HomeWin";
    bool onEditorEntryGameDeleteUserData_ = false;
    bool enableHotUpdate_ = false;
    std::string ek_;
};

}  // namespace KDX
