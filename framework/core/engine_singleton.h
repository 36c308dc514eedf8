#pragma once

#include "framework/core/singleton.h"
#include "platform/base/object.h"

namespace KDX {

/// The hooks of an `EngineSingleton`.
class EngineSingletonBase : public virtual Object {
protected:
    /// Makes the next loop run `OnDirt`, once however often this is called.
    void SetDirt() { isDirt_ = true; }

    /// Every application loop. An override calls this first.
    virtual void LoopEventHandler();
    virtual void OnPauseEventHandler(bool /*isPause*/) {}
    /// Right after construction.
    virtual void OnInit() {}
    /// When the application exits. An override calls this last.
    virtual void OnUnInit();
    /// In the first loop, and in the one after each `SetDirt`.
    virtual void OnDirt() {}

private:
    template <class T>
    friend class EngineSingleton;

    void JoinApplication();

    bool isDirt_ = true;
};

/// The base of a plain service that follows the application's loop, pauses and exit.
template <class T>
class EngineSingleton : public EngineSingletonBase {
public:
    static T& Instance() {
        return Core::SingletonExtention::GetOrMakeSingleton<T>([] {
            auto service = std::make_shared<T>();
            service->JoinApplication();
            return service;
        });
    }
};

}  // namespace KDX
