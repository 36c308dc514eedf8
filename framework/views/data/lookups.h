#pragma once

#include <string>

#include "framework/core/objects/mvcvm_object_manager.h"
#include "framework/data/objects/data_base.h"

namespace KDX {

/// How view data and logic find the rest of the app. Without a name, each lookup takes the first live `T`.
/// The forms with a `cache` look only while it is null.
class Lookups {
public:
    /// See `DataBase::GetData`, which loads or makes what it does not find.
    template <class T>
    static std::shared_ptr<T> GetData(const std::string& name = {}) {
        return DataBase::GetData<T>(name);
    }

    template <class T>
    static std::shared_ptr<T> GetData(std::shared_ptr<T>& cache, const std::string& name = {}) {
        return DataBase::GetData<T>(cache, name);
    }

    template <class T>
    static std::shared_ptr<T> GetViewData(const std::string& name = {}) {
        return MvcvmObjectManager::Instance().Get<T>(name);
    }

    template <class T>
    static std::shared_ptr<T> GetViewData(std::shared_ptr<T>& cache, const std::string& name = {}) {
        return cache ? cache : cache = GetViewData<T>(name);
    }

    template <class T>
    static std::shared_ptr<T> GetLogic(const std::string& name = {}) {
        return MvcvmObjectManager::Instance().Get<T>(name);
    }

    template <class T>
    static std::shared_ptr<T> GetLogic(std::shared_ptr<T>& cache, const std::string& name = {}) {
        return cache ? cache : cache = GetLogic<T>(name);
    }

    template <class T>
    static Handle<T> GetView(const std::string& name = {}) {
        return MvcvmObjectManager::Instance().Get<T>(name);
    }

    template <class T>
    static Handle<T> GetView(Handle<T>& cache, const std::string& name = {}) {
        return cache ? cache : cache = GetView<T>(name);
    }
};

}  // namespace KDX
