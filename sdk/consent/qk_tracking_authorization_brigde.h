#pragma once

#include <functional>
#include <utility>

#include "platform/host/services.h"
#include "sdk/prelude.h"

namespace QK {

/// The request for permission to track, which only iOS has. Elsewhere the callback is kept and never called.
struct QKTrackingAuthorizationBrigde {
    static void ReqIDFA(std::function<void(int status)> callback) {
        PerRun<QKTrackingAuthorizationBrigde>().OnReqIDFACallback = std::move(callback);
    }

    std::function<void(int status)> OnReqIDFACallback;
};

}  // namespace QK
