#pragma once

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "framework/prelude.h"
#include "platform/reflection/reflect.h"

namespace KDX {

namespace ResolverExtention {

/// The name that a service gets when it is given none.
inline const std::string& GetResolverName(const Type& type) {
    return type.FullName();
}

template <class T>
const std::string& GetResolverName() {
    return GetResolverName(TypeOf<T>());
}

}  // namespace ResolverExtention

/// Services, registered by name and found by type. Registering under a taken name replaces the holder.
class IResolver {
public:
    virtual ~IResolver() = default;

    template <class T>
    std::shared_ptr<T> Register(std::string name = ResolverExtention::GetResolverName<T>()) {
        return Register(std::make_shared<T>(), std::move(name));
    }

    template <class T>
    std::shared_ptr<T> Register(std::shared_ptr<T> service,
                                std::string name = ResolverExtention::GetResolverName<T>()) {
        Put(std::move(name), service);
        return service;
    }

    /// In the order of their registration.
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll() const {
        std::vector<std::shared_ptr<T>> matches;
        for (const auto& service : Services()) {
            if (auto match = std::dynamic_pointer_cast<T>(service)) matches.push_back(std::move(match));
        }
        return matches;
    }

    /// A service of exactly that class wins over one that derives from it. Null when there is neither.
    template <class T>
    std::shared_ptr<T> Resolve() const {
        const auto matches = ResolveAll<T>();
        for (const auto& match : matches) {
            if (const T& service = *match; typeid(service) == typeid(T)) return match;
        }
        return matches.empty() ? nullptr : matches.front();
    }

protected:
    virtual void Put(std::string name, std::shared_ptr<Object> service) = 0;
    virtual std::vector<std::shared_ptr<Object>> Services() const = 0;
};

/// Safe to use from any thread.
class Resolver : public IResolver {
private:
    struct Entry {
        std::string name;
        std::shared_ptr<Object> service;
    };

    void Put(std::string name, std::shared_ptr<Object> service) override;
    std::vector<std::shared_ptr<Object>> Services() const override;

    mutable std::mutex mutex_;
    std::vector<Entry> set_;
};

}  // namespace KDX
