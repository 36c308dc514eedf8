/*
 * Keeps services in a vector, in order of registration, behind one mutex. A replacement takes over
 * the former holder's place in that order.
 */
#include "framework/core/services/resolver.h"

namespace KDX {

void Resolver::Put(std::string name, std::shared_ptr<Object> service) {
    const std::scoped_lock lock(mutex_);
    const auto holder = std::ranges::find(set_, name, &Entry::name);
    if (holder == set_.end()) {
        set_.push_back({std::move(name), std::move(service)});
    } else {
        holder->service.swap(service);  // The former one dies after the lock is left.
    }
}

// Hands out a copy, so ResolveAll casts without holding the lock.
std::vector<std::shared_ptr<Object>> Resolver::Services() const {
    const std::scoped_lock lock(mutex_);
    std::vector<std::shared_ptr<Object>> services(set_.size());
    std::ranges::transform(set_, services.begin(), &Entry::service);
    return services;
}

}  // namespace KDX
