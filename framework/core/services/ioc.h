#pragma once

#include <functional>
#include <stdexcept>

#include "framework/core/services/resolver.h"

namespace KDX {

class IocException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The run's service container. Safe to use from any thread.
namespace IoC {

/// Holds the file and directory utilities from its first use on.
IResolver& GetResolver();

template <class T>
std::shared_ptr<T> Register() {
    return GetResolver().Register<T>();
}

template <class T>
bool Exist() {
    return GetResolver().Resolve<T>() != nullptr;
}

/// Throws an `IocException` when there is none.
template <class T>
std::shared_ptr<T> Resolve() {
    auto service = GetResolver().Resolve<T>();
    if (!service) throw IocException("not resolve " + TypeOf<T>().FullName());
    return service;
}

template <class T>
std::vector<std::shared_ptr<T>> ResolveAll() {
    return GetResolver().ResolveAll<T>();
}

template <class T>
void InvorkeAll(const std::function<void(T&)>& eachHandler) {
    if (!eachHandler) return;
    for (const auto& service : ResolveAll<T>()) eachHandler(*service);
}

}  // namespace IoC
}  // namespace KDX
