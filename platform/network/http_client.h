#pragma once

#include <functional>

#include "platform/network/http.h"

namespace platform {

/// Blocking requests, from any number of threads. Game code uses web_request.h instead.
class HttpClient {
public:
    using CancelTest = std::function<bool()>;

    /// Every failure comes back in the response. `isCancelled` is asked many times a second.
    static HttpResponse Send(const HttpRequest& request, const CancelTest& isCancelled = nullptr);
};

}  // namespace platform
