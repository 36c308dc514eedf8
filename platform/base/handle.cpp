/*
 * Builds the exception for a null handle from the handle type's readable name.
 */
#include "platform/base/handle.h"

#include <stdexcept>

#include "platform/reflection/type.h"

namespace platform {

void ThrowNullHandle(const std::type_info& handleType) {
    throw std::logic_error("null " + DottedName(handleType));
}

}  // namespace platform
