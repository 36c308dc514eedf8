#include "framework/data/settings/app_setting.h"

#include "framework/core/log/log.h"
#include "framework/core/view/window_names.h"
#include "framework/data/envelope/data_key.h"
#include "framework/data/envelope/version.h"
#include "framework/views/application.h"
#include "platform/host/device.h"
#include "platform/reflection/reflect.h"
#include "platform/resources/resources.h"
#include "platform/text/digest.h"

namespace KDX {
namespace {

constexpr std::string_view kResourceName = "Setting";
constexpr const char* kKeySaltField = "KeySalt";

struct Cache {
    bool isLoaded = false;
    AppSetting setting;
};

std::string ReadShipped(std::string_view file) {
    return Assets().Files().ReadFile(file).value_or("");
}

}  // namespace

REFLECT(AppSetting) {
    type.Name("KDX.Engine.AppSetting");
    const auto field = [&type](const char* heading, const char* name, auto member) {
        type.Field(name, member).template Mark<HeaderAttribute>(heading);
    };
    field("Diagnostics", "_Debug", &AppSetting::IsDebugPlayer);
    field("Diagnostics", "_Log", &AppSetting::EnableLog);
    field("Diagnostics", "_AudioLog", &AppSetting::AudioLog);
    field("Diagnostics", "SaveDataLog", &AppSetting::SaveDataLog);
    field("Diagnostics", "DataDirtLog", &AppSetting::DataDirtLog);
    field("Diagnostics", "SetUIValueLog", &AppSetting::SetUIValueLog);
    field("Diagnostics", "_ShowFps", &AppSetting::ShowFPS);
    field("Screen", "_Fps", &AppSetting::SimulateMobileDevicesFPS);
    field("Diagnostics", "_EnableTest", &AppSetting::EnableTestUI);
    field("Start-up", "_DelayLoadInSecond", &AppSetting::DelayLoadInSecond);
    field("Build", "AllScenes", &AppSetting::AllScenes);
    field("Start-up", "_LoadingWin", &AppSetting::loadingWin_);
    field("Start-up", "_GameMainWin", &AppSetting::gameMainWin_);
    field("Start-up", "_OnEditorEntryGameDeleteUserData", &AppSetting::onEditorEntryGameDeleteUserData_);
    field("Patches", "_EnableHotUpdate", &AppSetting::enableHotUpdate_);
    field("Patches", "_cdn", &AppSetting::Cdn);
    field("Patches", "_OnPatchErrorEntryGame", &AppSetting::OnPatchErrorEntryGame);
    field("Patches", "_AotAsm", &AppSetting::AotAsm);
    field("Build", "GameAsmNamespace", &AppSetting::GameAsmNamespace);
    field("Screen", "FoceZHBold", &AppSetting::IsZhForceBold);
    field("Build", "_IsBusinessPlayer", &AppSetting::IsBusinessPlayer);
    field("Build", "_backNativeOutput", &AppSetting::backNativeOutput);
    field("Screen", "_Design", &AppSetting::Design);
    field("Screen", "_PlayerScreen", &AppSetting::PlayerScreen);
    field("Screen", "MobilPowerOptimize", &AppSetting::MobilPowerOptimize);
    field("Data key", "LicenseFileName", &AppSetting::LicenseFileName);
    field("Data key", kKeySaltField, &AppSetting::KeySalt);
}

AppSetting& AppSetting::Default(bool forceReLoad) {
    Cache& cache = PerRun<Cache>();
    if (cache.isLoaded && !forceReLoad) return cache.setting;

    // Only a whole result is kept: settings without their key would lose whatever is saved with them.
    const auto text = Assets().LoadText(kResourceName);
    if (!text) throw KDXException(Format("not found settings: {0}", kResourceName));
    AppSetting loaded = Parse(*text);
    loaded.LoadKey(true);
    cache = {true, std::move(loaded)};
    Log::Info("加载:{0}", kResourceName);
    return cache.setting;
}

AppSetting AppSetting::Parse(std::string_view text) {
    const Json json = Json::parse(text);
    if (!json.is_object() || !json.contains(kKeySaltField)) {
        throw KDXException(Format("the settings give no \"{0}\", which the data key needs", kKeySaltField));
    }
    AppSetting setting;
    FromJson(json, setting);
    return setting;
}

void AppSetting::LoadKey(bool forceReLoad) {
    if (!ek_.empty() && !forceReLoad) return;

    const std::string file =
        Format("{0}/{1}", Patch2PlayerDirName, BetterAssets::Version::GetFileName(LicenseFileName));
    std::string seed = ReadShipped(file);
    if (seed.empty() && Application::IsEditor()) seed = ReadShipped(GameAppDir() + LicenseFileName);
    if (seed.empty()) throw KDXException("not found file: " + (Device().assetFolder / file).string());
    ek_ = DeriveDataKey(seed, KeySalt);
}

std::string AppSetting::EKBaseString() const {
    return EncodeBase64(ek_);
}

std::string AppSetting::LoadingWin() const {
    return std::string(loadingWin_).append(kTemplateExtension);
}

std::string AppSetting::GameMainWin() const {
    return std::string(gameMainWin_).append(kTemplateExtension);
}

bool AppSetting::OnEditorEntryGameDeleteUserData() const {
    return onEditorEntryGameDeleteUserData_ && Application::IsEditor();
}

}  // namespace KDX
