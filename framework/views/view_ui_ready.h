#pragma once

#include "framework/prelude.h"
#include "platform/base/object.h"

namespace KDX {

/// A view that may need time before it has something to show. Tabs wait for such a page.
class IViewUIReady : public virtual Object {
public:
    virtual bool Ready() const = 0;
};

}  // namespace KDX
