#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include "framework/core/objects/mvcvm_object_extentions.h"
#include "platform/reflection/reflect.h"

namespace KDX {

/// The base of a registered object that is not part of the scene. Make one with `Make`; the registry then
/// keeps it alive until it has expired and been purged.
class SharedObject : public virtual IMvcvmObject, public std::enable_shared_from_this<SharedObject> {
public:
    SharedObject(const SharedObject&) = delete;
    SharedObject& operator=(const SharedObject&) = delete;

    /// The second step of making an object, which `Make` takes care of.
    void Register() {
        MvcmvObjectExtentions::OnCustruct(*this);
        OnRegistered();
    }

protected:
    SharedObject() = default;

    /// The last step of an object's set-up.
    virtual void OnRegistered() {}
};

/// Constructs an object and then registers it, so that the hooks run by the registration see it whole.
template <std::derived_from<SharedObject> T, class... Args>
std::shared_ptr<T> Make(Args&&... arguments) {
    TypeOf<T>();  // Its name and markers must be known to the registry.
    auto object = std::make_shared<T>(std::forward<Args>(arguments)...);
    object->Register();
    return object;
}

/// The owning pointer of an object that `Make` made; null for null.
template <std::derived_from<SharedObject> T>
std::shared_ptr<T> Share(T* object) {
    return object ? std::shared_ptr<T>(object->shared_from_this(), object) : nullptr;
}

}  // namespace KDX
