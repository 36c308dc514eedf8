#include "framework/core/exceptions.h"

#include "platform/reflection/type.h"

namespace KDX {

std::string CurrentErrorText() {
    try {
        throw;
    } catch (const std::exception& error) {
        return platform::DottedName(typeid(error)) + ": " + error.what();
    } catch (...) {
        return "an exception of an unknown type";
    }
}

}  // namespace KDX
