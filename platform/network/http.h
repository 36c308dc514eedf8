#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

using FormFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    /// Only http and https are followed, in redirects too. Certificates are always validated.
    std::string url;

    /// When set, the request is a POST of these fields, URL-encoded.
    std::optional<FormFields> form;

    /// Lets `url` be "file://" and a plain path. Never set it for an address that comes from outside.
    bool allowFile = false;
    /// With `allowFile`: whether the file may be a symbolic link. Without, it is opened without following one.
    bool allowLink = true;

    /// The request fails when nothing has arrived for this long.
    std::chrono::milliseconds timeout = std::chrono::seconds(30);

    /// The request fails when the whole of it takes longer than this, however steadily the bytes come. Without it, a
    /// server that sends a byte now and then holds the request for as long as it likes.
    std::optional<std::chrono::milliseconds> transferLimit;

    /// A larger body fails the request: at once when the server announces its length, or else when it gets there.
    std::size_t largestBody = 256U << 20U;

    /// Called on the thread that transfers. The total is 0 while it is unknown.
    std::function<void(std::uint64_t received, std::uint64_t total)> onProgress;
};

enum class HttpOutcome {
    Success = 1,
    ConnectionError = 2,  ///< No whole answer came: a bad address, no route, a timeout, a cancellation.
    ProtocolError = 3,    ///< The answer has an error status.
    DataError = 4,        ///< The body is too large, or cannot be decoded or stored.
};

struct HttpResponse {
    bool IsSuccess() const { return outcome == HttpOutcome::Success; }

    HttpOutcome outcome = HttpOutcome::ConnectionError;
    int status = 0;
    std::string body;   ///< Never a part of one.
    std::string error;  ///< Empty on success.
};

}  // namespace platform
