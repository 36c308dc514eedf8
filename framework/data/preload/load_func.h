#pragma once

#include <functional>
#include <utility>

#include "framework/data/preload/pre_load_step.h"
#include "platform/scene/node.h"
#include "platform/tasks/waits.h"

namespace KDX {

/// Destroys a node, or takes a component off its node.
void DestroyLoadedObject(Object& object);

/// A step that runs any asynchronous function, and keeps the object that it yields for `UnLoad`.
template <std::derived_from<Object> T>
class AsyncLoadFunc : public PreLoadStep {
public:
    using Loader = std::function<Task<Handle<T>>()>;
    using Unloader = std::function<void(T&)>;

    /// Without an unloader, unloading destroys the object.
    explicit AsyncLoadFunc(Loader loadFuncHandler, Unloader unLoadFuncHandler = nullptr)
        : PreLoadStep("LoadFunc"),
          LoadFuncHandler(std::move(loadFuncHandler)),
          UnLoadFuncHandler(unLoadFuncHandler ? std::move(unLoadFuncHandler) : DestroyLoadedObject) {}

    /// Nothing happens when the object is gone already.
    void UnLoad() override {
        if (T* const object = std::exchange(LoadedObj, nullptr); object && UnLoadFuncHandler)
            UnLoadFuncHandler(*object);
    }

    Handle<T> LoadedObj;
    Loader LoadFuncHandler;
    Unloader UnLoadFuncHandler;

private:
    Task<> Run(const StepProgress& /*progress*/) override {
        if (!LoadFuncHandler) co_return;
        const Handle<T> object = co_await LoadFuncHandler();
        co_await SwitchToMainThread();
        LoadedObj = object;
    }
};

/// The same for a plain function, which runs on the main thread.
class LoadFunc : public AsyncLoadFunc<Object> {
public:
    explicit LoadFunc(std::function<Handle<Object>()> loadFuncHandler, Unloader unLoadFuncHandler = nullptr);
};

}  // namespace KDX
