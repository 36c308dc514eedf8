#pragma once

#include "framework/prelude.h"
#include "platform/tasks/cancellation.h"

namespace KDX {

/// Cancels every view-bound delay that was or will be started with it. Copies are the same token.
class DelayTaskToken {
public:
    void Cancel() const { canncellation_.Cancel(); }
    CancellationToken Token() const { return canncellation_.Token(); }

private:
    CancellationSource canncellation_;
};

}  // namespace KDX
