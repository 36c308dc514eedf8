#pragma once

#include <functional>
#include <utility>

namespace QK {

using Callback = std::function<void()>;

/// Calls a callback that may be unset, and clears it beforehand, so that it may leave another in its place.
template <class... Args>
void RunOnce(std::function<void(Args...)>& callback, std::type_identity_t<Args>... arguments) {
    if (const auto taken = std::exchange(callback, nullptr)) taken(arguments...);
}

}  // namespace QK
