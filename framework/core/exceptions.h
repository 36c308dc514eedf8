#pragma once

#include <stdexcept>
#include <string>

namespace KDX {

/// A failed assertion, or data that cannot be loaded.
class KDXException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A view, widget or asset that is not as the code expects it.
class KDXEngineException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The kind and the message of the exception being handled. Call it only inside a catch block.
std::string CurrentErrorText();

}  // namespace KDX
