#include "framework/data/localization/i18_setting.h"

#include "framework/data/localization/i18_tables.h"
#include "platform/host/device.h"
#include "platform/host/services.h"
#include "platform/text/strings.h"

namespace KDX {
namespace {

constexpr const char* kFallbackCode = "en";

struct Cache {
    std::shared_ptr<I18Setting> setting;
};

std::shared_ptr<LocalItem> FindLanguage(std::string_view request) {
    const auto languages = LocalJsonArray::Get();
    return languages ? languages->Match(request) : nullptr;
}

}  // namespace

REFLECT(I18Setting) {
    type.Name("KDX.Engine.UI.I18Setting");
    type.Base<DataBase>();
    type.Mark<SaveEncryptionDataToLocalAttribute>();
    type.Mark<DestroyOnAppExitAttribute>();
    type.Field("LocalI18", &I18Setting::localI18_);
}

I18Setting::I18Setting() : localI18_(ToLower(Device().locale)) {}

std::shared_ptr<I18Setting> I18Setting::Setting() {
    return GetData(PerRun<Cache>().setting);
}

std::string I18Setting::LocalI18Code() {
    const auto setting = Setting();
    return setting ? setting->LocalI18() : "";
}

std::string I18Setting::LoalI18Name() {
    const auto setting = Setting();
    return setting ? setting->LocalI18Name() : "";
}

bool I18Setting::IsZh() {
    return Contains(LocalI18Code(), "zh");
}

void I18Setting::SetI18(std::string_view code) {
    if (const auto setting = Setting()) setting->SetI18Local(code);
}

const std::string& I18Setting::LocalI18Name() {
    if (localI18Name_.empty()) {
        if (const auto language = FindLanguage(localI18_)) localI18Name_ = language->Text;
    }
    return localI18Name_;
}

std::string I18Setting::MatchI18Code(std::string_view local) {
    const auto language = FindLanguage(local);
    return language && !language->I18Code.empty() ? language->I18Code : kFallbackCode;
}

void I18Setting::SetI18Local(std::string_view local) {
    const auto language = FindLanguage(local);
    const std::string code = MatchI18Code(local);
    if (code == localI18_) return;

    localI18_ = code;
    localI18Name_ = language ? language->Text : "";
    SetDirt();
}

}  // namespace KDX
