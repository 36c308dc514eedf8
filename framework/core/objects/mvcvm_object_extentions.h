#pragma once

#include <optional>
#include <string>

#include "framework/core/objects/mvcvm_object.h"

namespace KDX::MvcmvObjectExtentions {

/// Registers a new object: names it unless it has a name, initialises it when the resources are loaded
/// already, and fills a view's fields from its nodes. Throws a `KDXException` when the name is taken.
void OnCustruct(IMvcvmObject& object);

/// Without a name, the default one: unique, except that a stored class has its type's full name.
const std::string& SetMvcvmObjectName(IMvcvmObject& object, std::optional<std::string> name = std::nullopt);

/// An object that is gone counts as expired.
inline bool IsExpired(const IMvcvmObject* object) {
    return !object || object->Expired();
}

/// Expiring a live view destroys its node.
void SetExpired(IMvcvmObject& object, bool expired);

inline bool IsDirt(const IRunOnDirt& object) {
    return object.IsDirt();
}

void SetDirt(IRunOnDirt& object, bool dirt);

}  // namespace KDX::MvcmvObjectExtentions
