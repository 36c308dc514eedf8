#include "framework/data/localization/i18.h"

#include <utility>

#include "framework/core/objects/mvcvm_object_manager.h"
#include "framework/core/tasks/engine_thread.h"
#include "framework/data/localization/i18_setting.h"
#include "framework/data/settings/app_setting.h"
#include "framework/views/application.h"

namespace KDX {
namespace {

template <class T>
void ExpireIfLive(std::string_view name = {}) {
    if (const auto data = MvcvmObjectManager::Instance().Get<T>(name)) MvcmvObjectExtentions::SetExpired(*data, true);
}

bool TryLoadTable(const std::string& code) {
    return MvcvmObjectManager::Instance().Get<I18Array>(code) || DataBase::LoadJsonConfigure<I18Array>(code);
}

}  // namespace

REFLECT(I18) {
    type.Name("KDX.Engine.UI.I18");
    type.Base<DataBase, IPreLoad>();
}

I18::I18() : exit_(Application::Instance().OnExitEvent.Subscribe([this] { OnApplicationExit(); })) {
    if (const auto setting = GetData<I18Setting>()) {
        settingChanges_ = setting->OnDataChangedEvent.Subscribe([this] { Load(); });
    }
}

std::string I18::FormatText(std::string_view key, std::span<const FormatArg> args) {
    const auto table = GetI18Array();
    std::string format = table ? (*table)[key].value_or("") : "";
    if (format.empty()) throw KDXEngineException(Format("not found i18 key:{0}", key));
    return args.empty() ? format : FormatList(format, args);
}

bool I18::ReloadI18() {
    AppSetting::Default();
    ExpireIfLive<I18Array>();
    LocalSupports();
    const std::string code = I18Setting::LocalI18Code();
    const bool isFirstReload = std::exchange(isFirstReload_, false);
    if (!TryLoadTable(code)) {
        // At first the code is the device's locale ("de-de"), which names no table until it is matched against the
        // list of languages ("de"). That is tried at the first reload only, and taken only when the matched table is
        // there: otherwise the setting would flip between two missing tables, saved and announced on every frame.
        const std::string matched = isFirstReload ? I18Setting::MatchI18Code(code) : code;
        if (matched != code && TryLoadTable(matched)) {
            I18Setting::SetI18(code);
        } else {
            GetData<I18Array>(code);  // an empty table: every key fails
        }
    }
    isComplate_ = true;
    return true;
}

void I18::Load() {
    ReloadI18();
    OnLocalSettingChangedEvent.Raise();
}

Task<> I18::LoadAsync(std::shared_ptr<LoadingWinData> /*data*/, int /*count*/, int /*index*/) {
    const auto self = Share(this);
    const bool isLoaded = co_await EngineThread::RunOnUIThread([self] { return self->ReloadI18(); });
    error_ = isLoaded ? Error::No_Error : Error::LOAD_FAIL;
}

void I18::UnLoad() {
    settingChanges_.Cancel();
    ExpireIfLive<LocalJsonArray>(AppSetting::I18LocalJsonName);
    ExpireIfLive<I18Array>();
}

void I18::OnApplicationExit() {
    // The tables and the setting carry the marker that expires them now.
    exit_.Cancel();
    MvcmvObjectExtentions::SetExpired(*this, true);
}

}  // namespace KDX
