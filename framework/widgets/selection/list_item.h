#pragma once

#include "framework/prelude.h"
#include "platform/base/object.h"

namespace KDX {

/// An entry of a list, as the groups around that list see it.
class IListItem : public virtual Object {
public:
    /// The list only clones this one; it is no entry itself.
    bool IsTemplate = false;
};

}  // namespace KDX
