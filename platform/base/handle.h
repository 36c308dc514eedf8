#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

#include "platform/base/object.h"

namespace platform {

[[noreturn]] void ThrowNullHandle(const std::type_info& handleType);

/// A weak reference to an `Object`: null when zeroed, and null again once the object is destroyed.
/// It converts to a plain pointer, which is good until the end of the frame. Going through a null
/// handle with `->` or `*` throws instead of crashing.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Handle(U* object) : object_(object) {
        if (object) lifetime_ = object->Lifetime();
    }

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return lifetime_.expired() ? nullptr : object_; }
    operator T*() const { return Get(); }

    T* operator->() const { return &**this; }
    T& operator*() const {
        T* const object = Get();
        if (!object) ThrowNullHandle(typeid(Handle));
        return *object;
    }

private:
    T* object_ = nullptr;
    std::weak_ptr<const void> lifetime_;
};

template <class T>
Handle(T*) -> Handle<T>;

/// Wraps `action` so that calling it does nothing once `owner` is destroyed. This is the way to hand
/// a callback that captures `this` to something that the object does not own.
template <class Action>
auto WhileAlive(const Object& owner, Action action) {
    return [lifetime = owner.Lifetime(), action = std::move(action)](
               auto&&... arguments) mutable -> decltype(void(action(std::forward<decltype(arguments)>(arguments)...))) {
        if (!lifetime.expired()) action(std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace platform
