#pragma once

#include <memory>
#include <utility>

#include "platform/host/services.h"

/// The services of the device and of third parties. Each is a small interface with a stand-in of our own, which
/// serves until a real binding is put in its place.
namespace platform::standins {

namespace detail {
template <class Interface>
struct Binding {
    std::shared_ptr<Interface> service;
};
}  // namespace detail

/// Replaces the stand-in for the rest of the run. Do it before the service's first use.
template <class Interface>
void BindService(std::shared_ptr<Interface> service) {
    PerRun<detail::Binding<Interface>>().service = std::move(service);
}

template <class Interface>
Interface& Service() {
    const auto& bound = PerRun<detail::Binding<Interface>>().service;
    return bound ? *bound : Interface::StandIn();
}

}  // namespace platform::standins
