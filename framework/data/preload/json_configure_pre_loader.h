#pragma once

#include "framework/core/objects/mvcvm_object_manager.h"
#include "framework/data/objects/data_base.h"
#include "framework/data/preload/pre_load_step.h"

namespace KDX {

/// Loads the configured data object `T` from the text that `SetName` names.
template <std::derived_from<DataBase> T>
class JsonConfigurePreLoader : public PreLoadStep {
public:
    JsonConfigurePreLoader() : PreLoadStep({}) {}

    /// Gives the step back, for chaining.
    std::shared_ptr<JsonConfigurePreLoader> SetName(std::string jsonName) {
        SetTagName(std::move(jsonName));
        return {shared_from_this(), this};
    }

    void UnLoad() override {
        if (const auto data = MvcvmObjectManager::Instance().Get<T>(TagName())) {
            MvcmvObjectExtentions::SetExpired(*data, true);
        }
    }

private:
    Task<> Run(const StepProgress& /*progress*/) override { co_await DataBase::LoadJsonConfigureAsync<T>(TagName()); }
};

}  // namespace KDX
