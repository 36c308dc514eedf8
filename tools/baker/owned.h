#pragma once

#include <memory>

namespace baker {

template <typename T, auto Release>
struct Releaser {
    void operator()(T* object) const { Release(object); }
};

/// Owns an object of a C library, and gives it back through `Release`.
template <typename T, auto Release>
using Owned = std::unique_ptr<T, Releaser<T, Release>>;

}  // namespace baker
