#pragma once

#include <concepts>
#include <stdexcept>
#include <string>

/// For anything that tests false when it is none: pointers, handles, optionals.
namespace KDX::Check::Argument {

/// Throws `std::invalid_argument`.
template <class T>
void NotNull(const T& value, const std::string& message) {
    if (!value) throw std::invalid_argument(message);
}

template <class T, std::invocable Factory>
void IfNotSetDefault(T& value, Factory setValueOnNull) {
    if (!value) value = setValueOnNull();
}

template <class T, std::invocable Factory>
void NotNull(T& value, Factory setValueOnNull) {
    IfNotSetDefault(value, setValueOnNull);
}

}  // namespace KDX::Check::Argument
