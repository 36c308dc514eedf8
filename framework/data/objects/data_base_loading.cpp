// How `DataBase` finds and loads data objects.

#include "framework/core/helpers/json_utils.h"
#include "framework/core/io/file.h"
#include "framework/core/log/log.h"
#include "framework/core/objects/mvcvm_object_manager.h"
#include "framework/core/services/ioc.h"
#include "framework/core/tasks/on_worker.h"
#include "framework/data/loading/player_loader_interface.h"
#include "framework/data/objects/data_base.h"
#include "framework/data/objects/stored_forms.h"
#include "framework/data/settings/app_setting.h"
#include "framework/views/application.h"
#include "platform/resources/resources.h"

namespace KDX {
namespace {

KDXException LoadFailure(std::string_view source, const Type& type) {
    return KDXException(Format("load {0} => {1} fail.", source, type.FullName()));
}

std::string ConfigurePath(const std::string& jsonName) {
    return AppSetting::GameConfigureDirName() + jsonName + ".json";
}

/// Empty when there is none.
std::string ReadConfigure(const std::string& jsonName) {
    const auto asset = IoC::Resolve<IPlayerLoader>()->LoadAsset<TextAsset>(ConfigurePath(jsonName));
    return asset ? asset->text : std::string();
}

bool Configure(DataBase& data, const std::string& jsonName, std::string_view json) {
    return dynamic_cast<IJsonConfigure&>(data).InitWithJson(jsonName, json);
}

}  // namespace

std::shared_ptr<DataBase> DataBase::Class::MakeRegistered() const {
    auto data = construct();
    data->Register();
    return data;
}

std::shared_ptr<DataBase> DataBase::Class::Deserialize(std::string_view json, std::string_view source) const {
    const Json tree = json.empty() ? Json() : ParseJson(json);
    if (tree.is_null()) throw LoadFailure(source, type);

    auto data = MakeRegistered();
    try {
        JsonUtils::Populate(*data, tree);
    } catch (...) {
        // Half filled, it must neither be found nor keep the name from the object that takes its place.
        MvcmvObjectExtentions::SetExpired(*data, true);
        throw;
    }
    return data;
}

std::shared_ptr<DataBase> DataBase::GetDataHandler(const Class& dataClass, const std::string& name) {
    if (!Application::Instance().IsAlive()) return nullptr;
    AppSetting::Default();

    const bool isStored = dataClass.type.Has<SaveEncryptionDataToLocalAttribute>();
    IMvcvmObject* const live = MvcvmObjectManager::Instance().Get(dataClass.type, isStored ? std::string() : name);
    if (live) return Share(dynamic_cast<DataBase*>(live));

    if (auto stored = LoadFromPrefs(dataClass)) return stored;
    if (auto configured = LoadJsonConfigure(dataClass, name)) return configured;
    if (auto exported = LoadFromPlayExportData(dataClass)) return exported;
    return dataClass.MakeRegistered();
}

std::shared_ptr<DataBase> DataBase::LoadFromPrefs(const Class& dataClass) {
    const Type& type = dataClass.type;
    if (!type.Has<SaveEncryptionDataToLocalAttribute>()) return nullptr;
    if (!StoredForms::HasEntry(type)) return dataClass.MakeRegistered();
    try {
        const auto json = StoredForms::ReadEntry(type);
        return json ? dataClass.Deserialize(*json, type.FullName()) : nullptr;
    } catch (...) {
        Log::Error("解析本地数据失败,密钥不匹配? 异常:{0}", CurrentErrorText());
        return nullptr;
    }
}

std::shared_ptr<DataBase> DataBase::LoadFromPlayExportData(const Class& dataClass) {
    if (!dataClass.type.Has<ExportJsonToLocalAsyncAttribute>()) return nullptr;
    const std::string path = StoredForms::ExportPath(dataClass.type);
    try {
        const std::string json = IO::File::ReadAllString(path).value_or("");
        return json.empty() ? dataClass.MakeRegistered() : dataClass.Deserialize(json, "export json " + path);
    } catch (...) {
        Log::Error("解析本地数据失败,异常:{0}", CurrentErrorText());
        return nullptr;
    }
}

std::shared_ptr<DataBase> DataBase::LoadJsonConfigure(const Class& dataClass, const std::string& jsonName) {
    if (!dataClass.isJsonConfigure) return nullptr;
    const std::string name = jsonName.empty() ? std::string(dataClass.type.ShortName()) : jsonName;
    const std::string json = ReadConfigure(name);
    if (json.empty()) return nullptr;

    auto data = dataClass.MakeRegistered();
    if (Configure(*data, name, json)) return data;
    MvcmvObjectExtentions::SetExpired(*data, true);
    throw LoadFailure(ConfigurePath(name), dataClass.type);
}

Task<std::shared_ptr<DataBase>> DataBase::LoadJsonConfigureAsync(Class dataClass, std::string jsonName) {
    if (!dataClass.isJsonConfigure) co_return nullptr;
    const std::string json = ReadConfigure(jsonName);
    if (json.empty()) throw LoadFailure(ConfigurePath(jsonName), dataClass.type);

    // Registered only afterwards, so that no lookup can reach it while the worker fills it.
    const auto data = dataClass.construct();
    const bool isFilled = co_await OnWorker([&] { return Configure(*data, jsonName, json); });
    if (!isFilled) throw LoadFailure(ConfigurePath(jsonName), dataClass.type);
    data->Register();
    co_return data;
}

}  // namespace KDX
