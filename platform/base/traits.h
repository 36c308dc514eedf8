#pragma once

#include <type_traits>

namespace platform {

/// Whether `T` is `Template<...>` for some type arguments.
template <class T, template <class...> class Template>
inline constexpr bool kIsInstanceOf = false;

template <template <class...> class Template, class... Args>
inline constexpr bool kIsInstanceOf<Template<Args...>, Template> = true;

}  // namespace platform
