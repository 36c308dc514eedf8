#pragma once

#include <memory>

namespace platform {

template <auto Release>
struct CallOnRelease {
    template <class T>
    void operator()(T* resource) const {
        Release(resource);
    }
};

/// Owns an object of a C library: `CResource<SDL_Surface, SDL_FreeSurface>`.
template <class T, auto Release>
using CResource = std::unique_ptr<T, CallOnRelease<Release>>;

}  // namespace platform
